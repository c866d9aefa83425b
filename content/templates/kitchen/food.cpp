/*
 * Registers a pooled template for each ingredient, for the dishes that are put together from them,
 * and for the wrappers and side dishes. The builders share one pattern: the model goes in first,
 * then a component is added whose fields are filled with pieces of that model, looked up by name.
 * A piece renamed in the model therefore has to be renamed here too. MakeInteractable or
 * AddInteractable gives the root its box and type, with interaction switched off at the start.
 */
#include "content/models/food/menus.h"
#include "content/templates/kitchen/fittings.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/pooled.h"
#include "engine/render/add_model.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/pool_ids.h"
#include "game/kitchen/food/food_object.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/food/ingredient_mesh.h"
#include "game/kitchen/food/ingredient_visuals.h"
#include "game/store/doors/doors.h"

namespace {

using namespace models;

constexpr float kBunDuration = 0.3f;
constexpr float kLidDuration = 0.5f;
// The box is 0.28 m wide, 0.12 m high and 0.18 m deep, and starts at y = 0, so a dish stands on
// its origin.
constexpr Bounds kDishBounds{{-0.14f, 0, -0.09f}, {0.14f, 0.12f, 0.09f}};
/// A wrapper is tapped with a thumb, to take an ingredient back.
constexpr Bounds kWrapperTapArea{{-0.17f, 0, -0.13f}, {0.17f, 0.09f, 0.1f}};

// Adds the one component that fits the way an ingredient spreads, and returns it as the common
// base so that BuildIngredient can fill in the rest. The model must already be under `root`,
// because its pieces are looked up here. A new way of spreading without a case of its own would
// end up with the plain base at the bottom.
KQPfCookableObjectBase& AddSpreading(Node& root, Spreading spreading) {
    switch (spreading) {
    case Spreading::Hinges: {
        auto& bun = root.Add<KQPfIngredientHotDogBun>();
        bun._bunBottom = AddHinge(PieceOf(root, "BunBottom"), kBunBottomOpenAngles, kBunDuration);
        bun._bunTop = AddHinge(PieceOf(root, "BunTop"), kBunTopOpenAngles, kBunDuration);
        return bun;
    }
    case Spreading::Melting: {
        auto& cheese = root.Add<KQPfIngredientHotDogCheese>();
        cheese._cheeseNormal = PieceOf(root, "Normal");
        cheese._cheeseSpread = PieceOf(root, "Spread");
        return cheese;
    }
    case Spreading::Squeezing: {
        auto& ketchup = root.Add<KQPfIngredientHotDogKetchup>();
        ketchup._sauceBottle = PieceOf(root, "Bottle");
        ketchup._sauceSauceMesh = PieceOf(root, "Sauce");
        ketchup._pointSauceBegin = PieceOf(root, "SauceBegin");
        ketchup._pointSauceEnd = PieceOf(root, "SauceEnd");
        return ketchup;
    }
    case Spreading::Ladling: {
        auto& sauce = root.Add<KQPfIngredientSauce>();
        sauce._sauceMesh = PieceOf(root, "Sauce");
        return sauce;
    }
    case Spreading::BlendShape: {
        auto& folding = root.Add<KQPfIngredientSpreadByBlendShape>();
        folding._skinnedMeshRenderer = PieceOf(root, "Blend").Get<SkinnedMeshRenderer>();
        return folding;
    }
    case Spreading::None: break;
    }
    return root.Add<KQPfCookableObjectBase>();
}

// The look is also the start of the piece names: "Raw" puts the handler on the piece "Raw" and
// gives it "RawWhole" as the unsliced mesh.
KQPfIngredientMeshHandler& AddMeshHandler(Node& root, const std::string& look) {
    auto& handler = PieceOf(root, look).Add<KQPfIngredientMeshHandler>();
    handler._rootNonSliced = PieceOf(root, look + "Whole");
    handler._rotateOffset = kFlipAngles;
    return handler;
}

void BuildIngredient(Node& root, KQType type) {
    const IngredientModel& unit = Ingredient(type);
    AddModel(root, "Model", unit.model);
    // The component has to come before MakeInteractable, which works on an existing object and its
    // node.
    KQPfCookableObjectBase& ingredient = AddSpreading(root, unit.spreading);
    MakeInteractable(ingredient, {.type = type, .box = unit.bounds, .interactable = false});
    ingredient._meshHeight = unit.layerHeight;
    ingredient._meshRaw = AddMeshHandler(root, "Raw");
    // Slices exist for the raw look alone. An ingredient that isn't cooked gets no cooked handler,
    // so `_meshCooked` is left as the component had it.
    if (unit.isSliced)
        ingredient._meshRaw->_slicedObject = {PieceOf(root, "RawSliced")};
    if (unit.isCooked)
        ingredient._meshCooked = AddMeshHandler(root, "Cooked");
}

// Gives a root the box and type of a dish, whatever its class. It takes just the root, so it can
// also serve as a builder itself, as it does below for tacos and burgers, which need nothing more.
template <class Dish>
Dish& AddDish(Node& root) {
    return AddInteractable<Dish>(
        root, {.type = KQType::MenuObject, .box = kDishBounds, .interactable = false});
}

void BuildHotDog(Node& root) {
    auto& food = AddDish<KQPfFoodObjectHotDog>(root);
    food._rootMenuIngredientPos = root.AddChild("Layouts");
    // Each hot dog menu gets a table of its own, since the same ingredient can lie elsewhere in
    // another menu. The layers become empty nodes that hold only a pose. An ingredient with two
    // layers gets two entries, in the order of LayersOf.
    for (const KQMenuType menu : GetAllMenuTypesFor(KQMenuKind::HotDog)) {
        Node& layout = food._rootMenuIngredientPos->AddChild(std::string(EnumName(menu)));
        auto& table = layout.Add<KQPfFoodObjectMenuIngredientPos>();
        table._menuType = menu;
        for (const Layer& layer : LayersOf(menu))
            table._ingredientSliceObjectPosInfo.push_back(
                {layer.ingredient, layout.AddChild("Layer", layer.pose)});
    }
}

void BuildWrapper(Node& root, KQMenuType menu) {
    AddModel(root, "Model", Wrapper(menu));
    // A wrapper has its own type and the larger tap area, so it doesn't go through AddDish.
    auto& wrapper = AddInteractable<KQPfFoodWrapper>(
        root, {.type = KQType::FoodWrapper, .box = kWrapperTapArea, .interactable = false});
    wrapper._menuType = menu;
    wrapper._basePoint = PieceOf(root, "Food");
    wrapper._door = AddHinge(PieceOf(root, "Lid"), kWrapperOpenAngles, kLidDuration);
}

void BuildSide(Node& root, KQMenuType menu) {
    AddModel(root, "Model", SideDish(menu));
    // A burger side comes in a carton with a flap, so it uses the wrapper's class, but as a dish:
    // its type is MenuObject and not FoodWrapper. The other sides lie in an open boat, which has
    // separate pieces for the food and for the topping.
    if (IsMenuTypeBurgerSide(menu)) {
        auto& carton = AddDish<KQPfFoodWrapper>(root);
        carton._basePoint = PieceOf(root, "Drop");
        carton._door = AddHinge(PieceOf(root, "Lid"), kSideFlapOpenAngles, kLidDuration);
    } else {
        auto& boat = AddDish<KQPfMenuObjectWithCompletedVisual>(root);
        boat._pointMenuObject = PieceOf(root, "Drop");
        boat._visualMenuObject = PieceOf(root, "Food");
        boat._visualCompleted = PieceOf(root, "Topping");
    }
    // Both classes above are found through their common base, so the menu is set in one place for
    // either. A third class would have to derive from that base too, as the result is used
    // unchecked.
    auto& side = *root.Get<KQPfMenuObjectBase>();
    side._menuType = menu;
    side._menuVisialIsComplete = true;
}

const ContentModule kFood([](Resources& resources) {
    for (const KQType type : KQInteractableType::GetAllInventoryTypeIngredient())
        AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildIngredient(root, type); });

    AddPooled(resources, PoolId::KQPfFoodObjectHotDog, BuildHotDog);
    // Tacos and burgers share the plain base class and get no table of positions, unlike the hot
    // dog.
    for (const PoolId stacked : {PoolId::KQPfFoodObjectTaco, PoolId::KQPfFoodObjectBurger})
        AddPooled(resources, stacked, AddDish<KQPfFoodObjectBase>);

    // Mains are registered by their wrapper and sides by the dish itself. A menu that is neither
    // gets no template here.
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes()) {
        if (IsMenuTypeMain(menu)) {
            // One without a wrapper's id is a fault of its own, which the look-up names.
            if (const PoolId wrapper = WrapperPoolIdOf(menu); wrapper != PoolId::None)
                AddPooled(resources, wrapper, [menu](Node& root) { BuildWrapper(root, menu); });
        } else if (IsMenuTypeSide(menu)) {
            AddPooled(resources, PoolIdOf(menu), [menu](Node& root) { BuildSide(root, menu); });
        }
    }
});

}  // namespace
