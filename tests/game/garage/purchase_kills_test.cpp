/*
 * Runs the garage's purchases through PurchaseKills, which checks that one cut short leaves either
 * the whole purchase or none of it in the records. The constructor sets up a player who can afford
 * and has unlocked what is bought, then keeps those records as the common start. Most purchases
 * are made by opening the dialog or page and tapping its button, and two by calling the upgrade
 * function directly. Each opens what it needs by itself, so none depends on another having run.
 */
#include "tests/support/purchase_kills.h"
#include "engine/ui/controls/list_view.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/define.h"
#include "game/core/object_pool.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/tables/static_data.h"
#include "game/ui/phone/upgrades.h"
#include "tests/support/garage_app_test.h"

#include <gtest/gtest.h>

namespace {

using Tab = KQTabMenuItemType;
constexpr auto kTruck = KQFoodTruckType::FoodTruck_HotDog1;
constexpr auto kTaco = KQFoodTruckType::FoodTruck_Taco1;
constexpr auto kFryer = KQType::HotDogFryerMachine_Fryer_1;

/// The garage's purchases, each killed after each of its writes.
class PurchaseKillTest : public PurchaseKills<GarageAppTest> {
protected:
    struct Purchase {
        const char* name;
        void (PurchaseKillTest::*buy)();
    };

    // KeepTheStart comes last, so that the money and levels written above it belong to the start.
    // Money needs its own Save, while the other setters are told to save by their last argument.
    PurchaseKillTest() {
        Archives().Items().SetMoney(100'000);
        Archives().Items().Save();
        Archives().Status().BusinessLevel_SetCurrentLevel(20, true);
        // Level 2 makes room for a second truck, without which buying one is refused.
        Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(2, true);
        Archives().FoodTruckDataOf(kTruck)->GlobalData().SetFoodTruckUpgradeLevel(2, true);
        RunFrames();
        KeepTheStart();
    }

    void OpenTruckUpgrades() {
        Open(garage_app::AddTruckTab, Tab::Garage_Main_TruckManagement,
             Tab::Garage_Main_TruckManagement_Upgrade);
        // The selection goes down to the current page alone, so the truck is chosen after the
        // upgrade tab has been opened.
        app->OnCurrentFoodTruckChanged(kTruck);
        Settle();
    }
    KQPfUIGarageMenuAppPageTruck_Upgrade& Upgrades() {
        return PageOf<KQPfUIGarageMenuAppPageTruck_Upgrade>(
            Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_Upgrade);
    }
    // Finds a facility's row by scrolling to its place in the item list and then searching the
    // rows shown. The frames in between let the list fill the rows in view. A facility without a
    // row throws, which fails the test instead of tapping something else.
    template <class Row>
    Row& RowOf(KQType facility) {
        const auto& items = Upgrades().AllItems();
        const int index = int(std::ranges::find(items, facility) - items.begin());
        Upgrades()._listScrollViewUpgradeMachine->MovePanelToItemIndex(std::max(index, 0), 0);
        RunFrames();
        for (Row* row : Shown<Row>())
            if (row->IngredientType() == facility)
                return *row;
        throw std::runtime_error("no row");
    }

    // Dialog and Row are named by the caller, while the type is deduced as a truck or a branch.
    template <class Dialog, class Row>
    Row& BuyRow(PoolId id, auto type) {
        auto& dialog = *Pool().PopupObject<Dialog>(id);
        dialog.ShowDialogBox(false, {Owner::Forever(), [](auto&) {}});
        RunFrames();
        // Rows that are hidden, by themselves or through a parent, are passed over. The lambda
        // lets if constexpr stand inside a condition, so each kind of row is compiled with just
        // the getter it has.
        for (Row* row : GetScenes().FindAll<Row>())
            if (row->GetNode().IsActiveInHierarchy() && ([&] {
                    if constexpr (std::is_same_v<Row, KQPfUIDialogBuyTruckItem>)
                        return row->FoodTruckType() == type;
                    else
                        return row->BranchType() == type;
                })())
                return *row;
        throw std::runtime_error("no row");
    }

public:
    // The purchases are public because the test's class derives from this one, and C++ doesn't let
    // a derived class form &PurchaseKillTest::BuyTruck from a protected member.
    void BuyTruck() {
        TapOn(BuyRow<KQPfUIDialogBuyTruck, KQPfUIDialogBuyTruckItem>(PoolId::KQPfUIDialogBuyTruck,
                                                                     kTaco)
                  ._btnPurchase);
    }
    void BuyBranch() {
        TapOn(BuyRow<KQPfUIDialogBuyBranch, KQPfUIDialogBuyBranchItem>(
                  PoolId::KQPfUIDialogBuyBranch, KQCityType::City2)
                  ._btnPurchase);
    }
    void BuySite() { TryToUpgradeBranch(KQCityType::City1); }
    void BuyWorkSpeed() { TryToUpgradeWorkSpeed(AllMembers<KQWorkSpeedType>().back()); }
    void BuyTruckLevel() {
        OpenTruckUpgrades();
        TapOn(Upgrades()._btnUpgradeTruck);
    }
    void BuyFacility() {
        OpenTruckUpgrades();
        TapOn(RowOf<KQPfUIGarageTruckCookingMachineItem>(kFryer)._btnPurchase);
    }
    void BuyStorageLevel() {
        OpenTruckUpgrades();
        // The storage row stands at the top of the same list as the machines, so the list is
        // brought back to its first item before the row is looked up.
        Upgrades()._listScrollViewUpgradeMachine->MovePanelToItemIndex(0, 0);
        RunFrames();
        TapOn(The<KQPfUIGarageTruckIngredientStorageItem>()._btnUpgrade);
    }
    void BuyRestock() {
        Open(garage_app::AddStockUpTab, Tab::Garage_Main_StockUp);
        app->OnCurrentFoodTruckChanged(kTruck);
        Settle();
        TapOn(
            PageOf<KQPfUIGarageMenuAppPageStockUp>(Tab::Garage_Main_StockUp)._btnRestockFoodTruck);
    }
};

TEST_F(PurchaseKillTest, AKilledPurchaseIsWholeOrNotMade) {
    const Purchase purchases[] = {
        {"a truck", &PurchaseKillTest::BuyTruck},
        {"a branch", &PurchaseKillTest::BuyBranch},
        {"a site", &PurchaseKillTest::BuySite},
        {"a work speed", &PurchaseKillTest::BuyWorkSpeed},
        {"a truck level", &PurchaseKillTest::BuyTruckLevel},
        {"a facility", &PurchaseKillTest::BuyFacility},
        {"a storage level", &PurchaseKillTest::BuyStorageLevel},
        {"a restock", &PurchaseKillTest::BuyRestock},
    };
    // The callable may be run many times for one purchase, so it has to work from the kept start
    // on each run.
    for (const auto& [name, buy] : purchases)
        ExpectWholeOrNotMade(name, [&] { (this->*buy)(); });
}

}  // namespace
