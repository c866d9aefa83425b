// Kitchen pieces that no truck has.
#include "content/templates/kitchen/interactables.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/exhibit.h"
#include "game/effects/liquid_drip.h"
#include "game/kitchen/spare/beverage_lever.h"
#include "game/kitchen/spare/container_space.h"
#include "game/kitchen/spare/pizza.h"

using namespace shapes;

namespace {

constexpr Color kSteel = Color::Hex(0xc9d1d9);
constexpr Color kCoffee = Color::Hex(0x6b3f22);
// Six pieces take 60 degrees each, which is the angle BuildPizzaPiece cuts from -30 to 30. A
// different count needs a different wedge, or the pieces will overlap or leave gaps.
constexpr int kPizzaPieces = 6;
constexpr float kPizzaRadius = 0.16f;
// Where a piece has its origin, measured from the tip of the wedge. Being inside the slice, it
// makes a piece turn and scale around its own body and not around the pizza's middle.
constexpr Vec3 kPieceCenter{0, 0, 0.1f};

// One unit long and hanging down from the origin, so that a scale along y is directly its length.
Model BuildStream() { return Cylinder(0.005f, 1, kCoffee).At(0, -1, 0); }

// The height of the spout doubles as the length of the stream, so the liquid ends at the parent's
// y = 0. A spout at 0.15 gets a stream of 0.15. The height must be above zero.
KQPfEffectLiquidDrip& AddStream(Node& parent, Vec3 spout) {
    auto& stream = parent.AddChild("Spout", {spout}).Add<KQPfEffectLiquidDrip>();
    stream._pivot = stream.GetNode().AddChild("Stream");
    stream._rendererLiquid =
        AddModel(*stream._pivot, "Model", Shared<BuildStream>(), {.scale = {1, spout.y, 1}});
    // Each stream makes its own material, while the mesh is shared.
    stream._liquidMaterial = Material::Make(Shading::Liquid);
    return stream;
}

// The spout ends at (0, 0.15, 0.09). BuildLever starts its stream at the same point, so move them
// together.
Model BuildTap() {
    return Cylinder(0.025f, 0.2f, kSteel) + Rod({0, 0.17f, 0}, {0, 0.15f, 0.09f}, 0.012f, kSteel) +
           Rod({0, 0.2f, 0}, {0, 0.29f, 0.03f}, 0.006f, kSteel) +
           Sphere(0.02f, Color::Hex(0xe8483a)).At(0, 0.3f, 0.033f);
}

void BuildLever(Node& root) {
    AddModel(root, "Model", Shared<BuildTap>());
    // The box is fitted to the tap: it goes up to 0.32, the top of the knob, and from z = -0.04 to
    // 0.1, just past the tip of the spout.
    auto& lever = AddInteractable<KQPfBeverageMachineLeverBase>(
        root, {.type = KQType::NotUsed,
               .box = Bounds::FromCenter({0, 0.16f, 0.03f}, {0.06f, 0.32f, 0.14f}),
               .outlined = true});
    lever._effectLiquidDrip = AddStream(root, {0, 0.15f, 0.09f});
}

// The outline goes up the outside and back down the inside, which makes a hollow cup with a wall
// of 0.003 at the rim and a floor of 0.005.
Model BuildCup() {
    return Lathe(
        {{0, 0}, {0.018f, 0}, {0.025f, 0.05f}, {0.022f, 0.05f}, {0.016f, 0.005f}, {0, 0.005f}},
        kSteel);
}

void BuildShotCup(Node& root) {
    Node& node = AddModel(root, "Cup", Shared<BuildCup>()).GetNode();
    auto& cup = node.Add<KQPfBeverageMachineShotCupBase>();
    cup._localPosPouringPos = {0, 0.1f, 0};
    // Turning 80 degrees around x brings the +z side of the rim down. That is the side where the
    // stream below is attached.
    cup._pouringAngle = {80, 0, 0};
    // Attached to the cup's node and not to the root, so the spout stays on the rim when the cup
    // tips.
    cup._effectLiquidDrip = AddStream(node, {0, 0.05f, 0.025f});
}

/// It points at the pizza's middle along -z, and is modelled around kPieceCenter.
Model BuildPizzaPiece() {
    // The outline is the tip followed by five points on the arc, at -30, -15, 0, 15 and 30
    // degrees.
    const auto wedge = [](float radius, float height, Color color) {
        Outline outline{{0, 0}};
        for (float degrees = -30; degrees <= 30; degrees += 15)
            outline.emplace_back(
                Vec2{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))} * radius);
        return Prism(outline, height, color);
    };
    // The layers rise in small steps: crust 0.012, cheese 0.015, salami 0.017. Each shows above
    // the one before, and the cheese's smaller radius leaves a rim of crust.
    const Shape salami = Cylinder(0.017f, 0.017f, Color::Hex(0xc8372d));
    return (wedge(kPizzaRadius, 0.012f, Color::Hex(0xdc9f55)) +
            wedge(kPizzaRadius - 0.018f, 0.015f, Color::Hex(0xffd45e)) + salami.At(0, 0, 0.06f) +
            salami.At(0.024f, 0, 0.11f).PairX())
        .At(-kPieceCenter);
}

void BuildPizza(Node& root) {
    auto& pizza = AddInteractable<KQPfPizzaCooked>(
        root,
        {.type = KQType::NotUsed,
         .box = Bounds::FromCenter({0, 0.01f, 0}, {2 * kPizzaRadius, 0.02f, 2 * kPizzaRadius})});
    pizza._rootPizzaPiece = root.AddChild("Pieces");
    for (int i = 0; i < kPizzaPieces; ++i) {
        // Turns go 210, 270, 330, then 30, 90 and 150 degrees. The same turn is applied to the
        // offset and to the piece: the model has its tip at -kPieceCenter, so the two cancel out
        // and every tip meets at the pizza's middle.
        const Quat turn = Euler(0, 210 + 360.0f / kPizzaPieces * float(i), 0);
        Node& piece = AddModel(*pizza._rootPizzaPiece, "Piece", Shared<BuildPizzaPiece>(),
                               {turn * kPieceCenter, turn})
                          .GetNode();
        // Kept in the order of the turns, so neighbours in the list are neighbours on the pizza,
        // and the last lies next to the first.
        pizza._pizzaPieces.emplace_back(piece.Add<KQPfPizzaCookedPiece>());
    }
}

void BuildContainerSpace(Node& root) {
    AddModel(root, "Tray", Tub({0.7f, 0.05f, 0.7f}, 0.01f, kSteel));
    auto& space = root.Add<KQPfContainerSpace>();
    space._pivot = root.AddChild("Slots");
    // Lifts the contents by 0.01, the same figure that the tray is given for its thickness.
    space._localOffset = {0, 0.01f, 0};
}

const ContentModule kSparePieces([](Resources& resources) {
    resources.AddTemplate("Spare/Lever", BuildLever);
    resources.AddTemplate("Spare/ShotCup", BuildShotCup);
    resources.AddTemplate("Spare/Pizza", BuildPizza);
    resources.AddTemplate("Spare/ContainerSpace", BuildContainerSpace);
    // Shown under a name of its own, since it is the pizza in a state that the plain template does
    // not have: the slice count is set to 3 after building.
    AddExhibit(resources, "Spare/PizzaSliced",
               {.build = BuildPizza,
                .prepare = [](Node& root) { root.Get<KQPfPizzaCooked>()->SetSliceCount(3, false); },
                .pitch = 50,
                .needsGame = true});
});

}  // namespace
