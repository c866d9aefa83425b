/*
 * Registers gallery exhibits of the stock-up page, the bank and the dialogs for buying and
 * borrowing. The plain ones show the game's state with little or no change, and those named Late
 * call Prosper first to show a rich, grown business. State is written before ShowGarageOn loads
 * the garage. Scrolling and dialogs run as its last step, when the phone is already open.
 */
#include "content/screens/garage/garage_exhibit.h"
#include "content/screens/kit/shown.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/dialogs/garage/loan.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/tables/static_data.h"

namespace {

using namespace garage_exhibit;
using enum KQTabMenuItemType;

constexpr auto kHotDog = KQFoodTruckType::FoodTruck_HotDog1;

/// After many days: three trucks with every recipe, a larger storage and plenty of money.
void Prosper() {
    Archives().Items().SetMoney(12480.5f);
    Archives().Items().SetEnergy(860);
    Archives().Status().BusinessLevel_SetCurrentLevel(24, false);
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    owned.AddRetainedBranch(KQCityType::City2, false);
    // The level goes to the current branch; City2, added just above, keeps the level it starts
    // with.
    Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(3, false);
    // Counts from 1 and so leaves site 0 untouched: Taco1 goes to site 1 and Burger1 to site 2.
    int site = 1;
    for (const KQFoodTruckType truck :
         {KQFoodTruckType::FoodTruck_Taco1, KQFoodTruckType::FoodTruck_Burger1}) {
        owned.AddRetainedFoodTruckType(truck, false);
        ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
        records.Util_TryToProvideInitialMachineAndStorage(false);
        records.Util_TryToOpenDefaultFacility(false);
        owned.AssignFoodTruck(KQCityType::City1, site++, truck, false);
    }
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes())
        Archives().FoodTruckMenuPrice().AcquireMenu(menu, false);
    // Only the hot dog truck gets the larger storage; the other two keep what they were first
    // provided with.
    Archives().FoodTruckDataOf(kHotDog)->IngredientsStorage().SetIngredientStorageLevel(
        KQType::IngredientsStorage, 4, false);
}

/// Down to where the second truck's ingredients begin.
void ScrollToTheSecondTruck() {
    auto* page = GetScenes().Find<KQPfUIGarageMenuAppPageStockUp>();
    const auto& items = page->AllListItems();
    // The search starts at the second item to pass over the first truck's own heading, so the list
    // must hold at least one item.
    const auto second = std::find_if(items.begin() + 1, items.end(),
                                     [](const auto& item) { return item.IsSeparator; });
    // Stops one item early, so that the last ingredient of the first truck still shows above the
    // heading. With the second heading at index 9 the list moves to 8; with no second heading it
    // moves to the last item.
    page->_listIngredients->MovePanelToItemIndex(int(second - items.begin()) - 1, 0);
}

template <class T>
T& Pop(PoolId id) {
    return kit::PopToShow<T>(id);
}

// Serves the truck and branch dialogs alike: the generic callback accepts whatever type each of
// them passes to it, and ignores it.
template <class Dialog>
void ShowPurchases(PoolId id) {
    ShowGarageOn(Garage_Main_StockUp, None,
                 [id] { Pop<Dialog>(id).ShowDialogBox(false, {Owner::Forever(), [](auto&) {}}); });
}

const ContentModule kExhibits([](Resources& resources) {
    AddGarageExhibit(resources, "GarageStock/StockUp", [] {
        // Set explicitly, so that the exhibit doesn't depend on the option's stored value.
        Archives().Option().SetFillAllTruckAtOnce(false);
        ShowGarageOn(Garage_Main_StockUp);
    });
    AddGarageExhibit(resources, "GarageStock/StockUpLate", [] {
        Prosper();
        ShowGarageOn(Garage_Main_StockUp, None, ScrollToTheSecondTruck);
    });
    AddGarageExhibit(resources, "GarageStock/StockUpShort", [] {
        // So little money that the page can show costs the player can't meet.
        Archives().Items().SetMoney(12);
        ShowGarageOn(Garage_Main_StockUp);
    });
    AddGarageExhibit(resources, "GarageStock/Bank", [] { ShowGarageOn(Garage_Main_Bank); });
    AddGarageExhibit(resources, "GarageStock/Loan", [] {
        // Doesn't go through ShowPurchases, because this dialog takes two figures as well and its
        // callback gets two flags.
        ShowGarageOn(Garage_Main_StockUp, None, [] {
            Pop<KQPfUIDialogLoanFromBank>(PoolId::KQPfUIDialogLoanFromBank)
                .ShowDialogBox(57.5f, 12, false, {Owner::Forever(), [](bool, bool) {}});
        });
    });
    AddGarageExhibit(resources, "GarageStock/BuyTruck",
                     [] { ShowPurchases<KQPfUIDialogBuyTruck>(PoolId::KQPfUIDialogBuyTruck); });
    AddGarageExhibit(resources, "GarageStock/BuyTruckLate", [] {
        // Has to come before ShowPurchases, which starts loading the garage at once.
        Prosper();
        ShowPurchases<KQPfUIDialogBuyTruck>(PoolId::KQPfUIDialogBuyTruck);
    });
    AddGarageExhibit(resources, "GarageStock/BuyBranch",
                     [] { ShowPurchases<KQPfUIDialogBuyBranch>(PoolId::KQPfUIDialogBuyBranch); });
    AddGarageExhibit(resources, "GarageStock/BuyBranchLate", [] {
        Prosper();
        ShowPurchases<KQPfUIDialogBuyBranch>(PoolId::KQPfUIDialogBuyBranch);
    });
});

}  // namespace
