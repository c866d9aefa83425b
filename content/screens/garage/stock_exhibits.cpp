#include "content/screens/garage/garage_app.h"
#include "content/templates/effects/staging.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/dialogs/garage/loan.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/tables/static_data.h"

namespace {

using namespace staging;
using enum KQTabMenuItemType;
constexpr auto kHotDog = KQFoodTruckType::FoodTruck_HotDog1;

constexpr std::string_view kGarage = "Garage/Truck";
constexpr float kSettled = 1.2f;

/// One main tab under a bare root, as the garage's phone holds it.
KQPfUIGarageAppPageBase& ShowTab(void (*addTab)(const phone::PageArea&), KQTabMenuItemType tab) {
    Node& root = Instantiate({"GaragePhone", [addTab](Node& node) {
                                  kit::AddCanvas(node, kit::order::kPhone);
                                  auto& page = node.AddChild("Root").Add<KQPfUIGarageAppPageBase>();
                                  Node& moving = phone::SetUpPage(page, Garage_Main);
                                  const kit::PhoneFrame frame =
                                      kit::AddPhone(moving, garage_app::kTone);
                                  addTab(phone::AddPageArea(page, frame.page, kit::at::Fill()));
                              }});
    auto& app = *root.GetInChildren<KQPfUIGarageAppPageBase>();
    app.ShowPage(0);
    app.SetActiveTabMenu(tab);
    return app;
}

void ShowStockUp(KQFoodTruckType truck) {
    ShowTab(garage_app::AddStockUpTab, Garage_Main_StockUp).OnCurrentFoodTruckChanged(truck);
}

/// After many days: three trucks, more recipes, a larger storage and plenty of money.
void Prosper() {
    Archives().Items().SetMoney(12480.5f);
    Archives().Items().SetEnergy(860);
    Archives().Status().BusinessLevel_SetCurrentLevel(24, false);
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    owned.AddRetainedBranch(KQCityType::City2, false);
    Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(3, false);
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
    Archives().FoodTruckDataOf(kHotDog)->IngredientsStorage().SetIngredientStorageLevel(
        KQType::IngredientsStorage, 4, false);
}

template <class Dialog>
Dialog& Pop(PoolId id) {
    return *Pool().PopupObject<Dialog>(id);
}

template <class Dialog>
void ShowPurchases(PoolId id) {
    Pop<Dialog>(id).ShowDialogBox(false, {Owner::Forever(), [](auto&) {}});
}

const ContentModule kExhibits([](Resources& resources) {
    AddAction(resources, "GarageStock/StockUp", kGarage, kSettled, [] {
        Archives().Option().SetFillAllTruckAtOnce(false);
        ShowStockUp(kHotDog);
    });
    AddAction(resources, "GarageStock/StockUpLate", kGarage, kSettled, [] {
        Prosper();
        ShowStockUp(kHotDog);
        // Down to where the second truck's ingredients begin.
        Hub().InvokeDelayFunction(0.3f, {Owner::Forever(), [] {
                                             auto* page =
                                                 GetScenes().Find<KQPfUIGarageMenuAppPageStockUp>();
                                             const auto& items = page->AllListItems();
                                             const auto second = std::find_if(
                                                 items.begin() + 1, items.end(),
                                                 [](const auto& item) { return item.IsSeparator; });
                                             page->_listIngredients->MovePanelToItemIndex(
                                                 int(second - items.begin()) - 1, 0);
                                         }});
    });
    AddAction(resources, "GarageStock/StockUpShort", kGarage, kSettled, [] {
        Archives().Items().SetMoney(12);
        ShowStockUp(kHotDog);
    });
    AddAction(resources, "GarageStock/Bank", kGarage, kSettled,
              [] { ShowTab(garage_app::AddBankTab, Garage_Main_Bank); });
    AddAction(resources, PoolId::KQPfUIDialogLoanFromBank, kGarage, kSettled, [] {
        Pop<KQPfUIDialogLoanFromBank>(PoolId::KQPfUIDialogLoanFromBank)
            .ShowDialogBox(57.5f, 12, false, {Owner::Forever(), [](bool, bool) {}});
    });
    AddAction(resources, PoolId::KQPfUIDialogBuyTruck, kGarage, kSettled,
              [] { ShowPurchases<KQPfUIDialogBuyTruck>(PoolId::KQPfUIDialogBuyTruck); });
    AddAction(resources, "GarageStock/BuyTruckLate", kGarage, kSettled, [] {
        Prosper();
        ShowPurchases<KQPfUIDialogBuyTruck>(PoolId::KQPfUIDialogBuyTruck);
    });
    AddAction(resources, PoolId::KQPfUIDialogBuyBranch, kGarage, kSettled,
              [] { ShowPurchases<KQPfUIDialogBuyBranch>(PoolId::KQPfUIDialogBuyBranch); });
    AddAction(resources, "GarageStock/BuyBranchLate", kGarage, kSettled, [] {
        Prosper();
        ShowPurchases<KQPfUIDialogBuyBranch>(PoolId::KQPfUIDialogBuyBranch);
    });
});

}  // namespace
