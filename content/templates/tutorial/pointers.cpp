/*
 * Builds the pooled pointers that lead the eye to a target: an arrow standing in the world, a pin
 * for the screen, a dotted line with rings, and an arrow to hang on a piece of UI. Their shapes
 * are set so that the tip lies on or close to the origin of the node that gets moved, so a
 * component can place and turn a pointer without knowing its size. The builders make the nodes and
 * fill in the component's fields; following the target is left to the component.
 */
#include "content/models/palette.h"
#include "content/screens/kit/kit.h"
#include "content/templates/tutorial/hands.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/object_outline.h"
#include "engine/ui/draw/distance_field.h"
#include "game/catalog/pool_id_list.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/target_indicators.h"

namespace {

using namespace kit;

/// Round, so that it reads from every side; its tip is on the origin.
Model BuildMarkerArrow() {
    // The profile is given as radius and height, from the tip up: the cone widens to 0.115, steps
    // in to a shaft of radius 0.05 and ends at 0.3. Scaled by 1.2, the arrow is 0.36 tall.
    const Shape arrow = shapes::Lathe(
        {{0, 0}, {0.115f, 0.15f}, {0.105f, 0.165f}, {0.05f, 0.165f}, {0.05f, 0.3f}, {0, 0.3f}},
        palette::kYellow, 14);
    return Model(arrow.Scaled(1.2f).Graded(palette::kMustard, Color::Hex(0xfff77a)),
                 {.surface = Surface::Bright, .castsShadow = false});
}

void BuildWorldMarker(Node& root) {
    auto& marker = root.Add<KQPfTargetIndicator>();
    marker._pivot = root.AddChild("Pivot");
    Node& arrow = AddModel(*marker._pivot, "Arrow", Shared<BuildMarkerArrow>()).GetNode();
    arrow.Add<ObjectOutline>().SetColor(color::kInk);
    // The bob runs from 0 up to 0.1 and back, so the tip does not dip below the pivot.
    AddBob(arrow, 0.1f, 0.9f);

    // Most targets are inside a truck: a copy shows through its walls.
    const MaterialPtr ghost =
        Material::Make(Shading::Unlit, Color::White().WithAlpha(0.75f), Blending::Alpha);
    // With the depth test always passing, the copy is drawn even where a wall is nearer; blending
    // keeps it fainter than the arrow.
    ghost->SetFloat(property::kZTest, float(DepthTest::Always));
    // A child of the arrow with the same model, so it bobs along and stays in register.
    MeshRenderer& seenThroughWalls = AddModel(arrow, "Ghost", Shared<BuildMarkerArrow>());
    seenThroughWalls.SetMaterial(ghost);
    // The marker holds the ghost's node by itself, so it can be handled apart from the solid
    // arrow.
    marker._seenThroughWalls = seenThroughWalls.GetNode();
}

void BuildEdgeArrow(Node& root) {
    auto& indicator = root.Add<KQPfUITargetIndicator>();
    indicator._canvas = AddCanvas(root, order::kHints);
    Node& arrow = AddGroup(root, "Arrow", at::Center({0, 0}));
    indicator._arrowImage = RectOf(arrow);

    // The tip is on the origin, so that all of the pin stays on the screen.
    static const SpritePtr drop = figure::MakeSprite(
        figure::Disc(0.66f, {-0.28f, 0}) +
        figure::Polygon({{0.04f, 0.49f}, {0.88f, 0}, {0.04f, -0.49f}}).Grown(0.07f));
    // The tip of the shape is at 0.88 + 0.07 = 0.95 of the half width of 75, about 71; moved by
    // -68, it lies some 3 units from the origin. Unturned, the pin points right.
    Image& pin = AddIcon(arrow, at::Center({150, 150}, {-68, 0}), drop, tone::kYellow.face);
    pin.backings = {{.color = color::kInk, .grow = 7}, {.color = color::kWhite, .grow = 3}};
    // The disc's centre is at -0.28 of the half width of 75, which is -21, so the sign sits in the
    // middle of the round part.
    indicator._imageExclamation =
        AddIcon(pin, at::Center({62, 62}, {-21, 0}), Symbol::Alert, color::kInk);
}

/// One outlined dot; repeated, a dotted line.
TexturePtr DotTexture() {
    // Measured from the middle of the tile: gold up to 0.24, ink from 0.28, and fading out between
    // 0.34 and 0.38. At 0.36 the dot is half transparent.
    const auto paint = [](Vec2 uv) {
        const float radius = Length(uv - 0.5f);
        return Lerp(color::kGold, color::kInk, InverseLerp(0.24f, 0.28f, radius))
            .WithAlpha(InverseLerp(0.38f, 0.34f, radius));
    };
    // The bitmap is painted later, after this function has returned, so the painter is captured by
    // value. Repeating lets one tile fill a line of any length.
    return Texture::MakeLazy({32, 32}, [paint] { return Bitmap::Paint({32, 32}, paint); },
                             {.repeats = true});
}

Image& AddRing(Parent parent, float size) {
    Image& ring = AddBox(parent, at::Center({size, size}), color::kGold);
    ring.box = {.radius = Box::kRound, .stroke = 7};
    ring.backings = {{.color = color::kInk, .grow = 2.5f}};
    return ring;
}

void BuildDirectionLine(Node& root) {
    constexpr float kDotSpacing = 28;
    AddCanvas(root, order::kWorldLabels);
    auto& line = root.Add<KQPfUITutorialDirectionToTarget>();
    line._pivot = AddGroup(root, "Pivot");
    line._rootForImage = RectOf(AddGroup(line._pivot, "Origin", at::Center({0, 0})));
    line._imageLineToTarget =
        AddGroup(line._rootForImage, "Line", at::Pinned(anchor::kLeft, {0, kDotSpacing}))
            .Add<RawImage>();
    line._imageLineToTarget->texture = DotTexture();
    // Tiles per 100 units of line, about 3.57. The line is as high as one spacing, so a tile is 28
    // by 28 and the dots stay round; both must follow the same constant.
    line._lineUVBaseWidth = 100 / kDotSpacing;
    line._lineFlowSpeed = 3;
    line._imageAimCircle = AddRing(line._pivot, 56);
    line._aimCircleColorEnd = color::kGold;
    line._imageEndCircle = AddRing(line._pivot, 84);
}

void BuildArrowIndicator(Node& root) {
    // It gets no canvas of its own, as it is meant to be hung under another UI node.
    auto& indicator = RectOf(root).GetNode().Add<KQPfUITutorialArrowIndicator>();
    indicator._pivot = AddGroup(root, "Pivot", at::Center({0, 0}));
    // The icon is 110 tall and centred at -50, so its top is at 5 and the arrow points up at the
    // pivot from below.
    AddOutlinedIcon(indicator._pivot, at::Center({110, 110}, {0, -50}), Symbol::ArrowUp)
        .SetColor(color::kGold);
}

const ContentModule kPointers([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfTargetIndicator, BuildWorldMarker);
    AddPooled(resources, PoolId::KQPfUITargetIndicator, BuildEdgeArrow);
    AddPooled(resources, PoolId::KQPfUITutorialDirectionToTarget, BuildDirectionLine);
    AddPooled(resources, PoolId::KQPfUITutorialArrowIndicator, BuildArrowIndicator);
});

}  // namespace
