/*
 * Plays the kitchen's work from the pantry and the delivery box through the station to the
 * customer, and checks that units are neither lost nor doubled on the way. Goods and crew are put
 * into the save before EnterStore, the robot then does the work by hand, and counts are read from
 * the records as well as from the objects in the scene. Several tests relaunch to see what the
 * save holds. The last ones watch the station's screen frame by frame, or tap it quickly, to see
 * that buttons and rows hold still and taps count.
 */
#include "content/models/store/branch_plan.h"
#include "engine/physics/collider.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/dialogs/kitchen/order_board_row.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/food/ingredient_mesh.h"
#include "game/kitchen/food/menu_object.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/placing.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/people/staff_hand_prop.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "tests/play/play_test.h"
#include "tests/support/stock_books.h"

namespace {

constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
constexpr KQType kSausage = KQType::Ingredient_HotDog_Sausage;
constexpr KQType kStorage = KQType::IngredientsStorage;
constexpr KQMenuType kHotDog = KQMenuType::HotDog_Classic;
constexpr KQMenuType kCheeseDog = KQMenuType::HotDog_Cheese;
const Vec3 kDelivery = branch_plan::PlanOf(KQCityType::City1).delivery.position;

class KitchenWork : public PlayTest {
protected:
    KitchenWork() { SkipGuidance(); }

    // Reads the truck's records, not the crates in the scene, so it also tells what a relaunch
    // would find.
    static int InStorage(KQType type, KQFoodTruckType truck = kTruck) {
        return Records(truck).IngredientsStorage().GetIngredientCountInStorage(kStorage, type);
    }
    static int InStation(KQType type, KQFoodTruckType truck = kTruck) {
        return Records(truck).StockMachine().Util_GetAllIngredientCountInFoodTruck(type, true, true,
                                                                                   true);
    }
    static KQPfMenuServeTable& ServeTable() { return *Truck()._menuServeTableFront; }
    /// Waits a moment for these words to show.
    bool ShowsText(const std::string& text) {
        // Tries for up to a second, so an EXPECT_FALSE on it means that the words stayed away for
        // that whole second.
        return robot.TryWaitUntil([&] { return sight::FindText(text).has_value(); }, 1);
    }

    // Needs at least one order on the board, as it takes the front row without a look at the
    // count. A payment must have been taken before.
    void TapFirstOrder() {
        jobs::WorkAt(robot, ServeTable());
        robot.TapOn(*robot.WaitFor<KQPfUIMenuServeTableApp>("the board").Rows().front()->_btnServe);
    }
};

/// Parts of food that are shown but shrunk to nothing: what a cook holds a stand-in for.
std::vector<Ref<Node>> UnseenFood() {
    std::vector<Ref<Node>> unseen;
    for (const KQPfIngredientMeshHandler* mesh : GetScenes().FindAll<KQPfIngredientMeshHandler>())
        for (Node* part : mesh->GetNode().Children())
            if (part->IsActiveInHierarchy() && part->LocalScale() == Vec3{0})
                unseen.emplace_back(*part);
    return unseen;
}

// What the hand holds is the thing moved, seen once: it leaves the hand for its place.
TEST_F(KitchenWork, TheCrewHoldsWhatItMovesAtAStationInItsHand) {
    Archives().Staff().HireStaffPermanantly(Archives().ID().GetNextStaffID(),
                                            KQStaffType::FoodTruckCrew_1, true, true);
    EnterStore();
    const auto holding = [] {
        return sight::Find<KQPfStaffHandProp>(
            [](const KQPfStaffHandProp& prop) { return prop.Held() != nullptr; });
    };
    robot.WaitUntil("a cook with something in hand", [&] { return holding() != nullptr; }, 180);
    // The same hand is followed through all three shots, even if another cook picks something up
    // meanwhile.
    const KQPfStaffHandProp& prop = *holding();
    robot.WalkTo(Truck().GetNode().TransformPoint({0, 0, 0}));
    robot.LookAt(prop.GetNode().Position() + Vec3{0, 0.3f, 0});
    for (int shot = 0; shot < 3; ++shot) {
        robot.WaitUntil("the next unit in hand", [&] { return prop.Held() != nullptr; }, 60);
        EXPECT_TRUE(prop.Held()->IsActiveInHierarchy());
        EXPECT_EQ(prop.Held()->Parent(), &prop.GetNode());
        // Collected while the unit is in the hand. An empty list would mean that its place already
        // shows it, so that it is seen twice.
        const std::vector<Ref<Node>> standingIn = UnseenFood();
        EXPECT_FALSE(standingIn.empty());
        robot.Shot("cook");
        robot.WaitUntil("the hand to empty", [&] { return prop.Held() == nullptr; }, 2);
        // The unit needs the placing time to settle, and the extra 0.05 s covers the last frame of
        // it.
        robot.Wait(kPlacingDuration + 0.05f);
        // A part whose node is gone counts as settled; one that still exists must have grown back
        // from zero.
        for (const Ref<Node>& part : standingIn)
            EXPECT_TRUE(!part || part->LocalScale() != Vec3{0}) << part->Path();
    }
}

TEST_F(KitchenWork, IngredientsGoToTheStationAndWhatDoesNotFitGoesBack) {
    Records().IngredientsStorage().AddIngredientInStorage(kStorage, kBun, 6, true);
    EnterStore();
    // The storage starts with 4 buns of its own, and the 6 added above make 10.
    ASSERT_EQ(InStorage(kBun), 10);
    ASSERT_EQ(InStation(kBun), 4);

    jobs::FetchIngredient(robot, Truck(), kBun);
    // The carry tray takes 8 of the 10, which leaves 2 in the storage.
    EXPECT_EQ(Player().TrayToMove_GetOccupiedSpaceCount(), 8);
    EXPECT_EQ(InStorage(kBun), 2);

    // The station already holds 4 and has room for 4 more, so half of the load stays on the tray
    // and another press is refused.
    EXPECT_EQ(jobs::FillMachine(robot, Station()), 4);
    robot.Press(KQInteractionType::CookingMachine_PrepTray_Place);
    EXPECT_TRUE(Shows(terms::MessageTargetPrepTrayFull));

    // The 4 that did not fit join the 2 left behind, and both the record and the crate in the
    // scene must say 6.
    jobs::ReturnIngredients(robot, Truck());
    EXPECT_EQ(InStorage(kBun), 6);
    EXPECT_EQ(Truck().IngredientStorage_GetStorage(kStorage, kBun)->CurrentCount(), 6);

    // Relaunches with buns still on the tray. What is carried has to be back in the storage
    // afterwards, so it holds 6 again, while the station keeps its 4 + 4 = 8.
    jobs::FetchIngredient(robot, Truck(), kBun);
    Relaunch();
    EXPECT_EQ(InStorage(kBun), 6);
    EXPECT_EQ(InStation(kBun), 8);
}

// What is left on the carry tray once the station is full goes back into the pantry: the station
// says so, and so does every crate of the pantry, since a tap on any of them puts it back.
TEST_F(KitchenWork, WhatTheStationHasNoRoomForIsSaidToGoBackToThePantry) {
    Records().IngredientsStorage().AddIngredientInStorage(kStorage, kBun, 6, true);
    EnterStore();
    jobs::FetchIngredient(robot, Truck(), kBun);
    const std::string bun = KQLocaleHandler::NameOf(kBun);
    EXPECT_TRUE(ShowsText(Localized("WhatToDoPutBackInThePantryFormat", bun)));

    jobs::FillMachine(robot, Station());
    // The words checked next need a tray that is not empty: of 8 buns the station took 4.
    ASSERT_FALSE(Player().TrayToMove_IsEmpty());
    EXPECT_TRUE(ShowsText(Localized("WhatToDoStationFullPutBackFormat", bun,
                                    KQLocaleHandler::NameOf(Station().InteractableType()))));
    robot.Shot("station_full");

    const KQPfStorageIngredients& pantry = *Truck().IngredientStorage_Get(kStorage);
    // A crate for another ingredient than the one carried, to show that the hint does not depend
    // on the bun's own crate.
    const KQPfStorageIngredientsStorage& sausages = *pantry.GetStorageOf(kSausage);
    robot.WalkTo(pantry.GetStaffVisitingPoint().Position());
    robot.LookAt(sausages.GetInteractableCollider()->WorldBounds().Center());
    EXPECT_TRUE(ShowsText(Localized("WhatToDoPutBackInThePantryFormat", bun)));
    // With a load in hand the hint stands in place of the storage's name.
    EXPECT_FALSE(ShowsText(KQLocaleHandler::NameOf(kStorage)));
    robot.Shot("other_crate");
    robot.Press(KQInteractionType::IngredientStorage_Place);
    robot.WaitUntil("the carry tray to go", [&] { return !Player().TrayToMove_IsHolding(); });
    robot.Wait(0.5f);
    // The player must still be aiming at the same crate; otherwise the hint could be missing just
    // because they look elsewhere.
    EXPECT_EQ(Player().AimedInteractable(), &sausages);
    EXPECT_FALSE(ShowsText(Localized("WhatToDoPutBackInThePantryFormat", bun)));
}

TEST_F(KitchenWork, AnotherTruckTakesNothingFromTheCarryTray) {
    constexpr KQFoodTruckType kOther = KQFoodTruckType::FoodTruck_HotDog2;
    // The second truck has to be in the save before the store is entered.
    SaveTruck(kOther);
    EnterStore();
    jobs::FetchIngredient(robot, Truck(), kBun);

    // Tries both places that could take the load, the other truck's station and its storage.
    robot.GoTo(Station(kOther));
    robot.Press(KQInteractionType::CookingMachine_PrepTray_Place);
    robot.GoTo(*Truck(kOther).IngredientStorage_Get(kStorage));
    robot.Press(KQInteractionType::IngredientStorage_Place);
    // The storage held 4 buns and all of them are on the tray. They must still be there after both
    // presses, with nothing booked on the other truck.
    EXPECT_EQ(Player().TrayToMove_GetOccupiedSpaceCount(), 4);
    EXPECT_EQ(InStation(kBun, kOther) + InStorage(kBun, kOther), 0);
    EXPECT_EQ(Truck(kOther).IngredientStorage_GetStorage(kStorage, kBun)->CurrentCount(), 0);

    // The load is still good for its own truck: 4 in the station and 4 from the tray make 8.
    EXPECT_EQ(jobs::FillMachine(robot, Station()), 4);
    EXPECT_EQ(InStation(kBun), 8);
}

TEST_F(KitchenWork, AnOrderIsServedOnlyOnceItIsCooked) {
    EnterStore();
    jobs::TakePayment(robot, *Truck()._counterFront);
    // Nothing is cooked yet, so the tap on the order brings the message instead of a dish.
    TapFirstOrder();
    EXPECT_TRUE(Shows(terms::MessageMakeMenuToServe));

    jobs::FetchIngredient(robot, Truck(), kSausage);
    jobs::FillMachine(robot, Station());
    jobs::Grill(robot, Station(), kSausage, 2);
    jobs::Assemble(robot, Station(), kHotDog);
    jobs::Serve(robot, ServeTable());
    // Serving takes the dish off the station's record at once, before the customer has come for
    // it.
    EXPECT_EQ(Records().CompletedMenu_GetCount(kHotDog), 0);

    jobs::Leave(robot);
    EXPECT_FALSE(Station().IsOccupied() || ServeTable().IsOccupied());
    robot.WalkTo({0, 0, 0});
    // The order stays on the waiting list until the customer has picked the dish up, which takes a
    // while after it is served.
    robot.WaitUntil(
        "the customer to take it",
        [] { return Records().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll() == 0; },
        60);
}

TEST_F(KitchenWork, AServedMenuLeavesTheRecordEvenWhenItsObjectIsMissing) {
    // Recorded before the store is entered, so that the station starts with this dish on its
    // shelf.
    Records().StockMachine().CompletedMenu_Push(KQType::HotDogMachine_HotDogMachine_1, 0, kHotDog,
                                                true);
    EnterStore();
    // Takes the dish's object off the shelf and destroys it while the record still counts it,
    // which is the mismatch this test is about.
    Station()
        .CompletedMenuStorage_GetStorageOf(0)
        ->TryToPopupMenuItem(kHotDog, nullptr)
        ->DestroySelf();

    jobs::TakePayment(robot, *Truck()._counterFront);
    jobs::Serve(robot, ServeTable());
    // A dish left in the record would come back with the save, and could be served a second time.
    Relaunch();
    EXPECT_EQ(Records().CompletedMenu_GetCount(kHotDog), 0);
}

TEST_F(KitchenWork, EveryUnitIsAccountedForFromTheBoxToTheCustomer) {
    const uint64_t id = SaveBox(kBun, kDelivery);
    EnterStore();
    // Moving and cooking must not change these totals. They are corrected in two places below:
    // when the box is thrown away and when the customer takes the dish.
    std::map<KQType, int> expected = UnitsByTheBooks(kTruck);
    const auto expectBooksToBalance = [&](std::string_view moment) {
        SCOPED_TRACE(moment);
        // Lets units that are still on their way arrive, since the objects are compared with the
        // records too.
        robot.Wait(1);
        EXPECT_EQ(UnitsByTheBooks(kTruck), expected);
        ExpectStockToMatchRecords(Truck(), &Player());
    };
    expectBooksToBalance("at the start");

    KQPfContainerBox& box = *Stock().FindContainerBoxFor(id);
    jobs::PickUp(robot, box);
    robot.Press(KQInteractionType::BoxOpen);
    robot.GoTo(Station());
    // Two presses move two buns; the rest stay in the box and are thrown away with it.
    robot.Press(KQInteractionType::BoxPlaceItem);
    robot.Press(KQInteractionType::BoxPlaceItem);
    expectBooksToBalance("from the box to the station");
    // Read before the box is thrown away, since its stock is what the books are about to lose.
    expected[kBun] -= Branch().StockContainerBox().GetStockCount(id);
    jobs::ThrowAwayBox(robot);
    expectBooksToBalance("with the box thrown away");

    jobs::FetchIngredient(robot, Truck(), kSausage);
    expectBooksToBalance("carried from the storage");
    jobs::FillMachine(robot, Station());
    jobs::ReturnIngredients(robot, Truck());
    expectBooksToBalance("at the station and back in the storage");

    jobs::TakePayment(robot, *Truck()._counterFront);
    jobs::Cook(robot, Station(), kHotDog);
    expectBooksToBalance("cooked");
    jobs::Serve(robot, ServeTable());
    expectBooksToBalance("served");
    Relaunch();
    expectBooksToBalance("after a relaunch");

    robot.WaitUntil(
        "the customer to take it",
        [] { return Records().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll() == 0; },
        60);
    // A cooked or served dish still counts as its ingredients, so they leave the books here, when
    // the customer has it.
    for (const auto& [type, count] : Tables().MenuInfo.Util_GetIngredientCountFor(kHotDog))
        expected[type] -= count;
    expectBooksToBalance("taken by the customer");
}

// The station's lists slide in from below as a dish is begun and once it is finished: the leave
// button stays where it rests, and a tap reaches it, in every frame of that.
TEST_F(KitchenWork, TheLeaveButtonKeepsItsPlaceWhileADishIsMade) {
    EnterStore();
    jobs::FetchIngredient(robot, Truck(), kSausage);
    jobs::FillMachine(robot, Station());
    jobs::GrillBatch(robot, Station(), kSausage);
    robot.Wait(1);
    const auto* leave = sight::Find<KQPfUIQueryExitFacility>();
    ASSERT_TRUE(leave);
    const Node& button = leave->_btnExitFacility->GetNode();
    // Taken once the lists have come to rest; each later frame is measured against this point.
    const std::optional<Vec2> atRest = sight::TouchPointOf(button);
    ASSERT_TRUE(atRest);
    const double start = Time::Now();
    // Kept as text to a tenth of a second, so frames within the same tenth give one entry.
    std::set<std::string> misses;  ///< Tenths of a second in.
    robot.onFrame = [&] {
        const std::optional<Vec2> now = sight::TouchPointOf(button);
        // A frame fails if the button cannot be tapped at all or if its point is more than 1 away
        // from where it rested.
        if (!now || Distance(*now, *atRest) > 1)
            misses.insert(fmt::format("{:.1f} s", Time::Now() - start));
    };
    jobs::Assemble(robot, Station(), kHotDog);
    robot.Wait(2);
    // The hook refers to locals of this test and must not outlive them.
    robot.onFrame = nullptr;
    EXPECT_THAT(misses, testing::IsEmpty());
}

// Once a dish is done, the list of dishes comes back for the next, under a finger that may be on
// its way to a row: no row moves while the finished box flies to the shelf, nor after.
TEST_F(KitchenWork, TheListOfDishesStaysPutUnderTheFingerAfterADish) {
    EnterStore();
    jobs::FetchIngredient(robot, Truck(), kSausage);
    jobs::FillMachine(robot, Station());
    jobs::GrillBatch(robot, Station(), kSausage);
    // Gives null while the list or that row is not on the screen.
    const auto rowOf = [](KQMenuType menu) {
        return sight::Find<KQPfUIChooseMenuToCookItem>(
            [&](const KQPfUIChooseMenuToCookItem& row) { return row.MenuType() == menu; });
    };
    robot.WaitUntil("the list of dishes", [&] { return rowOf(kCheeseDog) != nullptr; });
    robot.Wait(1);
    // Watches the row of a dish other than the one that is made, as a finger might be heading for
    // the next one.
    const std::optional<Vec2> atRest = sight::TouchPointOf(rowOf(kCheeseDog)->_button->GetNode());
    ASSERT_TRUE(atRest);
    jobs::Assemble(robot, Station(), kHotDog);
    const double done = Time::Now();
    std::set<std::string> moves;  ///< Where and when, a tenth of a second after the dish.
    robot.onFrame = [&] {
        const KQPfUIChooseMenuToCookItem* row = rowOf(kCheeseDog);
        // Frames without the row are let pass, as the list may be away for a while. What counts is
        // a row that shows in another place than before.
        if (const auto now = row ? sight::TouchPointOf(row->_button->GetNode()) : std::nullopt;
            now && Distance(*now, *atRest) > 1)
            moves.insert(
                fmt::format("{:.1f} s: {:.0f}, {:.0f}", Time::Now() - done, now->x, now->y));
    };
    robot.Wait(3);
    robot.onFrame = nullptr;
    EXPECT_THAT(moves, testing::IsEmpty()) << "at rest at " << atRest->x << ", " << atRest->y;
}

TEST_F(KitchenWork, QuickTapsOnAStationsTrayAllCount) {
    EnterStore();
    jobs::FetchIngredient(robot, Truck(), kSausage);
    jobs::FillMachine(robot, Station());
    jobs::WorkAt(robot, Station());
    const KQPfPrepTrayBase& tray = *Station().PrepTray_Find(KQCookingStatus::Raw, kSausage);
    // Taps before the station is ready would not count, and the test would blame the quick tapping
    // for it.
    robot.WaitUntil("the station to take taps", [] { return Station().CanTapObjectInMachine(); });
    // Found once and reused, so that the three taps land on one spot 0.15 s apart.
    const Vec2 point = *sight::TouchPointOf(*tray.GetInteractableCollider());
    for (int tap = 0; tap < 3; ++tap) {
        robot.Tap(point);
        robot.Wait(0.15f);
    }
    // Each tap on the tray puts one sausage on the grill, so a lost tap would leave fewer than 3.
    EXPECT_EQ(Station().Grill_GetGrill(0)->GetCookingCookingIngredientCount(), 3);
}

}  // namespace
