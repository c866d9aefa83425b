/*
 * Registers exhibits of the order app: its pages, its filter and its shop with a full cart. An
 * exhibit first changes the saved game if it needs to, then pops the app from the pool and opens
 * it on a pair of tabs. That order matters, because the pages are to open on the state already
 * prepared. Several pages are shown twice, once as the game stands and once late in the game.
 */
#include "content/templates/effects/staging.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/game_state.h"
#include "game/order_app/cart.h"
#include "game/order_app/filter.h"
#include "game/order_app/order_app.h"
#include "game/tables/static_data.h"

namespace {

using namespace staging;
using enum KQTabMenuItemType;

constexpr float kSettled = 1;

// Chooses the tabs before showing the dialog, so that the app opens straight on the wanted page.
// The app is returned for exhibits that go on to fill it.
KQPfUIOrderApp& Open(KQTabMenuItemType mainTab, KQTabMenuItemType subTab) {
    auto& app = *Pool().PopupObject<KQPfUIOrderApp>(PoolId::KQPfUIOrderApp);
    app.SetActiveTabMenu(mainTab, subTab);
    app.ShowDialog(nullptr);
    return app;
}

// Hires one of each type, the truck crew permanently and the bussers temporarily. Each hire asks
// for the next staff ID, so no two of them are given the same one.
void HireCrowd() {
    ArchiveGlobalStaff& staff = Archives().Staff();
    for (const KQStaffType type : DescriptorElement::Staff_GetAllFoodTruckCrewTypes())
        staff.HireStaffPermanantly(Archives().ID().GetNextStaffID(), type, true, false);
    for (const KQStaffType type : DescriptorElement::Staff_GetAllBusserTypes())
        staff.HireStaffTemporarily(Archives().ID().GetNextStaffID(), type, true, false, false);
}

/// Late in the game: large amounts, a second truck, and things at their highest level.
void Prosper() {
    Archives().Items().SetMoney(98765.5f);
    Archives().Items().SetEnergy(12345);
    Archives().Status().BusinessLevel_SetCurrentLevel(20, false);
    ArchiveBranchWrapper& branch = *Archives().CurrentBranchData();
    branch.GlobalData().SetCurrentBranchSectionLevel(3, false);
    branch.Order().LogOrderCount_Add(KQType::Table_TableAnd2Chair_1, 4, false);
    HireCrowd();
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    // The truck is added to those owned before it is assigned to the branch.
    owned.AddRetainedFoodTruckType(KQFoodTruckType::FoodTruck_Burger1, false);
    owned.AssignFoodTruck(owned.CurrentBranch(), 1, KQFoodTruckType::FoodTruck_Burger1, false);
    for (const KQWorkSpeedType type : DescriptorElement::GetAllWorkSpeedTypes()) {
        // Only the moving speed is put at its highest level; the others stay two below, so the
        // page shows both a finished upgrade and ones that can go on. With a highest level of 10,
        // that is 10 and 8.
        const int highest = Tables().WorkingSpeed.GetMaxUpgradeLevelOf(type);
        Archives().WorkSpeed().SetWorkSpeedLevel(
            type, type == KQWorkSpeedType::MovingSpeed ? highest : highest - 2, false);
    }
}

// Fills the cart only after the app is open, since the cart is found among the app's children. It
// adds one unit at a time, 12 of each table, so five kinds of table would make 60 calls.
void ShowFullCart() {
    Prosper();
    auto& cart = *Open(Play_Store, None).GetNode().GetInChildren<KQPfUIOrderAppCart>();
    for (const KQType table : KQInteractableType::GetAllInventoryTables())
        for (int unit = 0; unit < 12; ++unit)
            cart.AddCartItem(table);
}

void AddPageExhibits(Resources& resources, std::string_view name, KQTabMenuItemType mainTab,
                     KQTabMenuItemType subTab) {
    // The name is used up while registering, and the lambdas, which run later, copy just the two
    // tabs. "Crew" gives "OrderApp/Crew" and "OrderApp/CrewLate".
    AddAction(resources, fmt::format("OrderApp/{}", name), kSquare, kSettled,
              [=] { Open(mainTab, subTab); });
    AddAction(resources, fmt::format("OrderApp/{}Late", name), kSquare, kSettled, [=] {
        Prosper();
        Open(mainTab, subTab);
    });
}

const ContentModule kExhibits([](Resources& resources) {
    AddAction(resources, PoolId::KQPfUIOrderApp, kSquare, kSettled, [] { Open(Play_Store, None); });
    AddAction(resources, PoolId::KQPfUIOrderAppFilter, kSquare, kSettled, [] {
        // The filter is popped without the app behind it, and its checked kind is set before it is
        // shown.
        auto& filter = *Pool().PopupObject<KQPfUIOrderAppFilter>(PoolId::KQPfUIOrderAppFilter);
        filter.SetCheckedMenuKind(KQMenuKind::None);
        filter.ShowDialogBox(OnScreen({0.5f, 0.7f}), nullptr);
    });
    AddAction(resources, "OrderApp/Shop", kSquare, kSettled, [] {
        // Set before the shop opens, which is what sets this exhibit apart from the plain one
        // registered under the pool ID.
        GameState::Current().TempTutorial_OrderApp_IngredientToOrder =
            KQType::Table_TableAnd2Chair_1;
        Open(Play_Store, None);
    });
    // Has a function of its own instead of AddPageExhibits because it also fills the cart.
    AddAction(resources, "OrderApp/ShopLate", kSquare, kSettled, ShowFullCart);
    AddAction(resources, "OrderApp/Recipes", kSquare, kSettled,
              [] { Open(Play_Manage, Play_Manage_License); });
    AddAction(resources, "OrderApp/Prices", kSquare, kSettled,
              [] { Open(Play_Manage, Play_Manage_MenuPrice); });
    AddPageExhibits(resources, "Growth", Play_Manage, Play_Manage_BranchExpansion);
    AddPageExhibits(resources, "Crew", Play_Staff, Play_Staff_FoodTruckCrew);
    AddPageExhibits(resources, "Bussers", Play_Staff, Play_Staff_Busser);
    AddPageExhibits(resources, "Speed", Play_Staff, Play_Staff_WorkingSpeed);
    AddAction(resources, "OrderApp/Bank", kSquare, kSettled, [] { Open(Play_Bank, None); });
});

}  // namespace
