// One view of everything that the renderer can draw.
#include "content/models/palette.h"
#include "engine/mesh/shapes.h"
#include "engine/render/exhibit.h"
#include "engine/render/icon.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/object_outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace palette;
using namespace shapes;

// Adds the shape as its own child node and returns the renderer, so that a caller can go on to set
// isStatic or lightMapIndex, or reach the node to add more to it.
MeshRenderer& Place(Node& root, const Shape& shape, Vec3 at = {}, MaterialPtr material = nullptr) {
    return root.AddChild("Shape", {at}).Add<MeshRenderer>(ToMesh(shape), std::move(material));
}

Shape Tree() {
    return Cone(0.22f, 0.14f, 2, kDarkWood, 7) + Lump(1.3f, kLeaf, true).At(0, 2.8f, 0) +
           Lump(0.9f, kLime, true).At(0.7f, 3.5f, -0.3f);
}

Shape Lamp() {
    return Cylinder(0.06f, 3, kBottleGreen, 8) + Sphere(0.24f, kLamplight).Glowing().At(0, 3.2f, 0);
}

Shape Stall() {
    const Shape awning = Box({3.4f, 0.1f, 2.6f}, kRed, 0.03f).At(0, 2.55f, 0);
    return Block({2.8f, 0.9f, 0.5f}, kMustard, 0.04f).At(0, 0, -0.8f) + awning +
           Block({3, 2.5f, 0.1f}, kCream).At(0, 0, 1.05f) +
           Block({0.1f, 2.5f, 2}, kCream).At(1.45f, 0, 0).PairX();
}

Shape Mug() {
    return Lathe({{0, 0}, {0.2f, 0}, {0.25f, 0.5f}, {0.2f, 0.5f}, {0, 0.42f}}, kTeal, 16) +
           Torus(0.14f, 0.04f, kWhite).TurnedX(90).At(0.27f, 0.26f, 0);
}

void AddStreet(Node& root) {
    // The ground lies at -0.12 and the paving below at -0.1, both 0.1 thick, so the paving's top
    // is 0.02 above the grass and the two don't fight for the same pixels.
    Shape street = Block({400, 0.1f, 400}, kGrass).At(0, -0.12f, 0) + Stall().At(-3, 0, 3) +
                   Tree().Row(12, {0, 0, 9}).At(7, 0, 54).PairX() + Lamp().At(2.5f, 0, 3);
    const Color walls[] = {kCoral, kButter, kSkyBlue, kMint, kLilac};
    // Heights run 6, 8, 10 and repeat after three houses, colours after five, so no two of the ten
    // in a row match in both. Houses 9 deep stand 10 apart, which leaves a gap of 1.
    for (int i = 0; i < 10; ++i)
        street += Block({7, 6 + i % 3 * 2, 9}, walls[i % 5], 0.1f).At(14, 0, 10 + i * 10).PairX();
    Place(root, street).isStatic = true;

    // Alpha is 0 at the centre and rises to 1 at 0.3 of the map's width, 4.2 units on the paving.
    // The centre lies under the street lamp: with the map's corner at -7, -6 and its size 14, 0.68
    // gives x = 2.52 and 0.64 gives z = 2.96, beside the lamp's 2.5 and 3. Move the lamp or the
    // mapped rectangle and this point must move too.
    const auto poolOfLight = [](Vec2 uv) {
        return Color{}.WithAlpha(glm::smoothstep(0.0f, 0.3f, Distance(uv, {0.68f, 0.64f})));
    };
    root.Add<Environment>().lightMaps = {{Texture::Make(Bitmap::Paint({64, 64}, poolOfLight))}};
    const Shape paving = Block({14, 0.1f, 14}, kSandstone).At(0, -0.1f, 1);
    // The rectangle is the paving's own outline, 14 by 14 around x 0 and z 1, so the map covers it
    // exactly once. Index 0 is the only entry in the lightMaps list set above.
    Place(root, paving.MappedFromAbove({{-7, -6}, {14, 14}})).lightMapIndex = 0;
    // Stands where the stall does and fills the space between its walls: a side wall centred at
    // 1.45 and 0.1 thick has its inner face at 1.4. The box has to follow any change to the
    // stall's place or size.
    root.AddChild("Room", {{-3, 0, 3}}).Add<RoomLight>().room = {{-1.4f, 0, -1}, {1.4f, 2.5f, 1}};
}

void AddMaterials(Node& root) {
    Place(root, Mug(), {-0.2f, 0, -1.2f}).GetNode().Add<ObjectOutline>();
    // On the stall's counter: the stall is at z 3 and its counter at -0.8 from there, which gives
    // 2.2, with its top at 0.9.
    Place(root, Mug(), {-3.6f, 0.9f, 2.2f});

    const MaterialPtr filled = Material::Make(Shading::Filled);
    filled->SetFloat(property::kFillAmount, 0.35f);
    Place(root, Cylinder(0.26f, 0.7f, kGreen), {1, 0, -0.8f}, filled);
    // Shares the filled cylinder's position but is 0.04 wider in radius and 0.1 taller, so it
    // encloses it. The colour's alpha of 0.4 goes with alpha blending, so that the contents show
    // through.
    Place(root, Cylinder(0.3f, 0.8f, kGlass.WithAlpha(0.4f)), {1, 0, -0.8f},
          Material::Make(Shading::Lit, Color::White(), Blending::Alpha));
    // Lowering the cylinder by its own height puts the node's origin at its top end: it hangs from
    // 1.3 down to 0.3, inside the glass, which is 0.8 tall.
    Place(root, Cylinder(0.04f, 1, kOrange).At(0, -1, 0), {1, 1.3f, -0.8f},
          Material::Make(Shading::Liquid));
}

void AddBentFigure(Node& root) {
    Node& figure = root.AddChild("Figure", {{2.6f, 0, 0.4f}});
    Node& waist = figure.AddChild("Waist", {{0, 0.7f, 0}});
    const Shape top =
        Capsule(0.25f, 0.8f, kCoral, 12).At(0, 1, 0) + Sphere(0.26f, kSkinTan, 14).At(0, 1.55f, 0);
    const Shape legs = Capsule(0.11f, 0.8f, kDenim).At(0.13f, 0.4f, 0).PairX();
    // OnBone(1) is an index into this list, so the top follows the waist. The order of the bones
    // must match the indices in the mesh.
    figure.Add<SkinnedMeshRenderer>(ToMesh(legs + top.OnBone(1))).SetBones({figure, waist});
    // Bent last: the shapes above are laid out for an upright figure, and the bones are handed
    // over while the waist is still straight.
    waist.SetLocalEulerAngles({0, 0, 20});
}

void AddFlatThings(Node& root) {
    auto& icon = root.AddChild("Icon", {{-1.4f, 1.5f, 0}}).Add<SpriteRenderer>();
    icon.sprite = MakeIcon([] { return ToMesh(Mug()); });
    icon.facesCamera = true;

    auto& line = root.AddChild("Line").Add<LineRenderer>();
    line.points = {{-1.2f, 0.02f, -2.5f}, {-1.2f, 0.02f, 0}, {-3, 0.02f, 1.5f}};
    line.color = kBlue;
    // Half of each tile is opaque, and the band shifts with the distance from the middle line: at
    // y 0.5 it covers x from 0 to 0.5, at the edges x from 0.5 to 1. That makes an arrowhead
    // pointing along +x, which joins up from tile to tile because Repeat wraps at 1.
    const auto chevron = [](Vec2 uv) {
        return Color{}.WithAlpha(Repeat(uv.x + std::abs(uv.y - 0.5f), 1) < 0.5f ? 1 : 0);
    };
    line.OwnMaterial().SetTexture(
        Texture::Make(Bitmap::Paint({64, 64}, chevron), {.repeats = true, .mipmaps = true}));

    // Starts at the rim of the outlined mug, which stands at the same x and z and is 0.5 tall.
    root.AddChild("Steam", {{-0.2f, 0.5f, -1.2f}})
        .Add<ParticleSystem>(ParticleSettings{.loops = true,
                                              .rate = 14,
                                              .spread = 15,
                                              .speed = {0.5f, 0.8f},
                                              .texture = particle_textures::Puff(),
                                              .size = {0.15f, 0.2f},
                                              .endScale = 2.5f,
                                              .fadeOut = 0.8f});
    // A single burst rather than a stream. Its lifetime of 3 outlasts the second for which the
    // sample runs, so the pieces are still in the air at the end of it.
    root.AddChild("Confetti", {{0.4f, 1.5f, 3}})
        .Add<ParticleSystem>(ParticleSettings{.burst = 80,
                                              .spread = 45,
                                              .speed = {3, 7},
                                              .gravity = {0, -3, 0},
                                              .drag = 2,
                                              .lifetime = {3},
                                              .colors = {kRed, kYellow, kBlue, kGreen},
                                              .angle = {0, 360},
                                              .flutter = 1});
}

void BuildSample(Node& root) {
    AddStreet(root);
    AddMaterials(root);
    AddBentFigure(root);
    AddFlatThings(root);
    root.AddChild("Sun", {.rotation = Euler(50, 55, 0)}).Add<Sun>();
}

const ContentModule kSampleScene([](Resources& resources) {
    Exhibit sample{
        .build = BuildSample, .view = Viewpoint{{0, 1.55f, -4.5f}, {0, 1.4f, 0}}, .seconds = 1};
    // Day is added before the flag is set, and the same exhibit then serves for the evening.
    AddExhibit(resources, "Sample/Day", sample);
    sample.evening = true;
    AddExhibit(resources, "Sample/Evening", sample);
    // Has neither a view nor a camera or sun of its own, so it shows the studio that Stage sets up
    // around a bare model.
    AddExhibit(resources, "Sample/Studio", {.build = [](Node& root) { Place(root, Mug()); }});
});

}  // namespace
