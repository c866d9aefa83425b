#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/events.h"
#include "game/core/object_pool.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/machine_panels.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/serving.h"
#include "game/kitchen/machines/guidance.h"
#include "game/kitchen/machines/main_station.h"
#include "game/kitchen/machines/working_desk.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/people/staff_base.h"
#include "game/player/character_player.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/kitchen/kitchen_test.h"

namespace {

using Menu = KQMenuType;
using enum KQType;
using KQCookingStatus::Cooked;
using KQCookingStatus::Raw;

constexpr KQType kBun = Ingredient_HotDog_Bun;
constexpr KQType kSausage = Ingredient_HotDog_Sausage;
constexpr KQType kKetchup = Ingredient_HotDog_Ketchup;
constexpr KQType kCornDog = Ingredient_HotDog_CornDog;
constexpr float kUntilCooked = 9;
constexpr float kUntilJudged = 0.9f;

class CookingTest : public KitchenTest {
protected:
    KQPfCookingMachineMainBase& MainStation() { return *As<KQPfCookingMachineMainBase>(station); }
    KQPfFoodWrapper* WrapperOnDesk() { return MainStation()._workingDesk->PeekFoodWrapper(); }
    KQPfMachineGrillBase& Grill() { return *station->Grill_GetGrill(0); }

    /// From the tray that the recipes take it from.
    bool Add(KQType ingredient) {
        return TapTray(ingredient,
                       Tables().InventoryItemInfo().ShouldBeCooked(ingredient) ? Cooked : Raw);
    }
    void StockAllPrepared(int count) {
        for (const auto* tray : station->GetNode().GetAllInChildren<KQPfPrepTrayBase>())
            if (!tray->FeedsGrill())
                Stock(tray->StockType(), count, tray->AcceptableCookingStatus());
    }
    void ExpectRefusal(const std::function<bool()>& tap, const std::string& message) {
        // A message that follows another too closely is dropped.
        RunFor(0.6f);
        EXPECT_FALSE(tap());
        RunFrames(2);
        EXPECT_TRUE(IsOnScreen(message)) << message;
    }
    void Answer(bool yes) {
        const auto* question = GetScenes().Find<KQPfUIAskYesNo>();
        ASSERT_TRUE(question);
        RunFor(0.6f);
        Tap((yes ? question->_btnYes : question->_btnNo)->Position());
        RunFor(0.5f);
    }
    void MakeSide() {
        Stock(kCornDog, 1, Cooked);
        ASSERT_TRUE(TapTray(kCornDog, Cooked));
    }
};

class EveryMenu : public KitchenTest, public testing::WithParamInterface<KQMenuType> {};

TEST_P(EveryMenu, GoesFromRawStockToTheRack) {
    const KQMenuType menu = GetParam();
    WorkOn(menu);
    const auto recipe = Tables().MenuInfo.Util_GetIngredientsFor(menu);
    for (const KQDataTypeIngredientType& unit : recipe)
        Stock(unit.IngredientType, 1);
    const auto stocked = AllUnits();
    std::vector<KQMenuType> announced;
    Events().Listen(events::kNewCompletedMenuAdded, Owner::Forever(),
                    [&](KQMenuType made, int) { announced.push_back(made); });
    EXPECT_TRUE(station->HasAllIngredientForMenu(menu));
    EXPECT_FALSE(station->HasAllIngredientReadyToMakeMenu(menu));

    for (const KQDataTypeIngredientType& unit : recipe)
        if (unit.CookingStatus == Cooked)
            EXPECT_TRUE(TapTray(unit.IngredientType));
    if (const KQPfMachineGrillBase* loaded = station->Grill_GetGrillWithReadyToWork())
        EXPECT_TRUE(TapPart(loaded));
    RunFor(2);
    EXPECT_FALSE(station->Grill_GetGrillWithCompletedIngredients());
    ExpectSceneMatchesRecords();
    RunFor(kUntilCooked);
    ExpectSceneMatchesRecords();
    while (const KQPfMachineGrillBase* done = station->Grill_GetGrillWithCompletedIngredients())
        ASSERT_TRUE(TapPart(done));
    ASSERT_TRUE(station->HasAllIngredientReadyToMakeMenu(menu));

    if (IsMenuTypeMain(menu))
        Assemble(menu);
    else
        TapRecipe(menu);
    RunFor(2);
    const KQPfStorageBase* shelf = station->CompletedMenuStorage_FindStorageToPopUpMenu(menu);
    ASSERT_TRUE(shelf);
    EXPECT_LT(Distance(shelf->PeekMenuObjectAt(0)->Position(), shelf->Position()), 0.7f);
    EXPECT_EQ(announced, std::vector{menu});
    EXPECT_EQ(AllUnits(), stocked);
    ExpectSceneMatchesRecords();

    const KQFoodTruckType type = truck->FoodTruckType();
    Relaunch();
    OpenTruck(type);
    EXPECT_EQ(Finished(menu), 1);
    EXPECT_EQ(AllUnits(), stocked);
    ExpectSceneMatchesRecords();
}

std::vector<KQMenuType> AllDishes() {
    std::vector<KQMenuType> menus = KQInteractableType::GetAllMenuTypes();
    std::erase_if(menus, KQInteractableType::IsMenuTypeDrink);
    return menus;
}

INSTANTIATE_TEST_SUITE_P(Kitchen, EveryMenu, testing::ValuesIn(AllDishes()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(CookingTest, AFullSetOfTapsIsJudgedAndAWrongOneGoesBack) {
    const struct {
        KQMenuType menu;
        std::vector<KQType> taps;
        bool isRight;
    } cases[] = {
        {Menu::HotDog_PickleCheese,
         {kBun, Ingredient_HotDog_Pickle, Ingredient_HotDog_Cheese, kSausage, kKetchup},
         true},
        {Menu::HotDog_Cheese, {kBun, kSausage, Ingredient_HotDog_Onion, kKetchup}, false},
        {Menu::HotDog_Classic, {kBun, kSausage, kSausage}, false},
        {Menu::Taco_Cheese,
         {Ingredient_Taco_Tortilla, Ingredient_Taco_GroundBeef, Ingredient_Taco_Salsa,
          Ingredient_Taco_ShreddedCheese},
         false},
        {Menu::Burger_Classic,
         {Ingredient_Burger_BunBottom, Ingredient_Burger_Lettuce, Ingredient_Burger_Patty,
          Ingredient_Burger_BunTop},
         false},
    };
    for (const auto& [menu, taps, isRight] : cases) {
        SCOPED_TRACE(EnumName(menu));
        Relaunch();
        WorkOn(menu);
        StockAllPrepared(2);
        const auto stocked = AllUnits();
        ASSERT_TRUE(station->Simulate_TapMenuToChoose(menu));
        for (const KQType ingredient : taps)
            EXPECT_TRUE(Add(ingredient));
        EXPECT_FALSE(Add(taps[1])) << "no tap counts while the verdict is pending";
        RunFor(2);
        EXPECT_EQ(Finished(menu), isRight ? 1 : 0);
        EXPECT_EQ(WrapperOnDesk() && WrapperOnDesk()->GetAllIngredientCount() == 0, !isRight);
        EXPECT_EQ(AllUnits(), stocked);
        ExpectSceneMatchesRecords();
    }
}

TEST_F(CookingTest, ThePlayerIsToldWhatMayNotComeNextButTheCrewIsNotHeldToIt) {
    const struct {
        KQMenuType menu;
        std::vector<KQType> accepted;
        KQType refused;
        std::string_view message;
    } cases[] = {
        {Menu::HotDog_Cheese, {}, kKetchup, "TextHotDogTapBunFirst"},
        {Menu::HotDog_Cheese, {kBun}, kBun, "TextHotDogCantTapBunAgain"},
        {Menu::HotDog_Cheese, {kBun, kSausage}, kKetchup, "TextSpreadSauceAtLast"},
        {Menu::Taco_Classic, {}, Ingredient_Taco_Salsa, "TextTacoTapTortillaFirst"},
        {Menu::Burger_Classic, {}, Ingredient_Burger_BunTop, "TextBurgerTapBottomBunFirst"},
    };
    for (const auto& [menu, accepted, refused, message] : cases) {
        SCOPED_TRACE(message);
        Relaunch();
        WorkOn(menu);
        StockAllPrepared(2);
        ExpectRefusal([&] { return Add(refused); },
                      Localized("MessageTapFoodWrapperFirstFormat",
                                KQLocaleHandler::NameOf(MenuKindOf(menu))));
        ASSERT_TRUE(station->Simulate_TapMenuToChoose(menu));
        for (const KQType ingredient : accepted)
            EXPECT_TRUE(Add(ingredient));
        ExpectRefusal([&] { return Add(refused); }, Localized(message));
        ExpectSceneMatchesRecords();
        EXPECT_TRUE(station->Simulate_TapObject(PreparationTray, Raw, refused));
    }
}

TEST_F(CookingTest, TheWrapperGivesBackUnitByUnitAndLeavingGivesBackAll) {
    WorkOn(Menu::HotDog_DoubleSausage);
    StockPrepared(Menu::HotDog_DoubleSausage);
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(Menu::HotDog_DoubleSausage));
    EXPECT_FALSE(station->Simulate_TapMenuToChoose(Menu::HotDog_Classic));
    EXPECT_TRUE(Add(kBun) && Add(kSausage) && Add(kSausage));
    EXPECT_FALSE(Add(kSausage)) << "the tray is empty";
    RunFor(1);
    for (const auto* unit : WrapperOnDesk()->GetNode().GetAllInChildren<KQPfCookableObjectBase>())
        EXPECT_TRUE(IsNear(unit->GetNode().WorldScale(), Vec3{1})) << "it was still popping up";

    EXPECT_TRUE(TapPart(WrapperOnDesk()));
    EXPECT_EQ(OnTray(kSausage, Cooked), 1);
    station->Unoccupy(player.Get());
    EXPECT_FALSE(WrapperOnDesk());
    EXPECT_EQ(OnTray(kSausage, Cooked), 2);
    EXPECT_FALSE(station->Simulate_TapObject(PreparationTray, Raw, kBun)) << "nobody works here";
    ExpectSceneMatchesRecords();

    station->Occupy(player.Get());
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(Menu::HotDog_Classic));
    RunFor(1);
    EXPECT_TRUE(TapPart(WrapperOnDesk()));
    RunFor(1);
    EXPECT_EQ(MainStation().CookingFoodType(), KQMenuType::None);
    EXPECT_FALSE(station->GetNode().GetInChildren<KQPfFoodWrapper>());
}

TEST_F(CookingTest, AMenuBegunWhileTheLastOneClosesIsLeftAlone) {
    WorkOn(Menu::HotDog_Classic);
    StockPrepared(Menu::HotDog_Classic, 2);
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(Menu::HotDog_Classic));
    TapRecipe(Menu::HotDog_Classic);
    RunFor(kUntilJudged);
    station->Unoccupy(player.Get());
    station->Occupy(chef.Get());
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(Menu::HotDog_Classic));
    ASSERT_TRUE(station->Simulate_TapObject(PreparationTray, Raw, kBun));
    ASSERT_EQ(Finished(Menu::HotDog_Classic), 0);

    RunFor(1);
    EXPECT_EQ(Finished(Menu::HotDog_Classic), 1);
    EXPECT_EQ(station->WorkingDesk_GetPendingIngredientCount(kBun), 1);
    ExpectSceneMatchesRecords();

    station->UnoccupyCurrentStaff(false);
    EXPECT_EQ(OnTray(kBun), 1);
}

TEST_F(CookingTest, ATrayKeepsRoomForItsUnitsInTheWrapper) {
    WorkOn(Menu::HotDog_Classic);
    Stock(kBun, 8);
    Stock(kSausage, 1, Cooked);
    Stock(kSausage, 7);
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(Menu::HotDog_Classic));
    ASSERT_TRUE(Add(kBun) && Add(kSausage));

    EXPECT_FALSE(
        truck->Machine_CreateNewIngredientInMachine(station->InteractableType(), Raw, kBun));
    EXPECT_TRUE(station->PrepTray_GetAvailableTrayToPush(Raw, kSausage));
    station->RollbackWorkingItemsInMachine(false, true);
    EXPECT_EQ(OnTray(kBun), 8);
    ExpectSceneMatchesRecords();
}

TEST_F(CookingTest, AFinishedMenuOnTheShelfCannotBeTapped) {
    WorkOn(Menu::HotDog_Classic);
    StockPrepared(Menu::HotDog_Classic);
    Assemble(Menu::HotDog_Classic);
    const auto* shelved = station->CompletedMenuStorage_GetStorageOf(0)->PeekMenuObjectAt(0);
    EXPECT_FALSE(shelved->GetInteractableCollider()->IsEnabled());
}

TEST_F(CookingTest, NothingMovesThatTheRecordLacks) {
    WorkOn(Menu::HotDog_Classic);
    truck->Machine_CreateNewIngredientInMachine(station->InteractableType(), Raw, kSausage);
    EXPECT_FALSE(TapTray(kSausage));
    EXPECT_EQ(OnTray(kSausage), 1);
    EXPECT_TRUE(Grill().IsEmpty());

    Relaunch();
    WorkOn(Menu::HotDog_Classic);
    Stock(kSausage, 1);
    ASSERT_TRUE(TapTray(kSausage));
    RunFor(kUntilCooked);
    Records().StockMachine().Grill_RemoveAllIngredient(station->InteractableType(), 0, false);
    EXPECT_FALSE(TapPart(&Grill()));
    EXPECT_EQ(OnTray(kSausage, Cooked), 0);

    Relaunch();
    WorkOn(Menu::HotDogSide_CornDog);
    Stock(kCornDog, 1);
    for (const KQCookingStatus status : {Raw, Cooked})
        truck->Machine_CreateNewIngredientInMachine(station->InteractableType(), status, kCornDog);
    EXPECT_TRUE(TapTray(kCornDog));
    EXPECT_EQ(Grill().GetCookingReadyIngredientCount(), 1);
    EXPECT_FALSE(TapTray(kCornDog, Cooked));
    EXPECT_EQ(OnTray(kCornDog, Cooked), 1);
    EXPECT_EQ(Finished(Menu::HotDogSide_CornDog), 0);
}

TEST_F(CookingTest, AGrillCooksOnWhileTheGameIsClosed) {
    WorkOn(Menu::HotDog_Classic);
    Stock(kSausage, 1);
    ASSERT_TRUE(TapTray(kSausage));
    platform.utcNow = platform.utcNow.AddSeconds(3600);
    Relaunch();
    WorkOn(Menu::HotDog_Classic);
    RunFor(0.6f);
    EXPECT_EQ(Grill().GetCookingCompleteIngredientCount(), 1);
    ExpectSceneMatchesRecords();
}

TEST_F(CookingTest, WhatWasPutOnWhileTheClockWasAheadCooksWhenItIsPutBack) {
    constexpr double kYear = 365.0 * 24 * 60 * 60;
    WorkOn(Menu::HotDog_Classic);
    Stock(kSausage, 1);
    platform.utcNow = platform.utcNow.AddSeconds(kYear);
    ASSERT_TRUE(TapTray(kSausage));
    platform.utcNow = platform.utcNow.AddSeconds(-kYear);
    RunFor(kUntilCooked);
    EXPECT_EQ(Grill().GetCookingCompleteIngredientCount(), 1);
}

TEST_F(CookingTest, ABasketStartsItsBatchAgainAfterALaunch) {
    WorkOn(Menu::HotDogSide_CornDog);
    Stock(kCornDog, 1);
    ASSERT_TRUE(TapTray(kCornDog) && TapPart(&Grill()));
    platform.utcNow = platform.utcNow.AddSeconds(3600);
    Relaunch();
    WorkOn(Menu::HotDogSide_CornDog);
    RunFor(2);
    EXPECT_EQ(Grill().GetWorkingStatus(), KQGrillWorkingStatus::Working);
    RunFor(kUntilCooked);
    EXPECT_EQ(Grill().GetCookingCompleteIngredientCount(), 1);
}

TEST_F(CookingTest, AFullGrillWithNowhereToGoMayBeThrownAway) {
    WorkOn(Menu::HotDog_Classic);
    Stock(kSausage, 8, Cooked);
    Stock(kSausage, 8);
    for (int i = 0; i < Grill().GetMaxGrillPointCount() - 1; ++i)
        ASSERT_TRUE(TapTray(kSausage));
    RunFor(kUntilCooked);
    ExpectRefusal([&] { return TapPart(&Grill()); }, Localized("MessageNoPrepTraySpace"));

    EXPECT_TRUE(TapTray(kSausage));
    ExpectRefusal(
        [&] { return TapTray(kSausage); },
        Localized("MessageNoSpaceFormat", KQLocaleHandler::NameOf(Grill_GrillInMainStation)));
    for (const bool discards : {false, true}) {
        EXPECT_FALSE(TapPart(&Grill()));
        Answer(discards);
        EXPECT_EQ(Grill().IsEmpty(), discards);
        ExpectSceneMatchesRecords();
    }
}

TEST_F(CookingTest, ABasketTakesOneBatchAndGivesWhatTheTrayHasRoomFor) {
    WorkOn(Menu::HotDogSide_CornDog);
    EXPECT_FALSE(TapPart(&Grill())) << "it is empty";
    Stock(kCornDog, 6, Cooked);
    Stock(kCornDog, 6);
    ASSERT_TRUE(TapTray(kCornDog) && TapPart(&Grill()));
    EXPECT_EQ(OnTray(kCornDog), 2);
    EXPECT_FALSE(TapTray(kCornDog)) << "the other basket is for the other side";
    RunFor(kUntilCooked);

    EXPECT_TRUE(TapPart(&Grill()));
    EXPECT_EQ(Grill().GetCookingCompleteIngredientCount(), 2);
    EXPECT_FALSE(GetScenes().Find<KQPfUIAskYesNo>());
    EXPECT_FALSE(TapTray(kCornDog)) << "fried food is still in it";
    ExpectSceneMatchesRecords();

    EXPECT_TRUE(TapPart(&Grill()));
    Answer(true);
    EXPECT_TRUE(TapTray(kCornDog));
    ExpectSceneMatchesRecords();
}

TEST_F(CookingTest, FullRacksRefuseAllButWhatAnOrderWaitsFor) {
    WorkOn(Menu::HotDogSide_CornDog);
    while (station->HasSpaceToStoreCompletedMenu(Menu::HotDogSide_CornDog))
        MakeSide();
    EXPECT_EQ(Records().StorageRack().GetRetainedMenuCount(Menu::HotDogSide_CornDog), 18);
    Stock(Ingredient_HotDog_CheeseFries, 2, Cooked);
    ExpectRefusal(
        [&] { return TapTray(Ingredient_HotDog_CheeseFries, Cooked); },
        Localized("MessageNoStorageSpaceFormat", KQLocaleHandler::NameOf(KQMenuKind::HotDogSide)));

    truck->DoorOrderWindow_Open(false);
    Records().CustomerWaitingMenu().AddCustomerWaitingMenu(
        MenuServeTable_Front, 1, 1, KQCustomerType::Customer1, 1, 0, 0, truck->FoodTruckType(),
        {Menu::HotDogSide_CheeseFries}, true);
    EXPECT_TRUE(TapTray(Ingredient_HotDog_CheeseFries, Cooked));
    EXPECT_FALSE(TapTray(Ingredient_HotDog_CheeseFries, Cooked));
    RunFor(2);
    ExpectSceneMatchesRecords();
}

// With the racks full, neither the list of dishes nor a tray starts one, and both say why, long
// enough to be read: the tray had asked for a dish to be chosen, which would be refused in turn.
// Once an order waits for a dish, they say to make that one, which is taken.
TEST_F(CookingTest, FullRacksSayWhyNoDishCanBeStarted) {
    WorkOn(Menu::HotDog_Classic);
    while (station->HasSpaceToStoreCompletedMenu(Menu::HotDog_Classic)) {
        StockPrepared(Menu::HotDog_Classic);
        Assemble(Menu::HotDog_Classic);
    }
    const std::string full = Localized("MessageNoStorageSpaceFormat",
                                       KQLocaleHandler::NameOf(MenuKindOf(Menu::HotDog_Classic)));
    const auto* picker = GetScenes().Find<KQPfUIChooseMenuToCook>();
    ASSERT_TRUE(picker);
    ExpectRefusal(
        [&] {
            picker->OnButtonClickMenuToCook(Menu::HotDog_Classic);
            return WrapperOnDesk() != nullptr;
        },
        full);
    RunFor(2.8f);
    EXPECT_TRUE(IsOnScreen(full)) << "read in passing";

    RunFor(3);
    StockPrepared(Menu::HotDog_Classic);
    ExpectRefusal([&] { return TapTray(kBun); }, full);
    const std::string kind = KQLocaleHandler::NameOf(MenuKindOf(Menu::HotDog_Classic));
    EXPECT_FALSE(IsOnScreen(Localized("MessageTapFoodWrapperFirstFormat", kind)));

    truck->DoorOrderWindow_Open(false);
    Records().CustomerWaitingMenu().AddCustomerWaitingMenu(
        MenuServeTable_Front, 1, 1, KQCustomerType::Customer1, 1, 0, 0, truck->FoodTruckType(),
        {Menu::HotDog_Cheese}, true);
    const std::string forTheOrder = Localized("MessageNoStorageSpaceButForOrdersFormat", kind);
    for (const auto& tap : std::vector<std::function<bool()>>{[&] {
                                                                  picker->OnButtonClickMenuToCook(
                                                                      Menu::HotDog_Classic);
                                                                  return WrapperOnDesk() != nullptr;
                                                              },
                                                              [&] { return TapTray(kBun); }}) {
        RunFor(5);
        ExpectRefusal(tap, forTheOrder);
    }
    picker->OnButtonClickMenuToCook(Menu::HotDog_Cheese);
    EXPECT_TRUE(WrapperOnDesk());
}

TEST_F(CookingTest, ASideThatIsServedWhileItIsMadeComesBackWhole) {
    WorkOn(Menu::HotDogSide_CornDog);
    MakeSide();
    station->CompletedMenuStorage_GetStorageOf(0)->TryToPopupMenuItem(0, nullptr)->DestroySelf();
    RunFor(2);
    const auto* reused =
        Pool().PopupMenu<KQPfMenuObjectBase>(Menu::HotDogSide_CornDog, true, nullptr);
    EXPECT_TRUE(reused->MenuVisial_IsComplete());
    EXPECT_EQ(reused->GetNode().GetAllInChildren<KQPfCookableObjectBase>().size(), 1u);
}

TEST_F(CookingTest, ThePickerAndTheHandLeadThroughTheFirstHotDog) {
    WorkOn(Menu::HotDog_Classic);
    StockPrepared(Menu::HotDog_Classic);
    const auto* picker = GetScenes().Find<KQPfUIChooseMenuToCook>();
    ASSERT_TRUE(picker);
    picker->OnButtonClickMenuToCook(Menu::HotDog_Classic);
    EXPECT_TRUE(GetScenes().Find<KQPfUICookingMenuRecipe>());
    EXPECT_TRUE(GetScenes().Find<KQPfUITutorialTap>());

    ASSERT_TRUE(Add(kBun));
    GetScenes().Find<KQPfUIMenuInMachine>()->OnButtonRefreshMakingMenu();
    EXPECT_EQ(OnTray(kBun), 1);
    TapRecipe(Menu::HotDog_Classic);
    RunFor(2);
    EXPECT_TRUE(GetScenes().Find<KQPfUIChooseMenuToCook>());
    EXPECT_FALSE(GetScenes().Find<KQPfUICookingMenuRecipe>());
    station->Unoccupy(player.Get());
    EXPECT_FALSE(GetScenes().Find<KQPfUIChooseMenuToCook>());
}

TEST_F(CookingTest, TheMenuPanelComesInWithTheButtonsThatTheStationSets) {
    WorkOn(Menu::HotDog_Classic);
    StockPrepared(Menu::HotDog_Classic);
    GetScenes().Find<KQPfUIChooseMenuToCook>()->OnButtonClickMenuToCook(Menu::HotDog_Classic);
    RunFor(1);
    const auto* panel = GetScenes().Find<KQPfUIMenuInMachine>();
    ASSERT_TRUE(panel && panel->IsShowing());
    EXPECT_TRUE(panel->_btnClearSelectedMenu->GetEnabled());
    EXPECT_FALSE(panel->_btnRefreshMakingMenu->GetEnabled());
    ASSERT_TRUE(Add(kBun));
    EXPECT_TRUE(panel->_btnRefreshMakingMenu->GetEnabled());
}

TEST_F(CookingTest, TheGrillHandLeavesWithItsTask) {
    guidance::Skip(guidance::kAssembling);
    const int grillTask = Tables().TaskInfo.FindFirstTask(KQTask::Task_GrillIngredient);
    while (Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex() < grillTask)
        Archives().PlayerTask().Play_SetCurrentTaskComplete(false);
    WorkOn(Menu::HotDog_Classic);
    Stock(kSausage, 3);
    const auto revisit = [&] {
        station->Unoccupy(player.Get());
        station->Occupy(player.Get());
        RunFrames(1);
        return GetScenes().Find<KQPfUITutorialTap>() != nullptr;
    };
    EXPECT_TRUE(revisit()) << "while the task asks for a sausage on the grill";
    ASSERT_TRUE(TapTray(kSausage));
    EXPECT_TRUE(revisit()) << "the task is still open";

    Archives().PlayerTask().Play_SetCurrentTaskComplete(false);
    EXPECT_FALSE(revisit()) << "the raw tray still has its hand after the grilling task";
}

TEST_F(CookingTest, AVideoFillsAnEmptyTrayFromTheSecondDayOn) {
    WorkOn(Menu::HotDogSide_CornDog);
    Stock(Ingredient_HotDog_CheeseFries, 1);
    EXPECT_FALSE(GetScenes().Find<KQPfUIFillTrayByRV>());
    Archives().DayAndNight().SetCurrentDay(2, true);
    Archives().Items().SetVideoTicket(2);
    const auto watchVideo = [&] {
        station->TryToShowUIFillTrayByRV();
        const auto* offer = GetScenes().Find<KQPfUIFillTrayByRV>();
        ASSERT_TRUE(offer);
        offer->OnButtonFillTrayByRV();
    };

    // Without its truck's list of stations, the ingredient cannot be made.
    const auto stations = std::exchange(truck->_cookingStations, {});
    watchVideo();
    truck->_cookingStations = stations;
    EXPECT_EQ(OnTray(kCornDog), 0);

    watchVideo();
    EXPECT_EQ(OnTray(kCornDog), 8);
    EXPECT_FALSE(GetScenes().Find<KQPfUIFillTrayByRV>());
    ExpectSceneMatchesRecords();
}

TEST_F(CookingTest, NoRunOfTapsLosesOrMakesStock) {
    int served = 0;
    for (const KQMenuType kind :
         {Menu::HotDog_Classic, Menu::Taco_Classic, Menu::Burger_Classic, Menu::TacoSide_Nachos}) {
        Relaunch();
        WorkOn(kind);
        const auto trays = station->GetNode().GetAllInChildren<KQPfPrepTrayBase>();
        for (const KQPfPrepTrayBase* tray : station->PrepTray_FindAllForCookingStatus(Raw))
            Stock(tray->StockType(), 8);
        // Orders of one and of two, which the serve table takes while it has room.
        std::vector<uint64_t> orders;
        for (uint64_t id = 1; CountOf(orders) < 8; ++id) {
            if (Records().CustomerWaitingMenu().GetCustomerWaitingMenuOf(
                    KQType::MenuServeTable_Front, id))
                continue;
            Records().CustomerWaitingMenu().AddCustomerWaitingMenu(
                KQType::MenuServeTable_Front, id, id, KQCustomerType::Customer1, 5, 0, 0,
                truck->FoodTruckType(), std::vector(1 + id % 2, kind), true);
            orders.push_back(id);
        }
        const auto serveNext = [&] {
            MenuCounts menus;
            menus[kind] = 1 + int(orders.front() % 2);
            if (ServeOrder(*truck->_menuServeTableFront, orders.front(), menus,
                           KQWorkedBy::ByStaff))
                orders.erase(orders.begin());
        };
        const auto stocked = AllUnits();
        const auto tapFor = [&](const KQPfPrepTrayBase& tray) {
            station->Simulate_TapObject(PreparationTray, tray.AcceptableCookingStatus(),
                                        tray.StockType());
        };
        for (int step = 0; step < 400; ++step) {
            const int action = Rng().Range(0, 13);
            if (action < 5) {
                tapFor(*trays[Rng().Range(0, CountOf(trays))]);
            } else if (action < 8) {
                TapPart(station->Grill_GetGrill(Rng().Range(0, station->Grill_GetGrillCount())));
            } else if (action < 10) {
                station->Simulate_TapMenuToChoose(kind);
                for (const auto& unit : Tables().MenuInfo.Util_GetIngredientsFor(kind))
                    tapFor(*station->PrepTray_Find(unit.CookingStatus, unit.IngredientType));
            } else if (action < 11) {
                station->RollbackWorkingItemsInMachine(true, true);
            } else if (action < 12) {
                station->Unoccupy(player.Get());
                station->Occupy(player.Get());
            } else if (!orders.empty()) {
                serveNext();
            }
            RunFor(Rng().Range(0.0f, 0.8f));
            ASSERT_EQ(AllUnits(), stocked);
        }
        RunFor(2);
        EXPECT_GT(Finished(kind) + 8 - CountOf(orders), 0) << EnumName(kind);
        served += 8 - CountOf(orders);
        ExpectSceneMatchesRecords();
    }
    EXPECT_GT(served, 0);
}

// The player's own touches, with their refusals, the panel's two buttons and the game killed at
// any moment, also while a finished menu is on its way to the rack.
TEST_F(CookingTest, NoRunOfThePlayersTouchesLosesOrMakesStock) {
    int finished = 0;
    for (const KQMenuType kind : {Menu::HotDog_Cheese, Menu::Taco_Classic, Menu::Burger_Classic}) {
        SCOPED_TRACE(EnumName(kind));
        Relaunch();
        WorkOn(kind);
        for (const KQPfPrepTrayBase* tray : station->PrepTray_FindAllForCookingStatus(Raw))
            if (tray->FeedsGrill())
                Stock(tray->StockType(), 6);
        StockAllPrepared(3);
        const auto stocked = AllUnits();
        std::vector<std::pair<KQType, KQCookingStatus>> trays;
        for (const auto* tray : station->GetNode().GetAllInChildren<KQPfPrepTrayBase>())
            trays.emplace_back(tray->StockType(), tray->AcceptableCookingStatus());
        for (int step = 0; step < 300; ++step) {
            const int action = Rng().Range(0, 15);
            if (action < 6) {
                const auto [ingredient, status] = trays[Rng().Range(0, CountOf(trays))];
                TapTray(ingredient, status);
            } else if (action < 7) {
                TapPart(&Grill());
            } else if (action < 9) {
                if (auto* picker = GetScenes().Find<KQPfUIChooseMenuToCook>())
                    picker->OnButtonClickMenuToCook(kind);
            } else if (action < 10) {
                if (WrapperOnDesk())
                    TapPart(WrapperOnDesk());
            } else if (action < 11) {
                if (auto* panel = GetScenes().Find<KQPfUIMenuInMachine>())
                    panel->OnButtonClearSelectedMenu();
            } else if (action < 12) {
                if (auto* panel = GetScenes().Find<KQPfUIMenuInMachine>())
                    panel->OnButtonRefreshMakingMenu();
            } else if (action < 13) {
                station->Unoccupy(player.Get());
                station->Occupy(player.Get());
            } else if (action < 14) {
                Relaunch();
                WorkOn(kind);
            } else {
                for (const auto& unit : Tables().MenuInfo.Util_GetIngredientsFor(kind))
                    TapTray(unit.IngredientType, unit.CookingStatus);
            }
            RunFor(Rng().Range(0.0f, 0.9f));
            ASSERT_EQ(AllUnits(), stocked) << "step " << step << " action " << action;
        }
        RunFor(2);
        finished += Finished(kind);
        ExpectSceneMatchesRecords();
    }
    EXPECT_GT(finished, 0);
}

}  // namespace
