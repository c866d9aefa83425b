#pragma once

#include "engine/scene/component.h"
#include "game/garage/app_interfaces.h"
#include "game/ui/tutorial/hand_after_dialogs.h"

class ControllerCameraManager;
class ControllerUIGarage;
class KQPfGarageElementBranch;
class KQPfGarageElementFoodTruck;
class KQPfGarageElementStaff;
class KQPfUIGarageMenuApp;
class KQPfUIHandClick;
class KQPfUIMenuGarageMain;
class KQPfUISetting;
class VirtualCamera;
struct KQStaticTaskInfoData;

/// The garage scene's controller. It joins the phone, the 3D views behind it, the HUD and the
/// records: every page of the phone reaches it through the three interfaces, it turns the view and
/// the camera to what the open tab is about, runs the garage's chain of tasks, and leaves for the
/// next day. It shares its node with the camera manager and the UI controller.
class ControllerGameGarage : public Component,
                             public IUIGarageMenuAppEvents,
                             public IUIManagingAppEffect,
                             public IUIGarageMenuAppUserTaskHandler {
public:
    // Set by the template; the app is optional, the three views and the map root are required.
    Ref<KQPfUIGarageMenuApp> _menuApp;
    Ref<Node> _mapRoot;
    Ref<Node> _eventSystemForLateActive;  ///< Optional; kept inactive until the first frame.
    Ref<Node> ParentHand;
    Ref<KQPfGarageElementFoodTruck> _garageElementFoodTruck;
    Ref<KQPfGarageElementStaff> _garageElementStaff;
    Ref<KQPfGarageElementBranch> _garageElementBranch;

    Node* MapRoot() const { return _mapRoot; }
    KQPfGarageElementFoodTruck* GarageElementFoodTruck() const { return _garageElementFoodTruck; }
    KQPfGarageElementStaff* GarageElementStaff() const { return _garageElementStaff; }
    KQPfGarageElementBranch* GarageElementBranch() const { return _garageElementBranch; }
    ControllerCameraManager* GarageCamera() const { return _garageCamera; }
    ControllerUIGarage* UI() const { return _ui; }
    KQPfUIGarageMenuApp* MenuApp() const { return _menuApp; }
    /// False until the garage has set itself up and opened its first tab.
    bool IsReadyToStart() const { return _readyToStart; }
    /// Whether a start-selling flow is under way.
    bool IsStartingToSell() const { return _isStartingToSell; }

    // What the pages tell it.
    void OnApp_Closed() override {}
    void OnApp_MoveToMainTab(KQTabMenuItemType mainTabType, KQTabMenuItemType subTabType) override;
    void OnApp_StockUp_IngredientFilled(KQFoodTruckType,
                                        const std::vector<KQFillIngredientInfo>&) override {}
    void OnApp_Staff_Hired(KQStaffType staffType, bool isPermanent, bool isPurchasedByAD) override;
    void OnApp_Truck_FoodTruckPurchased(KQFoodTruckType foodTruckType) override;
    void OnApp_Truck_MenuLicense_Acquired(KQMenuType menuType) override;
    void OnApp_Truck_MenuPrice_Changed(KQMenuType menuType, float newPrice) override;
    void OnApp_Truck_Upgrade_FoodTruckUpgraded(KQFoodTruckType foodTruckType) override;
    void OnApp_Truck_Upgrade_IngredientsStorageUpgraded(KQFoodTruckType foodTruckType,
                                                        KQType ingredientsStorageType) override;
    void OnApp_Truck_Upgrade_FacilityPurchased(KQFoodTruckType foodTruckType,
                                               KQType facilityPurchased) override;
    void OnApp_Truck_Crew_Assigned(KQFoodTruckType foodTruckType) override;
    void OnApp_Truck_Crew_Unassigned(KQFoodTruckType foodTruckType) override;
    void OnApp_Branch_NewBranch_Purchased(KQCityType newBranchType) override;
    void OnApp_Branch_BranchUpgraded(KQCityType branchType, int upgradedLevel) override;
    void OnApp_Branch_CurrentBranchChanged(KQCityType) override {}
    void OnApp_Crew_FoodTruck_Unassigned(KQCityType branchType,
                                         KQFoodTruckType foodTruckType) override;
    void OnApp_Crew_FoodTruck_Aassigned(KQCityType branchType,
                                        KQFoodTruckType foodTruckType) override;
    void OnApp_Crew_Busser_Assigned(KQCityType branchType) override;
    void OnApp_Crew_Busser_Unassigned(KQCityType branchType) override;
    void OnApp_Crew_WorkSpeed_Upgraded(KQWorkSpeedType workSpeed, int upgradedLevel) override;

    // The HUD's counters follow the events, so earnings need nothing more.
    void OnEffect_MoneyEarned(float) override {}
    void OnEffect_EnergyEarned(int) override {}
    void OnEvent_NotEnoughEnergy() override { _ShowGuideNotEnough(true); }
    void OnEvent_NotEnoughMoney() override { _ShowGuideNotEnough(false); }

    void ProcessUserTaskComplete(KQTask type, bool updateTaskUI,
                                 const TaskDetails& details) override {
        UserTask_ProcessComplete(type, updateTaskUI, details);
    }

    void UIAchievementButton_Show(bool show);
    /// Null without the button.
    Node* UIAchievementButton_GetCenterPoint() const;
    /// This node when there is no widget.
    Node& UITaskUI_GetCenterPoint();

    // The garage's chain of tasks.
    void UserTask_ProcessComplete(KQTask type, bool updateTaskUI, const TaskDetails& details);
    /// Where the task is done: main tab, sub tab, and the branch and truck to select.
    struct TaskPage {
        KQTabMenuItemType mainTab = KQTabMenuItemType::None;
        KQTabMenuItemType subTab = KQTabMenuItemType::None;
        KQCityType branch = KQCityType::None;
        KQFoodTruckType foodTruck = KQFoodTruckType::None;
    };
    TaskPage _GetPageForTask(const KQStaticTaskInfoData& task) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Brings the task's hand back once a dialog that ended it has closed.
    void OnUpdate() override;

private:
    // Setting up.
    Routine _CoroutineStart();
    Routine _CoroutineTaskWidgetIntroduction();
    Routine _CoroutineAchievementButtonTutorial();
    bool _CanShowTutorialForAchievementButton() const;
    void _PointHandAt(Node& point);
    void _ClearHandClick();
    void _BindHud(KQPfUIMenuGarageMain& hud);

    // The 3D view.
    void _OnTabActivated(KQTabMenuItemType mainTab, KQTabMenuItemType subTab,
                         KQCityType currentBranch, KQFoodTruckType currentFoodTruck);
    void _OnRadioButtonBranchSelectionChanged(KQCityType branch);
    void _OnRadioButtonFoodTruckSelectionChanged(KQFoodTruckType truck);
    /// Returns the camera to take; null for none.
    VirtualCamera* _ShowTruck(KQTabMenuItemType subTab, KQFoodTruckType truck);
    VirtualCamera* _ShowBranch(KQCityType branch);
    void _ActivateCamera(VirtualCamera* camera);
    void _RefreshTruckView();
    void _Handle_TryToSetAllTruckAndBussersInBranch(KQCityType branch);
    void _Handle_TryToSetAllTruckAndBussersInAllBranches();

    // The HUD and the phone's buttons.
    void _OnButtonSetting();
    void _OnButtonAchievement();
    void _OnButtonTaskClicked();
    void _OnCheckButtonXPBoostClicked();
    void _ShowGuideNotEnough(bool isEnergy);
    void _AddAchievement(KQAchievementType type);

    // Starting to sell.
    void _OnButtonStartSelling();
    Routine _CoroutineButtonStartSelling();
    Routine _CoroutineCheckStartSelling();
    Routine _CoroutineOpenBranch();
    std::vector<KQFoodTruckType> _TryToCheckStartSellingConditionUnassignedTruck() const;
    std::vector<KQFoodTruckType> _TryToCheckStartSellingConditionNoCrewInTruck() const;
    void _TryToStartSellingInBranch(KQCityType branch);
    void _ShowNoTruckDialog(KQCityType branch);
    void _ShowNoIngredientDialog();
    void _DepartFor(KQCityType branch);

    // The chain of tasks.
    bool _IsCurrentTaskComplete(const KQStaticTaskInfoData& task) const;
    bool _TryToSkipCompletedTask();
    void _TryToShowNextTaskUI();
    void _TryToShowTutorialForCurrentTask();
    /// The hand of the current task on the page that is open, which stays open.
    void _TryToShowTutorialOnCurrentPage();
    void _LevelLog_LeaveStart(int taskIndex);
    void _LevelLog_LeaveComplete(int taskIndex);

    Ref<ControllerCameraManager> _garageCamera;
    Ref<ControllerUIGarage> _ui;
    Lease<KQPfUISetting> _uiSetting;
    Lease<KQPfUIHandClick> _handClick;
    HandAfterDialogs _handAfterDialogs;
    bool _readyToStart = false;
    bool _isStartingToSell = false;
};
