// What the controller does when a page of the phone tells it of a change.
#include "game/archive/archive_manager.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/garage/controller_garage.h"
#include "game/garage/garage_elements.h"
#include "game/garage/garage_menu_app.h"

// The shared path for the events that count one step for the player. Handlers pass just the type,
// and hiring goes another way because it depends on more than that.
void ControllerGameGarage::_AddAchievement(KQAchievementType type) {
    Archives().Achievements().TryToUpdateValue(KQWorkedBy::ByPlayer, type, true, 1, {}, true, true);
}

// The HUD's add buttons and the selling dialogs come through here as well as the phone's pages.
// Without a phone the request is dropped.
void ControllerGameGarage::OnApp_MoveToMainTab(KQTabMenuItemType mainTabType,
                                               KQTabMenuItemType subTabType) {
    if (_menuApp)
        _menuApp->SetActiveTabMenu(mainTabType, subTabType);
}

void ControllerGameGarage::OnApp_Staff_Hired(KQStaffType staffType, bool isPermanent,
                                             bool isPurchasedByAD) {
    // The staff type, permanence and purchase by ad all go along, so the archive can tell the
    // kinds of hiring apart.
    Archives().Achievements().Util_TryToUpdateStaff(staffType, isPermanent, isPurchasedByAD);
}

void ControllerGameGarage::OnApp_Truck_FoodTruckPurchased(KQFoodTruckType foodTruckType) {
    _RefreshTruckView();
    // A new truck is parked on a free site at once, so its board shows it there.
    if (const auto* site = Archives().GlobalItems().FindAssignedBranchOfFoodTruck(foodTruckType))
        _Handle_TryToSetAllTruckAndBussersInBranch(site->AssignedBranch);
    _AddAchievement(KQAchievementType::BuyNewFoodTruck);
}

void ControllerGameGarage::OnApp_Truck_MenuLicense_Acquired(KQMenuType /*menuType*/) {
    _RefreshTruckView();
    _AddAchievement(KQAchievementType::OpenNewMenuLicense);
}

// A new price refreshes the truck but counts towards no achievement.
void ControllerGameGarage::OnApp_Truck_MenuPrice_Changed(KQMenuType /*menuType*/,
                                                         float /*newPrice*/) {
    _RefreshTruckView();
}

void ControllerGameGarage::OnApp_Truck_Upgrade_FoodTruckUpgraded(KQFoodTruckType /*truck*/) {
    _RefreshTruckView();
    _AddAchievement(KQAchievementType::UpgradeFoodTruck);
}

void ControllerGameGarage::OnApp_Truck_Upgrade_IngredientsStorageUpgraded(KQFoodTruckType, KQType) {
    _AddAchievement(KQAchievementType::ExpandIngredientsStorage);
}

// The refresh comes first, so the popup plays on a truck view that has already been brought up to
// date. The achievement counts even when there is no truck view.
void ControllerGameGarage::OnApp_Truck_Upgrade_FacilityPurchased(KQFoodTruckType foodTruckType,
                                                                 KQType facilityPurchased) {
    if (_garageElementFoodTruck) {
        _garageElementFoodTruck->Refresh(true);
        _garageElementFoodTruck->ShowVisual_FacilityPopup(foodTruckType, facilityPurchased);
    }
    _AddAchievement(KQAchievementType::InstallFacilityInFoodTruck);
}

void ControllerGameGarage::OnApp_Truck_Crew_Assigned(KQFoodTruckType) { _RefreshTruckView(); }
void ControllerGameGarage::OnApp_Truck_Crew_Unassigned(KQFoodTruckType) { _RefreshTruckView(); }

void ControllerGameGarage::OnApp_Branch_NewBranch_Purchased(KQCityType /*newBranchType*/) {
    _AddAchievement(KQAchievementType::OpenNewBranch);
}

void ControllerGameGarage::OnApp_Branch_BranchUpgraded(KQCityType, int) {
    _AddAchievement(KQAchievementType::ExpandBranch);
}

// This and the three handlers after it reread the whole branch from the records, so the change
// must be stored before the event is raised. That is why the truck type is not needed, and why
// assigning and unassigning share one path.
void ControllerGameGarage::OnApp_Crew_FoodTruck_Unassigned(KQCityType branchType, KQFoodTruckType) {
    _Handle_TryToSetAllTruckAndBussersInBranch(branchType);
}

void ControllerGameGarage::OnApp_Crew_FoodTruck_Aassigned(KQCityType branchType, KQFoodTruckType) {
    _Handle_TryToSetAllTruckAndBussersInBranch(branchType);
}

void ControllerGameGarage::OnApp_Crew_Busser_Assigned(KQCityType branchType) {
    _Handle_TryToSetAllTruckAndBussersInBranch(branchType);
}

void ControllerGameGarage::OnApp_Crew_Busser_Unassigned(KQCityType branchType) {
    _Handle_TryToSetAllTruckAndBussersInBranch(branchType);
}

void ControllerGameGarage::OnApp_Crew_WorkSpeed_Upgraded(KQWorkSpeedType, int) {
    _AddAchievement(KQAchievementType::UpgradeWorkingSpeed);
}

// Serves both shortages, and isEnergy picks the guide. When the callback brings false, the phone
// stays on its current page.
void ControllerGameGarage::_ShowGuideNotEnough(bool isEnergy) {
    ShowGuideNotEnough(isEnergy,
                       {this, [this](bool toBank) {
                            if (toBank && _menuApp)
                                _menuApp->SetActiveTabMenu(KQTabMenuItemType::Garage_Main_Bank);
                        }});
}
