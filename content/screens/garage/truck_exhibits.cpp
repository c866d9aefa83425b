#include "content/screens/garage/garage_exhibit.h"
#include "engine/render/exhibit.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/flow/scene_manager.h"
#include "game/garage/garage_menu_app.h"
#include "game/garage/pages/truck_upgrade.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace {

using namespace garage_exhibit;
using enum KQTabMenuItemType;

/// Late in the game: plenty of money, a truck of the second level with some of its machines, a
/// larger storage and a crowd of crew, some of whom wait for work.
void Prosper() {
    Archives().Items().SetMoney(98765.5f);
    Archives().Items().SetEnergy(12345);
    Archives().Status().BusinessLevel_SetCurrentLevel(20, false);
    ArchiveFoodTruckWrapper& truck =
        *Archives().FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1);
    truck.GlobalData().SetFoodTruckUpgradeLevel(2, false);
    truck.StockMachine().AddEmptyMachine(KQType::HotDogFryerMachine_Fryer_1, true, false);
    truck.StorageRack().AddStorageRack(KQType::StorageRackMain_HotDog, false);
    truck.IngredientsStorage().SetIngredientStorageLevel(KQType::IngredientsStorage, 6, false);
    ArchiveGlobalStaff& staff = Archives().Staff();
    for (const KQStaffType type : DescriptorElement::Staff_GetAllFoodTruckCrewTypes())
        staff.HireStaffPermanantly(Archives().ID().GetNextStaffID(), type, true, false);
}

/// The garage, with its phone open on a page of the truck tab; `then` runs once it shows.
void ShowInGarage(KQTabMenuItemType subTab, std::function<void()> then = {}) {
    ShowGarageOn(Garage_Main_TruckManagement, subTab, std::move(then));
}

void AddPageExhibits(Resources& resources, std::string_view name, KQTabMenuItemType subTab) {
    AddGarageExhibit(resources, fmt::format("GarageTrucks/{}", name),
                     [subTab] { ShowInGarage(subTab); });
    AddGarageExhibit(resources, fmt::format("GarageTrucks/{}Late", name), [subTab] {
        Prosper();
        ShowInGarage(subTab);
    });
}

void ScrollUpgradesToTheEnd() {
    if (auto* page = GetScenes().Find<KQPfUIGarageMenuAppPageTruck_Upgrade>())
        page->_listScrollViewUpgradeMachine->MovePanelToItemIndex(99, 0);
}

const ContentModule kExhibits([](Resources& resources) {
    AddPageExhibits(resources, "Recipes", Garage_Main_TruckManagement_License);
    AddPageExhibits(resources, "Prices", Garage_Main_TruckManagement_MenuPrice);
    AddPageExhibits(resources, "Upgrades", Garage_Main_TruckManagement_Upgrade);
    AddPageExhibits(resources, "Crew", Garage_Main_TruckManagement_AssignCrew);
    AddGarageExhibit(resources, "GarageTrucks/UpgradesLocked", [] {
        ShowInGarage(Garage_Main_TruckManagement_Upgrade, ScrollUpgradesToTheEnd);
    });
});

}  // namespace
