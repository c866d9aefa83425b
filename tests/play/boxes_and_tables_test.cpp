#include "content/models/store/branch_plan.h"
#include "content/models/store/truck_plan.h"
#include "engine/physics/collider.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/tag_name.h"
#include "game/dialogs/queries.h"
#include "game/flow/store_level.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/box_shelf.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/people/customer.h"
#include "game/store/city/city.h"
#include "game/store/managers/order_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/target_indicators.h"
#include "tests/play/play_test.h"

namespace {

using enum KQInteractionType;

constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
const Vec3 kDelivery = branch_plan::PlanOf(KQCityType::City1).delivery.position;
// On the first of the floors for tables.
constexpr Vec3 kOnePlace{-3.5f, 0, -8};
constexpr Vec3 kOtherPlace{-7, 0, -8.5f};

class BoxesAndTables : public PlayTest {
protected:
    BoxesAndTables() { SkipGuidance(); }

    static KQPfContainerBox& Box(uint64_t id) { return *Stock().FindContainerBoxFor(id); }
    /// A box that has been emptied already.
    static uint64_t SaveEmptyBox(Vec3 position) {
        const uint64_t id = SaveBox(kBun, position);
        SavedBoxes().BoxOf(id)->StockIDs.clear();
        return id;
    }
    static KQType TableType() { return KQInteractableType::GetAllInventoryTables().front(); }
    static ArchiveBranchStockContainerBox& SavedBoxes() { return Branch().StockContainerBox(); }
    bool ShowsText(const std::string& text) {
        return robot.TryWaitUntil([&] { return sight::FindText(text).has_value(); }, 1);
    }
};

TEST_F(BoxesAndTables, ABoxIsEmptiedIntoAStationDroppedAndThrownAway) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    const int packed = SavedBoxes().GetStockCount(id);
    EnterStore();

    jobs::PickUp(robot, Box(id));
    robot.Press(BoxOpen);
    robot.GoTo(Station());
    robot.Shot("open_box");
    robot.Press(BoxPlaceItem);
    EXPECT_EQ(SavedBoxes().GetStockCount(id), packed - 1);
    EXPECT_EQ(Records().StockMachine().GetIngredientCount(Station().InteractableType(),
                                                          KQCookingStatus::Raw, kBun),
              5);

    robot.WalkTo({0, 0, 0});
    robot.Press(CommonDrop);
    robot.Wait(5);
    const Vec3 landed = Box(id).Position();
    EXPECT_GT(Distance(landed, Player().Position()), 1);
    Relaunch();
    EXPECT_TRUE(IsNear(Box(id).Position(), landed, 0.15f));
    EXPECT_TRUE(Box(id).IsBoxOpened());

    jobs::PickUp(robot, Box(id));
    jobs::ThrowAwayBox(robot);
    EXPECT_FALSE(SavedBoxes().HasBoxItem(id));
}

// A can across the square looks near enough to throw at: aimed at from there, it takes the box.
TEST_F(BoxesAndTables, ABoxIsThrownIntoACanThatIsAimedAtFromAfar) {
    const uint64_t id = SaveEmptyBox(kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(id));
    const KQPfTrashCanBase& can = *Stock().FindNearestTrashCan(Player().Position(), true, false);
    const Vec3 away = Normalized(Flat(kDelivery - can.Position()));
    robot.WalkTo(Flat(can.Position()) + away * 7.0f);
    robot.LookAt(can.GetInteractableCollider()->WorldBounds().Center());
    robot.Wait(0.3f);
    EXPECT_EQ(Player().AimedInteractable(), &can);
    EXPECT_TRUE(Shows(terms::WhatToDoTapToThrowAwayBox));
    robot.Press(BoxThrowAway);
    robot.WaitUntil("the can to take the box", [&] { return !SavedBoxes().HasBoxItem(id); }, 5);
}

// Only an empty box is offered to a can: a table being placed from its box, or a box that still
// holds stock, would be lost in it.
TEST_F(BoxesAndTables, ACanIsOfferedOnlyForAnEmptyBox) {
    const uint64_t table = SaveBox(TableType(), kDelivery);
    const uint64_t buns = SaveBox(kBun, kDelivery + Vec3{1, 0, 0});
    EnterStore();
    const KQPfTrashCanBase& can = *Stock().FindNearestTrashCan(kDelivery, true, false);
    const Vec3 away = Normalized(Flat(kDelivery - can.Position()));
    const auto aimAtTheCanFrom = [&](float metres) {
        robot.WalkTo(Flat(can.Position()) + away * metres);
        robot.LookAt(can.GetInteractableCollider()->WorldBounds().Center());
        robot.Wait(0.3f);
    };

    jobs::PickUp(robot, Box(table));
    robot.Press(BoxOpen);
    ASSERT_TRUE(Player().FurnitureBeingPlaced());
    aimAtTheCanFrom(2);
    EXPECT_EQ(Player().AimedInteractable(), nullptr) << "while the table is being placed";
    EXPECT_FALSE(Shows(terms::WhatToDoTapToThrowAwayBox));
    robot.Shot("placing_by_the_can");
    robot.Press(BoxClose);
    robot.LookAt(Player().Position() + away * 3.0f);
    robot.Press(CommonDrop);
    robot.Wait(1);

    jobs::PickUp(robot, Box(buns));
    aimAtTheCanFrom(7);
    EXPECT_EQ(Player().AimedInteractable(), nullptr) << "a full box is not thrown from afar";
    aimAtTheCanFrom(2);
    EXPECT_FALSE(Shows(terms::WhatToDoTapToThrowAwayBox));
    // Near, the hand throws it away with what is still in it, which the banner says first.
    const int left = SavedBoxes().GetStockCount(buns);
    EXPECT_TRUE(ShowsText(
        Localized("WhatToDoTapToThrowAwayFullBoxFormat", KQLocaleHandler::NameOf(kBun), left)));
    robot.Press(BoxThrowAway);
    robot.WaitUntil("the can to take the box", [&] { return !SavedBoxes().HasBoxItem(buns); }, 5);
}

// Before the phone can order more, a can takes no box that still holds something: the box stays
// in the hands, where it had been thrown onto the can and left there, and the banner says why.
TEST_F(BoxesAndTables, BeforeThePhoneAFullBoxStaysInTheHandsAtACan) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    EnterStore();
    sight::Find<KQLevelMapMyGame>()->UIOrderButton_Show(false);
    jobs::PickUp(robot, Box(id));
    robot.GoTo(*Stock().FindNearestTrashCan(Player().Position(), true, false));
    EXPECT_TRUE(Shows("WhatToDoOnlyAnEmptyBoxInTheTrash"));
    robot.Press(BoxThrowAway);
    robot.Wait(2);
    EXPECT_EQ(Player().GetHoldingContainerBox(), &Box(id));
    EXPECT_TRUE(SavedBoxes().HasBoxItem(id));
}

// A closed box held up to the station that takes what it holds says that it is opened first; once
// open, the hand puts its stock on the station's trays.
TEST_F(BoxesAndTables, AClosedBoxAtItsStationSaysToOpenItFirst) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    const int packed = SavedBoxes().GetStockCount(id);
    EnterStore();
    jobs::PickUp(robot, Box(id));
    robot.GoTo(Station());
    const std::string station = KQLocaleHandler::NameOf(Station().InteractableType());
    const std::string openFirst =
        Localized("WhatToDoOpenTheBoxForFormat", KQLocaleHandler::NameOf(kBun), station);
    EXPECT_TRUE(ShowsText(openFirst));
    robot.Shot("closed_box_at_the_station");
    EXPECT_FALSE(robot.IsOffered(BoxPlaceItem));

    robot.Press(BoxOpen);
    EXPECT_TRUE(ShowsText(station));
    EXPECT_FALSE(sight::FindText(openFirst).has_value());
    robot.Press(BoxPlaceItem);
    EXPECT_EQ(SavedBoxes().GetStockCount(id), packed - 1);
}

// A box's stock goes only onto a station's trays: held up to the pantry's empty crate, or to a
// station that does not take it, the box says where it goes.
TEST_F(BoxesAndTables, ABoxAimedWhereItCannotGoSaysWhereItCan) {
    constexpr KQType kCheese = KQType::Ingredient_HotDog_Cheese;
    const uint64_t id = SaveBox(kCheese, kDelivery);
    Records().IngredientsStorage().RemoveIngredientInStorage(
        KQType::IngredientsStorage, kCheese,
        Records().IngredientsStorage().Util_GetAllIngredientCount(kCheese), true);
    EnterStore();
    jobs::PickUp(robot, Box(id));
    robot.Press(BoxOpen);

    const KQPfStorageIngredients& pantry = *Truck()._storageIngredients;
    const KQPfStorageIngredientsStorage& crate = *pantry.GetStorageOf(kCheese);
    robot.WalkTo(pantry.GetStaffVisitingPoint().Position());
    robot.LookAt(crate.GetInteractableCollider()->WorldBounds().Center());
    const std::string hint =
        Localized(terms::WhatToDoPantryTakesNoBoxFormat, KQLocaleHandler::NameOf(kCheese),
                  KQLocaleHandler::NameOf(Station().InteractableType()));
    EXPECT_TRUE(robot.TryWaitUntil([&] { return sight::FindText(hint).has_value(); }, 1));
    robot.Shot("box_at_the_pantry");
    EXPECT_FALSE(robot.IsOffered(BoxPlaceItem));
}

// A gift may hold what goes on a station that the truck has still to buy: held up to the station
// that it has, the box says which one to buy, where it had named one that was nowhere.
TEST_F(BoxesAndTables, ABoxForAStationNotYetBoughtSaysWhichToBuy) {
    constexpr KQType kFries = KQType::Ingredient_HotDog_CheeseFries;
    const uint64_t id = SaveBox(kFries, kDelivery);
    EnterStore();
    const KQType fryer = Tables().InventoryItemInfo().GetAllMachineTypesToPlace(kFries).front();
    ASSERT_TRUE(Truck().Machine_Get(fryer));
    ASSERT_FALSE(Truck().Machine_Get(fryer)->IsFacilityOpened());
    jobs::PickUp(robot, Box(id));
    robot.WalkTo(Station().GetStaffWorkingPoint().Position());
    robot.LookAt(Station().GetInteractableCollider()->WorldBounds().Center());
    EXPECT_TRUE(
        ShowsText(Localized("WhatToDoBoxStationNotBoughtFormat", KQLocaleHandler::NameOf(kFries),
                            KQLocaleHandler::NameOf(fryer))));
}

TEST_F(BoxesAndTables, ABoxIsNotDroppedIntoAWall) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(id));
    robot.WalkTo(Truck().GetNode().TransformPoint({-2.4f, 0, 0}));
    robot.LookAt(Truck().Position() + axis::kUp);
    robot.Press(CommonDrop);
    EXPECT_TRUE(Shows(terms::MessageCantDropBoxCloseWall));
    EXPECT_EQ(Player().GetHoldingContainerBox(), &Box(id));
}

TEST_F(BoxesAndTables, ACanDoesNotTakeTheBoxOfARefusedThrowLater) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(id));
    robot.GoTo(*Stock().FindNearestTrashCan(Player().Position(), true, false));

    Node& wall = Player().GetNode().AddChild("Wall", {Player()._virtualBoxOffset});
    wall.SetTag(TagName::TagWall);
    wall.Add<BoxCollider>(Vec3{0.1f}).SetTrigger(true);
    robot.Press(BoxThrowAway);
    ASSERT_TRUE(Player().GetHoldingContainerBox());

    wall.Destroy();
    robot.RunFrame();
    // No button drops a box while a can is aimed at.
    Player()._OnInvokeInteractionType(CommonDrop, {});
    robot.Wait(3);
    EXPECT_TRUE(SavedBoxes().HasBoxItem(id));
}

TEST_F(BoxesAndTables, ATableIsUnpackedTurnedAndMovedAndIsThereAfterARelaunch) {
    const uint64_t box = SaveBox(TableType(), kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(box));
    robot.Press(BoxOpen);
    robot.Press(PlaceFurniture_Place);
    EXPECT_TRUE(Stock().Table_GetAll().empty()) << "there is no floor for it here";
    EXPECT_TRUE(Shows(terms::MessageCantPlaceFurnitureOffItsFloor));
    robot.Shot("no_floor");

    robot.Press(BoxClose);
    EXPECT_FALSE(Player().FurnitureBeingPlaced());
    robot.Shot("packed_again");
    robot.Press(BoxOpen);
    jobs::PlaceFurniture(robot, kOnePlace, 1);
    ASSERT_EQ(Stock().Table_GetAll().size(), 1u);
    KQPfTableBase& table = *Stock().Table_GetAll().front();
    const uint64_t id = table.ID();
    EXPECT_TRUE(IsNear(table.Position(), kOnePlace, 0.15f));
    EXPECT_TRUE(IsNear(table.GetNode().WorldScale(), Vec3{1}));
    EXPECT_EQ(table.RotationType(), KQRotationType::Rotation90);
    EXPECT_EQ(SavedBoxes().GetStockCount(box), 0);
    jobs::ThrowAwayBox(robot);

    jobs::Lift(robot, table);
    jobs::PlaceFurniture(robot, kOtherPlace, 2);
    Relaunch();
    ASSERT_EQ(Stock().Table_GetAll().size(), 1u);
    EXPECT_TRUE(IsNear(Stock().Table_Get(id)->Position(), kOtherPlace, 0.15f));
    EXPECT_TRUE(IsNear(Stock().Table_Get(id)->GetNode().Forward(), -axis::kRight, 0.01f));
}

TEST_F(BoxesAndTables, TheArrowLeadsFromATablesBoxToTheFloorThatTakesIt) {
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    tasks.push_back({.TaskType = KQTask::Task_PlaceBranchFurniture,
                     .TotalCount = 1,
                     .TargetInteractableType = TableType(),
                     .ShowPathToDestination = true});
    const uint64_t box = SaveBox(TableType(), kDelivery);
    EnterStore();
    const auto arrowPoint = [] { return Flat(sight::Find<KQPfTargetIndicator>()->Position()); };
    EXPECT_LT(Distance(arrowPoint(), Flat(Box(box).Position())), 0.1f);

    jobs::PickUp(robot, Box(box));
    robot.Press(BoxOpen);
    robot.Shot("led_to_the_floor");
    const Rect floor = branch_plan::PlanOf(KQCityType::City1).sections[0].tableFloor;
    EXPECT_TRUE(floor.Contains({arrowPoint().x, arrowPoint().z}));
}

// With no task to lead there, a piece being placed leads to the nearest floor that takes it: an
// arrow stands over the floor, and while the crosshair is off it the banner says which way it lies.
TEST_F(BoxesAndTables, APieceBeingPlacedLeadsToItsFloor) {
    const uint64_t box = SaveBox(TableType(), kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(box));
    const Rect floor = branch_plan::PlanOf(KQCityType::City1).sections[0].tableFloor;
    const Vec3 middle{floor.Center().x, 0, floor.Center().y};
    const Vec3 away = Normalized(Flat(Player().Position() - middle));
    robot.LookAt(Player().GetBodyEyePoint().Position() + away * 10.0f);
    EXPECT_FALSE(sight::Find<KQPfTargetIndicator>());

    robot.Press(BoxOpen);
    const auto* arrow = sight::Find<KQPfTargetIndicator>();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(floor.Contains({arrow->Position().x, arrow->Position().z}));
    EXPECT_TRUE(Shows(terms::TextMarkedGroundBehind));
    robot.Wait(0.5f);
    robot.Shot("told_which_way");
    const Vec3 side = Vec3{away.z, 0, -away.x};
    robot.LookAt(Player().GetBodyEyePoint().Position() + side * 10.0f);
    EXPECT_TRUE(Shows(terms::TextMarkedGroundRight));
    robot.LookAt(Player().GetBodyEyePoint().Position() - away * 10.0f);
    EXPECT_TRUE(Shows(terms::TextMarkedGroundAhead));

    robot.WalkTo(middle + away * 3.0f);
    robot.LookAt(middle);
    robot.Shot("on_the_floor");
    EXPECT_FALSE(Shows(terms::TextMarkedGroundAhead));
    robot.Press(PlaceFurniture_Place);
    ASSERT_EQ(Stock().Table_GetAll().size(), 1u);
    EXPECT_FALSE(sight::Find<KQPfTargetIndicator>());
}

// A floor with no room left for the piece is not where the way leads: past it, to the nearest
// floor where the piece fits.
TEST_F(BoxesAndTables, APieceIsLedPastAFloorWithNoRoomForIt) {
    const branch_plan::Plan& plan = branch_plan::PlanOf(KQCityType::City1);
    const Rect full = plan.sections[0].tableFloor;
    constexpr float kApart = 1.8f;
    for (float x = full.min.x + kApart / 2; x < full.Max().x; x += kApart)
        for (float z = full.min.y + kApart / 2; z < full.Max().y; z += kApart)
            SaveTable({x, 0, z});
    const uint64_t box = SaveBox(TableType(), kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(box));
    robot.WalkTo({full.Center().x, 0, full.Max().y + 1});
    robot.Press(BoxOpen);
    const auto* arrow = sight::Find<KQPfTargetIndicator>();
    ASSERT_TRUE(arrow);
    robot.Shot("led_past_the_full_floor");
    const Vec2 at{arrow->Position().x, arrow->Position().z};
    EXPECT_FALSE(full.Contains(at));
    EXPECT_TRUE(std::ranges::any_of(
        plan.sections, [&](const auto& section) { return section.tableFloor.Contains(at); }));
}

// Where the player sees the table stand on its floor, it is put down there: with the crosshair on
// the paving at their feet, short of the floor, the table stands a little ahead, on it; with the
// crosshair on the floor just inside its edge, the table slides wholly onto it.
TEST_F(BoxesAndTables, ATableSeenOnItsFloorIsPutDownWhereItIsSeen) {
    const Rect floor = branch_plan::PlanOf(KQCityType::City1).sections[0].tableFloor;
    const float edge = floor.Max().y;
    struct Look {
        float x, standing, aimed;
        uint64_t box;
    };
    const Look looks[] = {
        {-6.5f, edge + 1.5f, edge + 0.3f, SaveBox(TableType(), kDelivery)},
        {-3, edge + 3, edge - 0.1f, SaveBox(TableType(), kDelivery + Vec3{1.5f, 0, 0})}};
    EnterStore();
    for (const Look& look : looks) {
        jobs::PickUp(robot, Box(look.box));
        robot.Press(BoxOpen);
        robot.WalkTo({look.x, 0, look.standing});
        robot.LookAt({look.x, 0, look.aimed});
        const KQPfInteractableObjectBase& ghost = *Player().FurnitureBeingPlaced();
        ASSERT_TRUE(floor.Contains({ghost.Position().x, ghost.Position().z})) << look.aimed;
        robot.Shot("seen_on_its_floor");
        EXPECT_TRUE(Player().CanPlaceFurniture()) << look.aimed;

        const Vec3 seen = ghost.Position();
        const size_t before = Stock().Table_GetAll().size();
        robot.Press(PlaceFurniture_Place);
        ASSERT_EQ(Stock().Table_GetAll().size(), before + 1) << look.aimed;
        EXPECT_TRUE(IsNear(Stock().Table_GetAll().back()->Position(), seen, 0.01f)) << look.aimed;
        jobs::ThrowAwayBox(robot);
    }
}

TEST_F(BoxesAndTables, ATableStandsNeitherOnAnotherNorOverTheFloorsEdge) {
    const uint64_t moved = SaveTable(kOnePlace);
    SaveTable(kOtherPlace);
    EnterStore();
    jobs::Lift(robot, *Stock().Table_Get(moved));

    robot.WalkTo({-5, 0, -6.5f});
    const std::string other = KQLocaleHandler::NameOf(TableType());
    const std::pair<Vec3, std::string> refusals[] = {
        {kOtherPlace + Vec3{0.7f, 0, 0},
         Localized(terms::MessageCantPlaceFurnitureOnFormat, other)},
        {kOtherPlace + Vec3{1.5f, 0, 0},
         Localized(terms::MessageCantPlaceFurnitureBesideFormat, other)},
        {Vec3{-3, 0, -5.4f}, Localized(terms::MessageCantPlaceFurnitureOffItsFloor)}};
    const auto shows = [&](const std::string& text) {
        return robot.TryWaitUntil([&] { return sight::FindText(text).has_value(); }, 1);
    };
    for (const auto& [place, reason] : refusals) {
        robot.LookAt(place);
        // The ghost says what is in its way before PLACE is tapped.
        const bool isInTheWay = reason != Localized(terms::MessageCantPlaceFurnitureOffItsFloor);
        EXPECT_EQ(shows(reason), isInTheWay) << reason;
        robot.Press(PlaceFurniture_Place);
        EXPECT_TRUE(Player().FurnitureBeingPlaced());
        EXPECT_TRUE(shows(reason)) << reason;
        robot.Shot("refused");
        robot.Wait(1);
    }
    Relaunch();
    EXPECT_TRUE(IsNear(Stock().Table_Get(moved)->Position(), kOnePlace));
}

TEST_F(BoxesAndTables, ClearingATablePaysItsTipOnce) {
    const uint64_t table = SaveTable(kOnePlace);
    Branch().TrashInTable().SetTrashInfo(
        table, 0, {.TableID = table, .Trashes = {KQMenuType::HotDog_Classic}, .CashTip = 1.25f},
        true);
    const float money = Money();
    EnterStore();

    // Aimed at, the leftovers say what to do with them.
    robot.GoTo(*Stock().Table_Get(table)->PeekTrayTrash(0));
    EXPECT_TRUE(Shows(terms::WhatToDoTapToClearTable));
    jobs::ClearTable(robot, *Stock().Table_Get(table)->PeekTrayTrash(0));
    Relaunch();
    EXPECT_EQ(Money(), money + 1.25f);
    EXPECT_FALSE(Stock().Table_Get(table)->HasTrayTrash(0));
}

// The table is named and outlined as a whole, so the hand clears it from anywhere on it, the
// trash nearest the player first.
TEST_F(BoxesAndTables, TheHandClearsATableThatIsAimedAtBesideItsTrash) {
    const uint64_t table = SaveTable(kOnePlace);
    for (const int chair : {0, 1})
        Branch().TrashInTable().SetTrashInfo(table, chair,
                                             {.TableID = table,
                                              .ChairIndex = chair,
                                              .Trashes = {KQMenuType::HotDog_Classic},
                                              .CashTip = 1},
                                             true);
    const float money = Money();
    EnterStore();
    KQPfTableBase& aimed = *Stock().Table_Get(table);
    robot.GoTo(aimed);
    ASSERT_EQ(Player().AimedInteractable(), &aimed);
    for (int left = 2; left > 0; --left) {
        const Lease<KQPfCustomerTrayTrash> nearest = aimed.NearestTrayTrash(Player().Position());
        robot.Press(Trash_CleanUpTable);
        robot.WaitUntil("the nearest trash to go", [&] { return !nearest; });
    }
    EXPECT_EQ(Money(), money + 2);
    EXPECT_FALSE(robot.IsOffered(Trash_CleanUpTable));
}

TEST_F(BoxesAndTables, ATableWithAGuestCannotBeLifted) {
    const uint64_t id = SaveTable(kOnePlace);
    EnterStore();
    KQPfTableBase& table = *Stock().Table_Get(id);
    table.TryOccupyTableForCustomer(
        Pool().PopupCustomer<KQPfNPCCustomer>(KQCustomerType::Customer1, nullptr));

    robot.GoTo(table);
    robot.Hold(sight::ScreenCenter(), 1.1f);
    EXPECT_TRUE(Shows(terms::MessageCantReplaceTableDueToCustomer));
    EXPECT_FALSE(Player().FurnitureBeingPlaced());
}

TEST_F(BoxesAndTables, RepackingSwapsATableForOneBox) {
    const uint64_t id = SaveTable(kOnePlace);
    EnterStore();
    jobs::Lift(robot, *Stock().Table_Get(id));
    Player()._OnInvokeInteractionType(PlaceFurniture_Repack, {});
    robot.Wait(2);
    ASSERT_EQ(Stock().ContainerBox_GetAll().size(), 1u);

    jobs::PickUp(robot, *Stock().FindContainerBoxWith(TableType()));
    robot.Press(BoxOpen);
    robot.RunFrame();
    Player()._OnInvokeInteractionType(PlaceFurniture_Repack, {});
    Relaunch();
    EXPECT_TRUE(Stock().Table_GetAll().empty());
    EXPECT_EQ(Stock().ContainerBox_GetAll().size(), 1u);
}

TEST_F(BoxesAndTables, AShelfKeepsABoxUntilItIsTakenAgain) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    EnterStore();
    auto& shelf = *Pool().PopupObject<KQPfBoxStorageContainer>(PoolId::KQPfBoxStorageContainer);
    KQPfBoxStorageBase& slot = *shelf.GetLastStorage();
    shelf.SetID(20000);
    shelf.SetInteractable(true);
    slot.SetParentFoodTruckRef(&Truck());

    jobs::PickUp(robot, Box(id));
    robot.Press(BoxOpen);
    robot.WalkTo({0, 0, -1.5f});
    robot.AimAt(slot);
    robot.Press(BoxPlaceAtShelf);
    EXPECT_EQ(slot.PeekBox(), &Box(id));
    EXPECT_FALSE(SavedBoxes().GetIsOpened(id));
    EXPECT_EQ(Records().BoxShelf().GetAllBoxesInShelf(shelf.ID()).Count(), 1);

    robot.Wait(1);
    robot.AimAt(Box(id));
    robot.Press(CommonPickUp);
    EXPECT_FALSE(slot.IsFull());
    EXPECT_TRUE(Records().BoxShelf().GetAllBoxesInShelf(shelf.ID()).IsEmpty());
}

TEST_F(BoxesAndTables, TheJarPaysItsTipsOnce) {
    Records().TipBox().AddTip(KQType::Counter_FrontDesk1, 4.5f, true);
    Archives().Status().BusinessLevel_SetCurrentLevel(3, true);
    const float money = Money();
    EnterStore();

    jobs::CollectTips(robot, *Truck()._counterFront->_tipBox);
    Relaunch();
    EXPECT_EQ(Money(), money + 4.5f);
    EXPECT_EQ(Records().TipBox().GetTip(KQType::Counter_FrontDesk1), 0);
}

// The jar is emptied by a video, and what the prompt says, the hand button does.
TEST_F(BoxesAndTables, TheHandButtonOffersTheJarsVideoOnlyWhileItHoldsTips) {
    Archives().Status().BusinessLevel_SetCurrentLevel(3, true);
    EnterStore();
    KQPfTipBox& jar = *Truck()._counterFront->_tipBox;
    robot.GoTo(jar);
    EXPECT_FALSE(robot.IsOffered(TipBox_Collect));

    Records().TipBox().AddTip(KQType::Counter_FrontDesk1, 2.5f, true);
    jar.SetCurrentTip(2.5f);
    robot.LookAt(Truck().Position());
    robot.GoTo(jar);
    EXPECT_TRUE(Shows(terms::WhatToDoTapToCollectTip));
    robot.Press(TipBox_Collect);
    const auto& dialog = robot.WaitFor<KQPfUIQueryCollectTipBox>("the tip jar's dialog");
    robot.TapOn(*dialog._btnCollectByAD);
    robot.WaitUntil("the jar to be empty", [&] { return jar.GetCurrentTip() == 0; }, 20);
    EXPECT_FALSE(robot.IsOffered(TipBox_Collect));
}

TEST_F(BoxesAndTables, AVideoTurnsTheGiftIntoAFullBox) {
    EnterStore();
    Node& place = CreateNode("Place");
    place.SetPosition({-3, 0, 2});
    Stock().CreateNewADContainerBoxAt(kBun, 1, &place, 100);

    robot.GoTo(robot.WaitFor<KQPfADContainerBox>("the gift"));
    // The hand does what a tap does, wherever on the gift the crosshair is.
    robot.Press(ADContainerBox_Collect);
    robot.WaitUntil("the video to end", [] { return !Stock().HasADContainerBoxInMap(); });
    ASSERT_EQ(Stock().ContainerBox_GetAll().size(), 1u);
    EXPECT_TRUE(Stock().ContainerBox_GetAll().front()->ContainerBoxSpace()->IsFull());
}

}  // namespace

// A player who walks up to a box and stands over it can bend the look down onto it, from any side.
// Emptied, a box has no contents to show: the reticle's label names it, so that the hand over it
// says what it would pick up. Taken, it is named once, by the label of what is in the hands.
TEST_F(BoxesAndTables, AnEmptyBoxIsNamedOnTheGroundAndOnceInTheHands) {
    const uint64_t id = SaveBox(TableType(), kDelivery);
    EnterStore();
    jobs::PickUp(robot, Box(id));
    robot.Press(BoxOpen);
    jobs::PlaceFurniture(robot, kOnePlace, 1);
    robot.WalkTo(kOtherPlace);
    robot.Press(CommonDrop);
    robot.Wait(2);
    robot.LookAt(Player().GetBodyEyePoint().Position() + Vec3{0, 3, 0});
    EXPECT_FALSE(Shows(terms::TextNoItemInBox));
    robot.GoTo(Box(id));
    ASSERT_EQ(Player().AimedInteractable(), &Box(id));
    EXPECT_TRUE(Shows(terms::TextNoItemInBox));

    robot.Press(CommonPickUp);
    robot.Wait(0.5f);
    robot.Shot("empty_box_in_the_hands");
    EXPECT_EQ(std::ranges::count(sight::Texts(), Localized(terms::TextNoItemInBox),
                                 &sight::VisibleText::text),
              1);
}

TEST_F(BoxesAndTables, ABoxAtThePlayersFeetCanBeAimedAt) {
    const uint64_t id = SaveBox(TableType(), kDelivery);
    EnterStore();
    const Vec3 middle = Box(id).GetCenterPoint().Position();
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 way = Yaw(yaw) * axis::kForward;
        robot.WalkTo(Flat(middle) - way * 2.0f);
        robot.LookAt(Flat(middle) + Vec3{0, 1.55f, 0} + way * 20.0f);
        robot.Stick({0, 1}, 1.5f);
        robot.LookAt(middle);
        robot.Wait(0.2f);
        EXPECT_EQ(Player().AimedInteractable(), &Box(id))
            << yaw << " at " << Distance(Flat(Player().Position()), Flat(middle));
    }
}

// A box delivered while the player stands on the delivery spot lies at their feet, under the
// lowest view: looking as low as the neck goes, the player has it as the target and picks it up.
TEST_F(BoxesAndTables, ABoxDeliveredOntoThePlayersSpotIsTakenByLookingDown) {
    EnterStore();
    robot.WalkTo(kDelivery);
    sight::Find<KQPfCity>()->_deliveryPointHalfSize = Vec3{0};
    robot.LookAt(Player().GetBodyEyePoint().Position() + Player().GetNode().Forward() * 10.0f);
    ASSERT_TRUE(GameManager().Order().AddNewOrder(TableType(), 1));
    robot.WaitUntil("the box", [] { return !Stock().ContainerBox_GetAll().empty(); });
    KQPfContainerBox& box = *Stock().ContainerBox_GetAll().front();
    robot.Wait(1);
    EXPECT_EQ(Player().AimedInteractable(), nullptr) << "the box lies out of sight, level";

    robot.Stick({0, 0}, 0.5f, {0, -float(robot.Device().ScreenSize().y)});
    robot.Wait(0.3f);
    robot.Shot("box_at_the_feet");
    ASSERT_EQ(Player().AimedInteractable(), &box)
        << Distance(Flat(Player().Position()), Flat(box.GetCenterPoint().Position()));
    robot.Press(CommonPickUp);
    robot.WaitUntil("the box to be held",
                    [&] { return Player().GetHoldingContainerBox() == &box; });
}

// Beside the feet, the box shows only at the bottom corner of a wide screen when looking down.
TEST_F(BoxesAndTables, ABoxJustBesideThePlayersFeetIsTakenByLookingDown) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    EnterStore();
    KQPfContainerBox& box = Box(id);
    const Vec3 beside = Flat(box.GetCenterPoint().Position());
    robot.WalkTo(beside + Vec3{0.75f, 0, 0});
    for (const float side : {35.0f, -35.0f}) {
        const Vec3 eye = Player().GetBodyEyePoint().Position();
        const Vec3 toBox = glm::normalize(Flat(beside - eye));
        robot.LookAt(eye + Euler(0, side, 0) * toBox * 10.0f);
        robot.Stick({0, 0}, 0.5f, {0, -float(robot.Device().ScreenSize().y)});
        robot.Wait(0.3f);
        EXPECT_EQ(Player().AimedInteractable(), &box)
            << side << " degrees off, " << Distance(Flat(eye), beside) << " m away";
    }
}

// The park's sign stands on two posts with room under its board: a box that lies behind it is
// seen between the posts, and is aimed at and taken from there.
TEST_F(BoxesAndTables, ABoxBehindTheSignIsTakenBetweenItsPosts) {
    constexpr Vec3 kSign{-6.4f, 0, 12.6f};
    const uint64_t id = SaveBox(kBun, kSign + Vec3{0, 0.3f, 0.8f});
    EnterStore();
    robot.WalkTo(kSign - Vec3{0, 0, 1.3f});
    robot.LookAt(Box(id).GetCenterPoint().Position());
    robot.Wait(0.3f);
    robot.Shot("box_behind_the_sign");
    EXPECT_EQ(Player().AimedInteractable(), &Box(id));
    robot.Press(CommonPickUp);
    EXPECT_EQ(Player().GetHoldingContainerBox(), &Box(id));
}
