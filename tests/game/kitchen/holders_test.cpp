/*
 * Exercises the objects that hold food or get used around it, from storage grids and ingredient
 * bins to machines, a movable table and a drink outlet. Small holders are built from one-off
 * templates or popped from the pool, while tests that need a whole station or bin open a truck
 * through the KitchenTest fixture. Counts and ownership tend to change at once and the visible
 * result later, so the tests advance the simulation with RunFor between checks. Moving a check
 * across such a call changes what it proves.
 */
#include "content/templates/kitchen/equipment.h"
#include "content/templates/kitchen/interactables.h"
#include "engine/navigation/nav_mesh_components.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/food/ingredient_mesh.h"
#include "game/kitchen/food/ingredient_visuals.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/kitchen/ingredient_space.h"
#include "game/kitchen/machines/drink_machine.h"
#include "game/kitchen/machines/special_trays.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/people/staff_base.h"
#include "game/player/character_player.h"
#include "game/store/doors/doors.h"
#include "tests/game/kitchen/kitchen_test.h"

namespace {

using Menu = KQMenuType;
using enum KQType;

constexpr KQType kBun = Ingredient_HotDog_Bun;

using HoldersTest = KitchenTest;

// The default T is enough for pushing ingredients around; a test that reads members of a subclass
// has to name that subclass.
template <class T = KQPfCookableObjectBase>
T* Unit(KQType type) {
    return Pool().PopupInteractableItem<T>(type, nullptr);
}

/// The `T` on the root of a one-off template.
template <class T>
T& Build(std::function<void(Node&)> build) {
    // The lookup is dereferenced without a check, so the callback must add a T to the node it is
    // given.
    return *Instantiate({"Test", std::move(build)}).GetInChildren<T>();
}

KQPfStorageSpace& Grid(KQPfStorageSpace::_KQShiftMode shift) {
    // The shift mode is captured by value because the callback is stored in a std::function, and
    // both fields are set before the space is handed to the test.
    return Build<KQPfStorageSpace>([=](Node& root) {
        auto& space = root.Add<KQPfStorageSpace>();
        space._root = root;
        space._shiftMode = shift;
    });
}

// Returns the verdict of the push itself, so false means the place was refused. The index is
// either a fixed place or kAnyPlace.
bool Store(KQPfStorageSpace& space, int index, KQMenuType menu = Menu::HotDog_Classic) {
    return space.TryToPushMenuItem(index, Pool().PopupFoodWrapper<KQPfFoodWrapper>(menu, nullptr),
                                   {}, {}, false, 0);
}

TEST_F(HoldersTest, AnOverfullStorageStillFindsAPlaceAfterARemoval) {
    KQPfStorageSpace& space = Grid(KQPfStorageSpace::_KQShiftMode::None);
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(Store(space, kAnyPlace));
    // Ten wrappers remain after this. Place 9 is free, yet GetEmptyPushIndex reports -1, so that
    // index does not count as an empty push point. A push to kAnyPlace must still succeed and
    // bring the count back to 11.
    ASSERT_TRUE(space.TryToPopupMenuItem(9, nullptr));
    EXPECT_EQ(space.GetEmptyPushIndex(), -1);
    EXPECT_TRUE(Store(space, kAnyPlace));
    EXPECT_EQ(space.GetCurrentOccupyCount(), 11);
}

TEST_F(HoldersTest, MenusBehindAGapMoveUp) {
    KQPfStorageSpace& space = Grid(KQPfStorageSpace::_KQShiftMode::ShiftZForward);
    ASSERT_TRUE(Store(space, 0) && Store(space, 3, Menu::HotDog_Cheese) &&
                Store(space, 6, Menu::Taco_Classic));
    // Place 3 is taken by the cheese dog, and a push to a fixed index does not move on to another
    // place.
    EXPECT_FALSE(Store(space, 3));
    space.TryToPopupMenuItem(Menu::HotDog_Classic, nullptr);
    // Removing the menu at 0 shifts the cheese dog from 3 to 0. The taco behind it is checked by
    // its actual position, so the slide needs time to finish first.
    RunFor(0.3f);
    EXPECT_EQ(space.HasMenuInSpace(Menu::HotDog_Cheese).pushPointIndex, 0);
    EXPECT_TRUE(IsNear(space.HasMenuInSpace(Menu::Taco_Classic).menuObject->Position(),
                       {-0.25f, 0, 0.25f}));
}

TEST_F(HoldersTest, AGeneratedSpaceHoldsOneTypeAndReusesItsSlots) {
    auto& space = Build<KQPfIngredientSpace>([](Node& root) {
        root.Add<KQPfIngredientSpace>()._pivot = root;
        root.Get<KQPfIngredientSpace>()->_useSpaceType = true;
    });
    // With _useSpaceType set there are no slots until the first accepted unit decides the layout,
    // which is why the slot count is read only after the push.
    EXPECT_EQ(space.GetTotalSpaceCount(), 0);
    KQPfCookableObjectBase* first = Unit(kBun);
    ASSERT_TRUE(space.TryToPushIngredient(first, true));
    const int slots = space.GetTotalSpaceCount();
    EXPECT_EQ(slots, ContainableCountOf(space.SpaceType()));
    EXPECT_FALSE(space.TryToPushIngredient(Unit(Ingredient_HotDog_Onion), true));
    // Inserting before the tail leaves the first bun at the tail. The pop takes from the tail, so
    // it returns the first bun and not the one added last.
    EXPECT_TRUE(space.TryToInsertIngredientBeforeTail(Unit(kBun), true));
    EXPECT_EQ(space.TryToPopupIngredient(nullptr, false, false), first);
    space.TryToPopupIngredient(nullptr, false, false);

    // Once empty, the space is no longer tied to buns and would take an onion. Filling it again
    // must not add slot nodes, hence the child count equal to the first slot count.
    EXPECT_TRUE(space.CanPushItem(Ingredient_HotDog_Onion));
    EXPECT_TRUE(space.TryToPushIngredient(Unit(kBun), true));
    EXPECT_EQ(space.GetNode().ChildCount(), slots);
    EXPECT_TRUE(
        IsNear(SlotPosesOf(KQContainerSpaceType::Space2x2Medium)[3].position, {0.13f, 0, -0.13f}));
}

TEST_F(HoldersTest, BunsLieInPairsOneOnTheOtherInTheCellsOfTheirGrid) {
    // Sixteen slots make eight cells of two. Cell k owns slots 2k and 2k + 1, the second lying
    // 0.05 higher. Slot 14 therefore belongs to cell 7, at row 2 and column 1 counted from zero,
    // which gives x = 0 and z = 0.225 - 2 * 0.15 = -0.075.
    const std::vector<Pose> slots = SlotPosesOf(KQContainerSpaceType::SpaceIngredient8Set);
    ASSERT_EQ(slots.size(), 16u);
    // Row by row over three columns and four rows, 0.15 apart; the eighth cell is the middle one
    // of the third row.
    for (const auto& [lower, cell] :
         {std::pair{0, Vec3{-0.15f, 0, 0.225f}}, {14, {0, 0, -0.075f}}}) {
        EXPECT_TRUE(IsNear(slots[lower].position, cell)) << lower;
        EXPECT_TRUE(IsNear(slots[lower + 1].position, cell + Vec3{0, 0.05f, 0})) << lower;
    }
}

TEST_F(HoldersTest, AnIngredientIsThereAtOnceAndItsMeshFliesAfterIt) {
    KQPfCookableObjectBase& patty = *Unit(Ingredient_Burger_Patty);
    const Node& mesh = *patty._meshRaw->_rootNonSliced;
    // Taken as a copy before the move, because mesh refers to the live node.
    const Vec3 seen = mesh.Position();
    EXPECT_FLOAT_EQ(patty.DO_LocalMove(0.2f, 0.1f, true, {1, 2, 3}, true, Yaw(90)), 0.7f);
    // At 0.15 s the ingredient's own node is already at its target while the mesh is still where
    // it was seen. The two waits add up to 0.75 s, just past the 0.7 s that the move returned.
    RunFor(0.15f);
    EXPECT_TRUE(IsNear(patty.Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(mesh.Position(), seen));
    RunFor(0.6f);
    EXPECT_TRUE(IsNear(mesh.Position(), seen + Vec3{1, 2, 3}));
}

TEST_F(HoldersTest, FoodComesBackFromThePoolRawWholeAndUnspread) {
    auto* food = Pool().PopupMenu<KQPfMenuObjectBase>(Menu::HotDog_PickleCheese, true, nullptr);
    EXPECT_EQ(food->GetAllIngredientCount(), 5);
    EXPECT_TRUE(food->GetNode().GetInChildren<KQPfIngredientHotDogBun>()->_bunTop->IsOpened());
    EXPECT_TRUE(food->GetNode().FindDescendant("Sauce")->IsActiveSelf());
    // Gives the dish back together with its opened bun and spread sauce. The units popped below
    // must show no trace of that use.
    food->DestroySelf();

    EXPECT_FALSE(Unit<KQPfIngredientHotDogBun>(kBun)->_bunTop->IsOpened());
    EXPECT_TRUE(Unit(Ingredient_HotDog_Sausage)->_meshRaw->IsVisible());
    EXPECT_TRUE(Unit(Ingredient_HotDog_Pickle)->_meshRaw->_rootNonSliced->IsActiveSelf());
    EXPECT_TRUE(
        Unit<KQPfIngredientHotDogKetchup>(Ingredient_HotDog_Ketchup)->_sauceBottle->IsActiveSelf());
    // The pool hands out the same object for a different menu. Popped with false where the first
    // call had true, it must hold none of its five earlier ingredients.
    EXPECT_EQ(Pool().PopupMenu<KQPfMenuObjectBase>(Menu::HotDog_Classic, false, nullptr), food);
    EXPECT_EQ(food->GetAllIngredientCount(), 0);
    EXPECT_EQ(Unit<KQPfMachineBase>(TacoMachine_TacoMachine_2)->InteractableType(),
              TacoMachine_TacoMachine_2);
}

TEST_F(HoldersTest, ASauceTrayShowsItsLevelAndItsLadleComesHome) {
    WorkOn(Menu::Taco_Classic);
    const auto& tray =
        *As<KQPfPrepTraySauce>(station->PrepTray_Find(KQCookingStatus::Raw, Ingredient_Taco_Salsa));
    // Nothing has been stocked yet, so the plane is hidden and the empty signal shows. Twelve
    // units then bring the plane to _saucePosEnd.
    EXPECT_FALSE(tray._saucePlane->IsActiveSelf());
    EXPECT_TRUE(tray._emptySignal->IsVisible());
    Stock(Ingredient_Taco_Salsa, 12);
    EXPECT_TRUE(IsNear(tray._saucePlane->Position(), tray._saucePosEnd->Position()));
    EXPECT_FALSE(tray._emptySignal->IsVisible());

    // A menu is chosen before the tray is tapped. The ladle's home is its local origin: half a
    // second after the tap it is more than 0.2 away, and a second later it is back.
    station->Simulate_TapMenuToChoose(Menu::Taco_Classic);
    station->Simulate_TapObject(PreparationTray, KQCookingStatus::Raw, Ingredient_Taco_Salsa);
    RunFor(0.5f);
    EXPECT_GT(Length(tray._sauceLadle->LocalPosition()), 0.2f);
    RunFor(1);
    EXPECT_TRUE(IsNear(tray._sauceLadle->LocalPosition(), {}));

    // Without a menu that could use the sauce, the tray gets its cover and can no longer be hit,
    // as its collider is off.
    station->SetPossibleMenu({});
    EXPECT_TRUE(tray._cover->IsActiveSelf());
    EXPECT_FALSE(tray.GetInteractableCollider()->IsEnabled());
}

TEST_F(HoldersTest, ABinCountsAtOnceAndShowsItWhenTheUnitHasLanded) {
    OpenTruck(KQFoodTruckType::FoodTruck_HotDog2);
    // The bun goes into the record first; the recalculation and the frames that follow bring the
    // bin's label in line with it.
    Records().IngredientsStorage().AddIngredientInStorage(IngredientsStorage, kBun, 1, true);
    truck->IngredientStorage_RecalculateTotalCapacityForStorage(true);
    KQPfStorageIngredientsStorage& bin = *truck->_storageIngredients->GetStorageOf(kBun);
    // Counts the points whose first child is active, which is what a player would see and may lag
    // behind the bin's own count.
    const auto shown = [&] {
        return std::ranges::count_if(bin._ingredientPoints->_points, [](const Node* point) {
            return point->Child(0).IsActiveSelf();
        });
    };
    RunFrames();
    EXPECT_EQ(bin._textContents->Text(), "1/4");
    // Asking for two when one is there is refused outright and takes nothing, so the removal of
    // one still succeeds.
    EXPECT_FALSE(bin.RemoveIngredientWithEffect(2, 0));
    EXPECT_TRUE(bin.RemoveIngredientWithEffect(1, 0.1f));
    EXPECT_EQ(shown(), 1);
    RunFor(0.2f);
    EXPECT_EQ(bin._textContents->Text(), "EMPTY");

    // Delays run from 0 to 0.12 s. The fifth bun is refused while no bun is shown yet, so capacity
    // is judged by accepted units and not by landed ones.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bin.AddIngredientWithEffect(Unit(kBun), false, 0.03f * float(i)), i < 4);
    EXPECT_EQ(shown(), 0);
    RunFor(1);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(bin._textContents->Text(), "4/4");
    // Neither the four landed buns nor the refused fifth may stay behind as loose objects.
    EXPECT_FALSE(GetScenes().Find<KQPfCookableObjectBase>());
}

TEST_F(HoldersTest, TheCarryTrayFollowsTheLastRequest) {
    auto& tray = Build<KQPfTrayToMoveIngredients>([](Node& root) { AddCarryTray(root, {}); });
    EXPECT_FALSE(tray.IsVisibleInHierarchy());
    tray.ShowObject(0, true, true);
    // A refused unit ends the test through the assertion, so the loop cannot spin on a tray that
    // claims to have space.
    while (tray.HasSpaceToFill(1))
        ASSERT_TRUE(tray.DO_FillIngredient(Unit(kBun), true, 0));
    EXPECT_EQ(tray.GetCurrentIngredientType(), kBun);

    // The delayed hide is overtaken by the show right after it. One second is longer than its 0.5
    // delay, so a hide that was still pending would have taken effect by then.
    tray.ShowObject(0.5f, false, true);
    tray.ShowObject(0, true, true);
    RunFor(1);
    EXPECT_TRUE(tray.IsVisibleInHierarchy());
    EXPECT_TRUE(IsNear(tray._showVisual->Up(), axis::kUp));
    tray.ShowObject(0, false, true);
    // Hiding takes time even with a delay of 0, so the tray is still visible directly after the
    // request.
    EXPECT_TRUE(tray.IsVisibleInHierarchy());
    RunFor(1);
    EXPECT_FALSE(tray.IsVisibleInHierarchy());
}

TEST_F(HoldersTest, AFacilityHasOneWorkerOfEachSide) {
    OpenTruck(KQFoodTruckType::FoodTruck_Taco2);
    KQPfMachineBase& facility = *truck->Machine_Get(TacoSideMachine_SideStation_1);
    // A reservation alone keeps other staff out. The player cannot release the chef's place,
    // customers are still served while the chef works, and the chef's leaving ends the reservation
    // too.
    facility.SetOccupyingReserve(true);
    EXPECT_FALSE(facility.CanStaffOccupy());
    facility.Occupy(chef.Get());
    EXPECT_FALSE(facility.Unoccupy(player.Get()));
    EXPECT_TRUE(facility.IsServiceAvailableForCustomer());
    EXPECT_TRUE(facility.Unoccupy(chef.Get()));
    EXPECT_TRUE(facility.CanStaffOccupy());

    // The marker is lifted to a local height of 1 to show that the returned position takes its
    // height from the floor and not from the marker.
    facility._posStaffWorking->SetLocalPosition({0, 1, -1});
    EXPECT_NEAR(facility.GetStaffWorkingPosition(true).y, truck_plan::kFloor, 1e-3f);
}

TEST_F(HoldersTest, FurnitureIsTintedAndPassableWhileItIsMoved) {
    auto& table = Build<KQPfInventoryItemBase>([](Node& root) {
        AddInteractable<KQPfInventoryItemBase>(
            root, {.type = Table_TableAnd2Chair_1, .box = {Vec3{0}, Vec3{1}}})
            ._rootNavMeshObstacles = root;
        root.Add<NavMeshObstacle>();
        root.AddChild("Top").Add<MeshRenderer>();
    });
    const Renderer& top = *table.GetNode().GetInChildren<Renderer>();
    // A copy, since tinting replaces the renderer's list and the original is needed for comparison
    // after the revert.
    const std::vector<MaterialPtr> own = top.materials;
    table.SetIsRelocating(true);
    table.SetRendererMaterialNotInstallable();
    EXPECT_FALSE(table.GetNode().Get<NavMeshObstacle>()->IsEnabled());
    EXPECT_EQ(top.materials, Hub().Materials->FurnitureNotInstallable1);
    table.RevertRendererMaterialToOriginal();
    EXPECT_EQ(top.materials, own);
    EXPECT_TRUE(
        IsNear(table.GetRaycastEdgeForAttach(KQAttachAreaType::Floor).points[1], {0.1f, 0, 0.9f}));
}

TEST_F(HoldersTest, ADrinkOutletHoldsOneCupOfItsDrink) {
    auto& machine = *Pool().PopupObject<KQPfMachineDrink>(PoolId::KQPfMachineDrink);
    const auto cupOf = [](KQMenuType drink) {
        auto* cup = Pool().PopupCustomerCup<KQPfCustomerCupBase>(nullptr);
        // The popped cup is checked for null before its drink is set.
        if (cup)
            cup->SetMenuType(drink);
        return cup;
    };
    // The lease turns false once the cup is given back, which the last check relies on; a raw
    // pointer would stay non-null.
    const Lease<KQPfCustomerCupBase> cola = cupOf(Menu::DrinkCola);
    ASSERT_TRUE(machine.PushCustomerCup(cola, 0));
    // The outlet is taken, so even a second cola is refused. A hot dog is refused as well, and
    // asking for lemon-lime yields nothing because the cup inside holds cola.
    EXPECT_FALSE(machine.PushCustomerCup(cupOf(Menu::DrinkCola), 0));
    EXPECT_FALSE(machine.PushCustomerCup(cupOf(Menu::HotDog_Classic), 0));
    EXPECT_FALSE(machine.PopupCustomerCup(Menu::DrinkLemonLime, nullptr));
    machine.DestroySelf();
    EXPECT_FALSE(cola);
}

}  // namespace
