#include "content/screens/garage/garage_app.h"
#include "content/templates/effects/staging.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/list_view.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/garage/garage_app_page.h"
#include "game/tables/static_data.h"

using namespace kit;

namespace {

using staging::AddAction;
using enum KQTabMenuItemType;

constexpr float kSettled = 1;

void OpenTrucks(KQTabMenuItemType subTab, KQFoodTruckType truck) {
    Node& root =
        Instantiate({"GarageTrucks", [](Node& node) {
                         AddCanvas(node, order::kPhone);
                         auto& page = node.AddChild("Root").Add<KQPfUIGarageAppPageBase>();
                         Node& moving = phone::SetUpPage(page, Garage_Main);
                         const PhoneFrame frame = AddPhone(moving, garage_app::kTone);
                         garage_app::AddTruckTab(phone::AddPageArea(page, frame.page, at::Fill()));
                     }});
    Ref<KQPfUIGarageAppPageBase> app = root.GetInChildren<KQPfUIGarageAppPageBase>();
    Hub().InvokeDelayFunction(0.05f, {root, [app, subTab, truck] {
                                          app->ShowPage(0);
                                          app->SetActiveTabMenu(Garage_Main_TruckManagement,
                                                                subTab);
                                          app->OnCurrentFoodTruckChanged(truck);
                                      }});
}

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

void AddTruckExhibits(Resources& resources, std::string_view name, KQTabMenuItemType subTab,
                      std::string_view backdrop) {
    AddAction(resources, fmt::format("GarageApp/Trucks{}", name), backdrop, kSettled,
              [=] { OpenTrucks(subTab, KQFoodTruckType::FoodTruck_HotDog1); });
    AddAction(resources, fmt::format("GarageApp/Trucks{}Late", name), backdrop, kSettled, [=] {
        Prosper();
        OpenTrucks(subTab, KQFoodTruckType::FoodTruck_HotDog1);
    });
}

const ContentModule kExhibits([](Resources& resources) {
    AddTruckExhibits(resources, "Recipes", Garage_Main_TruckManagement_License, "Garage/Truck");
    AddTruckExhibits(resources, "Prices", Garage_Main_TruckManagement_MenuPrice, "Garage/Truck");
    AddTruckExhibits(resources, "Upgrades", Garage_Main_TruckManagement_Upgrade, "Garage/Upgrade");
    AddTruckExhibits(resources, "Crew", Garage_Main_TruckManagement_AssignCrew, "Garage/Crew");
    AddAction(resources, "GarageApp/TrucksUpgradesLocked", "Garage/Upgrade", kSettled, [] {
        OpenTrucks(Garage_Main_TruckManagement_Upgrade, KQFoodTruckType::FoodTruck_HotDog1);
        Hub().InvokeDelayFunction(0.1f, {Owner::Forever(), [] {
                                             for (ListView* list : GetScenes().FindAll<ListView>())
                                                 list->MovePanelToItemIndex(99, 0);
                                         }});
    });
});

}  // namespace
