/*
 * Builds the pooled effects of the kitchen: sauce jars, a ketchup bottle and a pizza knife. Each
 * builder adds the effect component to the root, hangs a model below it and hands the component
 * the moving pieces and curves that it animates.
 */
#include "content/models/food/extras.h"
#include "content/templates/pooled.h"
#include "engine/render/add_model.h"
#include "game/catalog/pool_id_list.h"
#include "game/effects/cooking_effects.h"
#include "game/store/doors/doors.h"

namespace {

// The lid and the stream are found by name in the jar's model, so the names here must match those
// of its pieces.
void BuildPouringJar(Node& root, KQType sauce) {
    auto& jar = root.Add<KQPfVisualEffectRestockSaucePouring>();
    MeshRenderer& model = AddModel(root, "Jar", models::SauceJar(sauce));
    jar._lid = PieceOf(model, "Lid");
    jar._lidOpenLocalAngle = models::kCapOpenAngles;
    jar._pouringLiquidRoot = PieceOf(model, "Stream");
}

/// A thick sauce comes in a fresh jar, which goes into the tray shut.
void BuildGlidingJar(Node& root, KQType sauce) {
    root.Add<KQPfVisualEffectRestockSauceGuacamole>();
    MeshRenderer& model = AddModel(root, "Jar", models::SauceJar(sauce));
    // The jar's model is the same as for pouring and comes with a stream, which has to be hidden
    // here.
    PieceOf(model, "Stream").SetActive(false);
}

void BuildKetchupBottle(Node& root) {
    // The pivot sits 0.06 above the root and the bottle the same distance below the pivot, so the
    // two cancel out: the bottle stays at the root but turns about its grip.
    constexpr Vec3 kGrip{0, 0.06f, 0};
    auto& bottle = root.Add<KQPfVisualEffectSauceBottleSpread>();
    bottle._pivot = root.AddChild("Pivot", {kGrip});
    MeshRenderer& model = AddModel(
        *bottle._pivot, "Bottle",
        models::SqueezeBottle(models::SauceColor(KQType::Ingredient_HotDog_Ketchup)), {-kGrip});
    // The cap swings open with the component that also serves the store's doors.
    bottle._lid = PieceOf(model, "Cap").Add<KQRotatingDoor>();
    bottle._lid->_angleOpened = models::kCapOpenAngles;
    bottle._lid->_durationOpen = 0.25f;
    bottle._movePattern = Curve::Arc(0.12f);
    bottle._spreadSauceLength = 0.12f;
    // It flips nozzle down, and waggles for the zigzag.
    bottle._rotateAtSpreadPatternZ = Curve({{0, 60}, {0.2f, 165}});
    // The waggle starts at 0.2, just when the flip has reached 165, then swings 12 to either side
    // and ends level at 1.
    bottle._rotateAtSpreadPatternX =
        Curve({{0.2f, 0}, {0.4f, 12}, {0.6f, -12}, {0.8f, 12}, {1, 0}});
}

void BuildKnife(Node& root) {
    root.Add<KQPfVisualEffectPizzaKnife>();
    AddModel(root, "Knife", models::PizzaKnife(), {.rotation = Yaw(180)});
}

const ContentModule kCooking([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfVisualEffectSaucePouringSalsa,
              [](Node& root) { BuildPouringJar(root, KQType::Ingredient_Taco_Salsa); });
    AddPooled(resources, PoolId::KQPfVisualEffectSaucePouringGuacamole,
              [](Node& root) { BuildGlidingJar(root, KQType::Ingredient_Taco_Guacamole); });
    AddPooled(resources, PoolId::KQPfVisualEffectSauceBottleSpreadKetchup, BuildKetchupBottle);
    AddPooled(resources, PoolId::KQPfVisualEffectPizzaKnife, BuildKnife);
});

}  // namespace
