#pragma once

#include "game/archive/global/player_task.h"
#include "game/catalog/catalog.h"

#include <vector>

struct KQFillIngredientInfo;

// The three ways in which the pages of the garage's phone reach the scene. A page calls them after
// it has changed and saved the records; any of its three receivers may be absent.

/// What the player has done in the app.
class IUIGarageMenuAppEvents {
public:
    virtual ~IUIGarageMenuAppEvents() = default;

    virtual void OnApp_Closed() = 0;
    virtual void OnApp_MoveToMainTab(KQTabMenuItemType mainTabType,
                                     KQTabMenuItemType subTabType) = 0;
    virtual void OnApp_StockUp_IngredientFilled(
        KQFoodTruckType foodTruckType, const std::vector<KQFillIngredientInfo>& fillInfoList) = 0;
    virtual void OnApp_Staff_Hired(KQStaffType staffType, bool isPermanent,
                                   bool isPurchasedByAD) = 0;

    virtual void OnApp_Truck_FoodTruckPurchased(KQFoodTruckType foodTruckType) = 0;
    virtual void OnApp_Truck_MenuLicense_Acquired(KQMenuType menuType) = 0;
    virtual void OnApp_Truck_MenuPrice_Changed(KQMenuType menuType, float newPrice) = 0;
    virtual void OnApp_Truck_Upgrade_FoodTruckUpgraded(KQFoodTruckType foodTruckType) = 0;
    virtual void OnApp_Truck_Upgrade_IngredientsStorageUpgraded(KQFoodTruckType foodTruckType,
                                                                KQType ingredientsStorageType) = 0;
    /// A machine or a storage rack.
    virtual void OnApp_Truck_Upgrade_FacilityPurchased(KQFoodTruckType foodTruckType,
                                                       KQType facilityPurchased) = 0;
    virtual void OnApp_Truck_Crew_Assigned(KQFoodTruckType foodTruckType) = 0;
    virtual void OnApp_Truck_Crew_Unassigned(KQFoodTruckType foodTruckType) = 0;

    virtual void OnApp_Branch_NewBranch_Purchased(KQCityType newBranchType) = 0;
    virtual void OnApp_Branch_BranchUpgraded(KQCityType branchType, int upgradedLevel) = 0;
    virtual void OnApp_Branch_CurrentBranchChanged(KQCityType currentBranchType) = 0;

    virtual void OnApp_Crew_FoodTruck_Unassigned(KQCityType branchType,
                                                 KQFoodTruckType foodTruckType) = 0;
    virtual void OnApp_Crew_FoodTruck_Aassigned(KQCityType branchType,
                                                KQFoodTruckType foodTruckType) = 0;
    virtual void OnApp_Crew_Busser_Assigned(KQCityType branchType) = 0;
    virtual void OnApp_Crew_Busser_Unassigned(KQCityType branchType) = 0;
    virtual void OnApp_Crew_WorkSpeed_Upgraded(KQWorkSpeedType workSpeed, int upgradedLevel) = 0;
};

/// What a video has granted, and what the player could not pay.
class IUIManagingAppEffect {
public:
    virtual ~IUIManagingAppEffect() = default;

    virtual void OnEffect_MoneyEarned(float amount) = 0;
    virtual void OnEffect_EnergyEarned(int amount) = 0;
    virtual void OnEvent_NotEnoughEnergy() = 0;
    virtual void OnEvent_NotEnoughMoney() = 0;
};

/// Deeds that may finish a task of the garage's chain.
class IUIGarageMenuAppUserTaskHandler {
public:
    virtual ~IUIGarageMenuAppUserTaskHandler() = default;

    /// The deed counts when every detail that is given is the current task's target. With
    /// `updateTaskUI`, the task widget shows the next task if the chain advances.
    virtual void ProcessUserTaskComplete(KQTask type, bool updateTaskUI,
                                         const TaskDetails& details) = 0;
};
