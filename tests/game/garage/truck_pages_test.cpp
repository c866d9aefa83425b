#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/slider.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/garage/pages/truck_crew.h"
#include "game/garage/pages/truck_license.h"
#include "game/garage/pages/truck_menu_price.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/tab_menu_item.h"
#include "game/ui/kit/utilities.h"
#include "game/ui/phone/staff_assignment.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/support/garage_app_test.h"

namespace {

using enum KQTabMenuItemType;
using MachineRow = KQPfUIGarageTruckCookingMachineItem;
using StorageRow = KQPfUIGarageTruckIngredientStorageItem;
using PriceCard = KQPfUIOrderAppPageManageMenuPriceItem;

constexpr KQFoodTruckType kFirstTruck = KQFoodTruckType::FoodTruck_HotDog1;
constexpr KQType kFryer = KQType::HotDogFryerMachine_Fryer_1;
constexpr KQType kSecondStation = KQType::HotDogMachine_HotDogMachine_2;
constexpr KQType kMainRack = KQType::StorageRackMain_HotDog;
constexpr KQType kStorage = KQType::IngredientsStorage;

class TruckPagesTest : public GarageAppTest {
protected:
    void OpenTrucks(Tab subTab, KQFoodTruckType truck = kFirstTruck) {
        Open(garage_app::AddTruckTab, Garage_Main_TruckManagement, subTab);
        app->OnCurrentFoodTruckChanged(truck);
        Settle();
    }
    static ArchiveFoodTruckWrapper& Records() { return *Archives().FoodTruckDataOf(kFirstTruck); }
    static int TruckLevel() { return Records().GlobalData().GetFoodTruckUpgradeLevel(); }
    static int StorageLevel() {
        return Records().IngredientsStorage().GetIngredientStorageLevel(kStorage);
    }

    KQPfUIGarageMenuAppPageTruck_Upgrade& Upgrades() {
        return PageOf<KQPfUIGarageMenuAppPageTruck_Upgrade>(Garage_Main_TruckManagement,
                                                            Garage_Main_TruckManagement_Upgrade);
    }
    /// Scrolls the row of that facility into view.
    MachineRow& RowOf(KQType facility) {
        const auto& items = Upgrades().AllItems();
        const int index = int(std::ranges::find(items, facility) - items.begin());
        Upgrades()._listScrollViewUpgradeMachine->MovePanelToItemIndex(index, 0);
        RunFrames();
        for (MachineRow* row : Shown<MachineRow>())
            if (row->IngredientType() == facility)
                return *row;
        throw std::runtime_error("no row");
    }
    StorageRow& StorageInView() {
        Upgrades()._listScrollViewUpgradeMachine->MovePanelToItemIndex(0, 0);
        RunFrames();
        return The<StorageRow>();
    }
    static int CrewLightsOn(KQPfUIGarageMenuAppPageTruck_Upgrade& page) {
        return int(std::ranges::count_if(page._possibleStaffSpace,
                                         [](const auto& light) { return light->IsOn(); }));
    }
    static bool Showing(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }

    /// The only tap hand, which should lie on `target`.
    static bool HandPointsAt(const Node& target) {
        const auto hands = Shown<KQPfUITutorialTap>();
        return hands.size() == 1 && FingertipIsOn(hands[0]->_moveObject->Position(), target);
    }
};

TEST_F(TruckPagesTest, ATruckLevelPaidWithAllTheMoneyUnlocksItsMachinesAndCrewPlaces) {
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    auto& page = Upgrades();
    const float price = Tables().FoodTruck.PriceForUpgrade(kFirstTruck, 2);
    Archives().Items().SetMoney(price);
    EXPECT_EQ(page._btnUpgradeTruck->MainTitle(), fmt::format("${}", price));
    EXPECT_EQ(CrewLightsOn(page), Tables().FoodTruck.GetMaxCrewCountFor(kFirstTruck, 1));
    MachineRow& station = RowOf(kSecondStation);
    EXPECT_TRUE(Showing(station._rootLocked));
    EXPECT_EQ(station._textUnlockAt->Text(),
              fmt::format("{}: <#ff0000>{}</color>", Localized(terms::TextUNLOCK),
                          Localized(terms::TextFoodTruckLevelFormat, 2)));

    TapOn(page._btnUpgradeTruck);
    EXPECT_EQ(TruckLevel(), 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(CrewLightsOn(page), Tables().FoodTruck.GetMaxCrewCountFor(kFirstTruck, 2));
    EXPECT_TRUE(Showing(RowOf(kSecondStation)._rootUnlock_NotAcquired));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"FoodTruckUpgraded FoodTruck_HotDog1"});
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::GarageTask_UpgradeFoodTruck);
    EXPECT_EQ(recorder->tasks[0].second.number, 2);

    Relaunch();
    EXPECT_EQ(TruckLevel(), 2);
}

TEST_F(TruckPagesTest, TooLittleMoneyIsToldAndBuysNothing) {
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    Archives().Items().SetMoney(Tables().FoodTruck.Facility_PriceOf(kFirstTruck, kFryer) - 0.01f);
    const float money = Money();
    TapOn(RowOf(kFryer)._btnPurchase);
    Archives().Items().SetMoney(Tables().FoodTruck.IngredientStorage_GetUpgradePrice(2) - 0.01f);
    TapOn(StorageInView()._btnUpgrade);
    Archives().Items().SetMoney(money);
    TapOn(Upgrades()._btnUpgradeTruck);

    EXPECT_EQ(recorder->calls, std::vector<std::string>(3, "NotEnoughMoney"));
    EXPECT_TRUE(recorder->tasks.empty());
    EXPECT_FALSE(Records().StockMachine().IsMachinePurchased(kFryer));
    EXPECT_EQ(StorageLevel(), 1);
    EXPECT_EQ(TruckLevel(), 1);
    EXPECT_EQ(Money(), money);
}

TEST_F(TruckPagesTest, AMachineAndARackAreBoughtOnceAndAStorageGrowsToItsTop) {
    Records().GlobalData().SetFoodTruckUpgradeLevel(2, false);
    Archives().Items().SetMoney(10000);
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    TapOn(RowOf(kFryer)._btnPurchase);
    MachineRow& rack = RowOf(kMainRack);
    TapOn(rack._btnPurchase);
    EXPECT_TRUE(Showing(rack._rootUnlock_Acquired));
    rack.OnButtonClickPurchase(rack);
    const float spent = Tables().FoodTruck.Facility_PriceOf(kFirstTruck, kFryer) +
                        Tables().FoodTruck.Facility_PriceOf(kFirstTruck, kMainRack);
    EXPECT_EQ(Money(), 10000 - spent) << "what is owned is not bought again";
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{
                                   "FacilityPurchased FoodTruck_HotDog1 HotDogFryerMachine_Fryer_1",
                                   "FacilityPurchased FoodTruck_HotDog1 StorageRackMain_HotDog"}));

    StorageRow& storage = StorageInView();
    const int top = Tables().FoodTruck.IngredientStorage_GetMaxUpgradeLevel();
    for (int level = 1; level < top; ++level)
        TapOn(storage._btnUpgrade);
    EXPECT_EQ(StorageLevel(), top);
    EXPECT_FALSE(storage._btnUpgrade->IsVisible());
    EXPECT_TRUE(Showing(storage._rootObjectOnMax));
    EXPECT_EQ(storage._textAddCountOnUpgrade->Text(), "+0");
    EXPECT_EQ(storage._progressBar->GetSecondValue(), storage._progressBar->GetValue());
    storage.OnButtonUpgradeClicked(storage);
    EXPECT_TRUE(Says(terms::TextReachedMaxLevel));
    EXPECT_EQ(recorder->tasks.back().first, KQTask::GarageTask_UpgradeIngredientStorage);
    EXPECT_EQ(recorder->tasks.back().second.number, top);

    Relaunch();
    EXPECT_TRUE(Records().StockMachine().IsMachinePurchased(kFryer));
    EXPECT_TRUE(Records().StorageRack().HasStorageRack(kMainRack));
}

// The phone is put away and taken out again with the page still open on it.
TEST_F(TruckPagesTest, TheUpgradePageRedrawsWhatChangedWhileThePhoneWasAway) {
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    auto& page = Upgrades();
    StorageRow& storage = The<StorageRow>();
    ASSERT_FALSE(Showing(storage._rootObjectOnMax));
    app->HidePage(0);
    Records().GlobalData().SetFoodTruckUpgradeLevel(2, false);
    Records().IngredientsStorage().SetIngredientStorageLevel(
        kStorage, Tables().FoodTruck.IngredientStorage_GetMaxUpgradeLevel(), false);
    app->ShowPage(0);
    RunFrames();
    EXPECT_EQ(page._textTruckLevel->Text(), "LV 2");
    EXPECT_EQ(CrewLightsOn(page), Tables().FoodTruck.GetMaxCrewCountFor(kFirstTruck, 2));
    EXPECT_TRUE(Showing(storage._rootObjectOnMax));
}

TEST_F(TruckPagesTest, TheTopTruckLevelShowsMaxAndSaysSo) {
    Records().GlobalData().SetFoodTruckUpgradeLevel(
        Tables().FoodTruck.GetMaxFoodTruckUpgradeLevel(), false);
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    auto& page = Upgrades();
    EXPECT_TRUE(Showing(page._rootUpgradeTruckMax));
    EXPECT_FALSE(Showing(page._rootUpgradeTruckNotMax));
    page._btnUpgradeTruck->OnButtonClicked(*page._btnUpgradeTruck);
    EXPECT_TRUE(Says(terms::TextReachedMaxLevel));
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(TruckPagesTest, UpgradeTasksPointAtWhatDoesThem) {
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    auto& page = Upgrades();
    page.TryToShowCurrentTaskTutorial(
        {.TaskType = KQTask::GarageTask_InstallFacilityInTruck, .TargetInteractableType = kFryer});
    Settle();
    EXPECT_TRUE(HandPointsAt(RowOf(kFryer)._btnPurchase->GetCenterPoint()));
    page.TryToShowCurrentTaskTutorial({.TaskType = KQTask::GarageTask_UpgradeFoodTruck});
    Settle();
    EXPECT_TRUE(HandPointsAt(page._btnUpgradeTruck->GetCenterPoint()));
    app->SetActiveTabMenu(Garage_Main_TruckManagement, Garage_Main_TruckManagement_AssignCrew);
    Settle();
    EXPECT_TRUE(Shown<KQPfUITutorialTap>().empty()) << "a hidden page takes its hint away";
}

TEST_F(TruckPagesTest, ATruckThatIsNotOwnedIsNotShown) {
    OpenTrucks(Garage_Main_TruckManagement_Upgrade);
    app->OnCurrentFoodTruckChanged(KQFoodTruckType::FoodTruck_Taco1);
    Settle();
    EXPECT_EQ(Upgrades().CurrentFoodTruck(), kFirstTruck);
    EXPECT_EQ(Upgrades()._textTruckName->Text(), KQLocaleHandler::NameOfFoodTruck(kFirstTruck));
}

TEST_F(TruckPagesTest, RecipesOfAHigherStoreLevelComeLastByThatLevel) {
    KQStaticDataMenuInfo& table = KQStaticData::Instance()->MenuInfo;
    for (auto& menu : table._menus) {
        if (menu.MenuType == KQMenuType::HotDog_Cheese)
            menu.UnlockStoreLevel = 5;
        if (menu.MenuType == KQMenuType::HotDogSide_CornDog)
            menu.UnlockStoreLevel = 4;
        if (menu.MenuType == KQMenuType::HotDog_PickleCheese)
            menu.UnlockStoreLevel = 2;
    }
    table.InitializeData();
    Archives().Status().BusinessLevel_SetCurrentLevel(3, false);

    std::vector<KQMenuType> expected = GetAllMenuTypesFor(KQFoodTruckKind::FoodTruck_HotDog);
    std::erase(expected, KQMenuType::HotDog_Cheese);
    std::erase(expected, KQMenuType::HotDogSide_CornDog);
    std::ranges::sort(expected);
    expected.push_back(KQMenuType::HotDogSide_CornDog);
    expected.push_back(KQMenuType::HotDog_Cheese);
    EXPECT_EQ(
        KQPfUIGarageMenuAppPageTruck_License::_GetAllMenuTypes(KQFoodTruckKind::FoodTruck_HotDog),
        expected);

    OpenTrucks(Garage_Main_TruckManagement_License);
    auto& page = PageOf<KQPfUIGarageMenuAppPageTruck_License>(Garage_Main_TruckManagement,
                                                              Garage_Main_TruckManagement_License);
    EXPECT_EQ(page.Recipes(), expected);
    const auto& first = The<KQPfUIManagingAppLicenseItemListItem>();
    EXPECT_EQ(first.RecipeType(), expected.front());
    EXPECT_TRUE(Showing(first._rootAcquired));
    EXPECT_EQ(page._listScrollView->Count(), int(expected.size() + 1) / 2) << "two cards a row";
}

TEST_F(TruckPagesTest, AHigherPriceCostsEnergyOnceAndIsRefusedWithoutIt) {
    OpenTrucks(Garage_Main_TruckManagement_MenuPrice);
    PriceCard& card = The<PriceCard>();
    const KQMenuType menu = card.RecipeType();
    card._sliderPrice->SetValue(0.6f);
    const int cost = card.CurrentEnergyPrice();
    const float price = card.CurrentPrice();
    ASSERT_GT(cost, 0);
    Archives().Items().SetEnergy(cost - 1);
    TapOn(card._btnConfirm);
    EXPECT_FALSE(Archives().FoodTruckMenuPrice().IsPriceSet(menu));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"NotEnoughEnergy"});

    Archives().Items().SetEnergy(cost);
    TapOn(card._btnConfirm);
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(card.CurrentEnergyPrice(), 0);
    TapOn(card._btnConfirm);
    EXPECT_EQ(recorder->calls.back(), fmt::format("MenuPriceChanged {} {}", EnumName(menu), price));
    ASSERT_EQ(recorder->tasks.size(), 2u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::Task_SetPriceOfMenuInApp);
    EXPECT_EQ(recorder->tasks[0].second.recipe, menu);

    Relaunch();
    EXPECT_FLOAT_EQ(Archives().FoodTruckMenuPrice().GetPriceOf(menu), price);
}

TEST_F(TruckPagesTest, APriceTaskShowsHowToDragAndThenWhereToConfirm) {
    OpenTrucks(Garage_Main_TruckManagement_MenuPrice);
    auto& page = PageOf<KQPfUIGarageMenuAppPageTruck_MenuPrice>(
        Garage_Main_TruckManagement, Garage_Main_TruckManagement_MenuPrice);
    const KQMenuType target = page.Recipes().at(1);
    page.TryToShowCurrentTaskTutorial(
        {.TaskType = KQTask::Task_SetPriceOfMenuInApp, .TargetRecipeType = target});
    Settle();
    ASSERT_EQ(Shown<KQPfUITutorialDrag>().size(), 1u);
    PriceCard& card = The<PriceCard>(1);
    ASSERT_EQ(card.RecipeType(), target);
    TapOn(card._sliderPrice);
    EXPECT_TRUE(Shown<KQPfUITutorialDrag>().empty());
    card._sliderPrice->SetValue(0.7f);  // as the finger drags on
    RunFrames();
    EXPECT_TRUE(HandPointsAt(card._btnConfirm->GetCenterPoint()));
    // Unlike the store's, the hand goes at any touch.
    TapOn(card._iconMenu);
    EXPECT_TRUE(Shown<KQPfUITutorialTap>().empty());
}

TEST_F(TruckPagesTest, TheStoresPriceTaskNeitherGuidesNorIsCountedOnTheGaragesCards) {
    OpenTrucks(Garage_Main_TruckManagement_MenuPrice);
    const KQMenuType recipe = The<PriceCard>().RecipeType();
    KQStaticData::Instance()->TaskInfo._tasks = {{.TaskType = KQTask::Task_SetPriceOfMenuInApp,
                                                  .TotalCount = 1,
                                                  .TargetRecipeType = recipe}};
    app->OnCurrentFoodTruckChanged(kFirstTruck);
    Settle();
    ASSERT_EQ(The<PriceCard>().RecipeType(), recipe);
    EXPECT_TRUE(Shown<KQPfUITutorialDrag>().empty());

    auto& page = PageOf<KQPfUIGarageMenuAppPageTruck_MenuPrice>(
        Garage_Main_TruckManagement, Garage_Main_TruckManagement_MenuPrice);
    page.TryToShowCurrentTaskTutorial(
        {.TaskType = KQTask::Task_SetPriceOfMenuInApp, .TargetRecipeType = recipe});
    Settle();
    TapOn(The<PriceCard>()._sliderPrice);
    The<PriceCard>()._sliderPrice->SetValue(0.7f);
    RunFrames();
    ASSERT_EQ(Shown<KQPfUITutorialTap>().size(), 1u);
    for (const TutorialID hint :
         {TutorialID::SetPriceDragSlider, TutorialID::SetPriceConfirmButton})
        EXPECT_EQ(Archives().Tutorial().GetTutorialShowCountForTutorialID(hint), 0);
}

class TruckCrewTest : public TruckPagesTest {
protected:
    static uint64_t HireIdle() {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, KQStaffType::FoodTruckCrew_1, false, true);
        return id;
    }
    static KQPfUIAssignFoodTruckCrew& Strip() { return The<KQPfUIAssignFoodTruckCrew>(); }
    static KQPfUIAssignFoodTruckCrewItem& SlotAt(int index) {
        return *Strip()._assignedStaffInfo[index].AssignedStaff;
    }
    static std::vector<uint64_t> Crew() {
        return Archives().Staff().FoodTruckCrew_GetAllStaffWorkingOn(kFirstTruck, false).Keys();
    }
};

TEST_F(TruckCrewTest, CrewAreAssignedUpToTheTrucksPlacesAndAnEmptiedSlotReleasesNobody) {
    std::vector<uint64_t> ids;
    for (int i = 0; i < 4; ++i)
        ids.push_back(HireIdle());
    OpenTrucks(Garage_Main_TruckManagement_AssignCrew);
    for (int i = 0; i < 3; ++i)
        TapOn(Strip()._btnPlus);
    EXPECT_EQ(Crew(), (std::vector{ids[0], ids[1], ids[2]}));
    EXPECT_FALSE(Strip()._btnPlus->GetEnabled());
    TapOn(The<StaffAssignmentPanel>()._listScrollView->ShownRow(0));
    EXPECT_TRUE(Says(terms::TextStaffAssignLimit));

    TapOn(&SlotAt(1));
    TapOn(Strip()._btnMinus);
    EXPECT_EQ(Crew(), std::vector{ids[0]});
    TapOn(&SlotAt(2));
    EXPECT_EQ(Crew(), std::vector{ids[0]});
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{
                  "CrewAssigned FoodTruck_HotDog1", "CrewAssigned FoodTruck_HotDog1",
                  "CrewAssigned FoodTruck_HotDog1", "CrewUnassigned FoodTruck_HotDog1",
                  "CrewUnassigned FoodTruck_HotDog1"}));
}

TEST_F(TruckCrewTest, PlusWithNobodyFreeHiresForTheTruck) {
    Archives().Items().SetEnergy(1000);
    OpenTrucks(Garage_Main_TruckManagement_AssignCrew);
    auto& page = PageOf<KQPfUIGarageMenuAppPageTruck_AssignCrew>(
        Garage_Main_TruckManagement, Garage_Main_TruckManagement_AssignCrew);
    page.TryToShowCurrentTaskTutorial(
        {.TaskType = KQTask::Task_HireStaff, .TargetStaffType = KQStaffType::FoodTruckCrew_1});
    Settle();
    EXPECT_TRUE(HandPointsAt(Strip().GetCenterPointForPlusButton()));

    TapOn(Strip()._btnPlus);
    TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    ASSERT_EQ(Crew().size(), 1u);
    EXPECT_TRUE(Showing(SlotAt(0)._rootAssigned));
    const KQStaffType hired = Archives().Staff().GetStaffTypeOf(Crew()[0]);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{fmt::format("StaffHired {} true false", EnumName(hired)),
                                        "CrewAssigned FoodTruck_HotDog1"}));
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::Task_HireStaff);
    EXPECT_EQ(recorder->tasks[0].second.staff, hired);
}

TEST_F(TruckCrewTest, AnOfferGoesWithItsPageAndAHireWithoutEnergyIsTold) {
    Archives().Items().SetEnergy(0);
    OpenTrucks(Garage_Main_TruckManagement_AssignCrew);
    TapOn(Strip()._btnPlus);
    ASSERT_EQ(Shown<KQPfUIQueryHireStaff>().size(), 1u);
    app->SetActiveTabMenu(Garage_Main_TruckManagement, Garage_Main_TruckManagement_Upgrade);
    Settle();
    EXPECT_TRUE(Shown<KQPfUIQueryHireStaff>().empty());
    EXPECT_TRUE(recorder->calls.empty());

    app->SetActiveTabMenu(Garage_Main_TruckManagement, Garage_Main_TruckManagement_AssignCrew);
    Settle();
    TapOn(Strip()._btnPlus);
    TapOn(The<KQPfUIManagingAppStaffItem>()._btnHirePermanantly);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"NotEnoughEnergy"});
    EXPECT_TRUE(Crew().empty());
}

}  // namespace
