#pragma once

#include <deque>

#include "engine/core/value.h"
#include "engine/navigation/navigation.h"
#include "game/archive/global/player_task.h"
#include "game/catalog/catalog.h"
#include "game/flow/framework/task_base.h"

class ArchiveFoodTruckWrapper;
class ControllerGame;
class KQLevelMapMyGame;
class KQPfCharacterPlayer;
class KQPfCity;
class KQPfContainerBox;
class KQPfGuideLineToTarget;
class KQPfInteractableObjectBase;
class KQPfNPCADBase;
class KQPfNPCStaffBase;
class KQPfTargetIndicator;
class KQPfTrashCanBase;
class KQPfUIGuideNotEnoughEnergy;
class KQPfUIHandClick;
class KQPfUIMenuPlaying;
class KQPfUIMoney;
class KQPfUIOrderApp;
class KQPfUIOrderAppPageBase;
class KQPfUISimpleButton;
class KQPfUITargetIndicator;
struct GuidanceTarget;
struct KQDataTypeOrderInfo;
struct KQStaticTaskInfoData;

/// One business day in the store. It rebuilds the branch from the save, starts the simulation,
/// leads the player through the guided tasks and closes the branch. It is the `ParentTask` to which
/// the player, the facilities and the staff report.
class KQTaskMyGameMain : public KQTaskBase {
public:
    /// When an advertising offer may come.
    struct _KQPeriodicCheckInfo {
        double LastInvokeTime = 0;
        float InvokeMinPeriod = 10;  ///< Seconds of play between two offers.
        int InvokeCount = 0;
        int InvokeMaxCount = 1;
        int InvokeMinDay = 2;
        int InvokeHourInGameWorld = 12;
        int InvokeMinuteInGameWorld = 0;
        int InvokeSecondInGameWorld = 0;

        float GetInvokeSecondsInGameWorld() const;
    };

    // Set by the template.
    std::vector<Ref<Node>> _posSuccessEffect;
    _KQPeriodicCheckInfo _adContainerBoxChecker;
    _KQPeriodicCheckInfo _adInvesterChecker;

    /// Both are null until the preparation has made them.
    KQPfCity* City() const { return _city; }
    KQPfCharacterPlayer* Player() const { return _mainCharacter; }

    // The day's course.
    void TaskAwake() override;
    Routine CoroutinePrepareTask() override;
    Routine CoroutineStartTask() override;
    Routine CoroutineCompleteTask(bool taskSuccess) override;
    void CleanupByLevelComplete() override;
    /// Ends the simulation and loads the store scene anew.
    void NotifyReloadScene();
    /// Updates the Close Branch button's badge, and introduces the button the first time.
    void TryToShowTutorialForCloseBranchButton();
    /// Where the player may stand when something that they did not ask for comes up.
    enum class KQPopupPlace : int32_t {
        Roaming,       ///< Nowhere: not at a station, the till or the board.
        BetweenTasks,  ///< Also at the till or the board, between customers; never at a station.
    };
    /// Shows what the player did not ask for, such as a level-up, once their hands are free: no
    /// work under way, no furniture in hand, no panel or dialog open, no payment held out at the
    /// till, and no finger on the screen or lately lifted.
    /// So it never takes a tap meant for what it comes up over. One shows at a time, the first
    /// asked whose place the player is in.
    void ShowWhenHandsFree(Action show, KQPopupPlace place = KQPopupPlace::Roaming);
    /// Shows what still waits for free hands, one at a time as the screen clears, and then calls
    /// `then`: the day's end, which would otherwise drop it unread.
    void ShowWhatWaitsThen(Action then);
    /// Whether food for one of the truck's waiting orders lies ready on a serve table's tray.
    /// Closing asks only about orders whose food is not there yet.
    static bool _IsThereCustomerToPickUpMenu(KQFoodTruckType foodTruckType,
                                             ArchiveFoodTruckWrapper* archiveFoodTruck);
    /// A day never ends by these; they are how a level of the level mode does.
    void ProcessTaskFail() { InvokeTaskComplete(0, false, false); }
    void ProcessTaskComplete() { InvokeTaskComplete(0, true, true); }
    Routine CoroutineProcessLevelFail(float delay);
    Routine CoroutineProcessLevelSuccess(float delay);
    Routine CoroutineProcessWaveFail();

    // Guided tasks.
    /// Counts a deed towards the current task, if it is of that type and its details match.
    void UserTask_ProcessComplete(KQTask type, const TaskDetails& details = {});
    /// False only during a checkout task that wants a menu which this order lacks.
    bool CanUseInCheckoutTask(const std::vector<KQMenuType>& menus) const;
    /// Shows or hides the two arrows and the guide line.
    void TryToShowTargetIndicator(bool show);
    void TryToRemoveIndicatorForTask(KQTask targetTask, KQType type);
    void NotifyInteractableObjectPickedUp(KQPfInteractableObjectBase& object);
    void NotifyInteractableObjectDropped(KQPfInteractableObjectBase& object);
    /// Whether a trash can takes that box: one that still holds something only once the player has
    /// a way to order more.
    bool TrashTakesBox(const KQPfContainerBox& box) const;
    /// While a piece of furniture is being placed, the arrows and the line lead to the nearest
    /// floor that takes it, in place of the task's; None when placing ends.
    void NotifyFurniturePlacing(KQType piece);

    // Bookings.
    void AddStoreExpByServing(KQWorkedBy workedBy, int servingCount);
    /// Books the menu's present price.
    void DailyReport_AddIncomeForSales(KQFoodTruckType truck, KQMenuType soldType,
                                       bool updateArchive);
    void DailyReport_AddCustomerCount(KQFoodTruckType truck, bool updateArchive);
    void DailyReport_AddDeliveryOrderCount(KQFoodTruckType truck, bool updateArchive);

    /// Has every price sign of the menu show its present price.
    void MenuTag_RefreshMenuPrice(KQMenuType menu);

    // The order app and what it changes.
    /// When it is open already it only turns to `appType`.
    void LaunchOrderApp(KQTabMenuItemType appType,
                        KQTabMenuItemType subTab = KQTabMenuItemType::None,
                        Callback<void(KQPfUIOrderApp&)> onExit = nullptr);
    /// An event that lacks a parameter it needs is ignored.
    void InvokeOnCityChangedByOrderApp(KQPfUIOrderAppPageBase* page, KQCityChangeEventType event,
                                       Value param1 = {}, Value param2 = {}, Value param3 = {});
    void TryToOpenNewCounter(KQFoodTruckType truck, KQType counterType);

    // Staff. A move is refused when the new place is full. A notice follows the staff record.
    bool ProcessAssignStaffFoodTruckCrew(uint64_t staffID, KQFoodTruckType foodTruckToWork);
    bool ProcessAssignStaffBusser(uint64_t staffID, KQCityType newBranchToWork);
    void NotifyFoodTruckCrewAssigned(uint64_t staffID);
    void NotifyFoodTruckCrewUnassigned(uint64_t staffID);
    void NotifyBusserAssigned(uint64_t staffID);
    void NotifyBusserUnassigned(uint64_t staffID);

    // Advertising offers.
    bool TryToCreateADInvestor();
    KQPfNPCADBase* TryToCreateADPRStaff();
    bool TryToCreateADContainerBox(float durationInRealWorld);
    void NotifyADStaffHired(KQStaffType staffType);

    // The HUD.
    KQPfUIMoney* GameController_GetUIEnergy() const;
    void ShowMoneyCollectedEffectAt(Vec3 posInWorld, float money);
    void GameTip_SetCurrentTip(KQTipType tip);
    void GameTip_RemoveTip(KQTipType tip);
    void UI_DayAndTime_StoreLevel_RefreshXPBoostStatus();
    Vec3 UI_DayAndTime_GetCenterPosition() const;
    void UI_PendingCustomerOrder_SetCurrentWorkingMachine(KQFoodTruckType truck, KQType machine);
    void UI_PendingCustomerOrder_Refresh();
    void HireStaffByRV_SetStaffType(KQStaffType staffType);
    void HireStaffByRV_TryToEnable(float duration);
    void HireStaffByRV_TryToDisable();
    void HireStaffByRV_TryToShow(bool withEffect);
    void HireStaffByRV_TryToHide(bool withEffect);

protected:
    void OnEnable() override;
    /// However the day ends, nothing reaches this task afterwards.
    void OnDisable() override;
    void _MyUpdate() override;
    void _BeginCameraTask(KQCMHandlerFreeLook& handler, bool instantly) override;

private:
    enum class _KQCanClosBranchStatus : int32_t {
        None,
        CanCloseByClosingTime,
        CanCloseByNoIngredient,
    };

    // store_day.cpp
    ControllerGame& _Controller() const;
    /// Null while the scene has no HUD; what needs it then does nothing.
    KQPfUIMenuPlaying* _Hud() const;
    void _RegisterUIMenuButtonHandler();
    void _UnregisterUIMenuButtonHandler();
    void _RegisterGameEvent();
    void _UnregisterGameEvent();
    void _EnableAllInput(bool enable);
    void _StopListening();
    void _BeginPreparation();
    bool _CreateCityAndTrucks();
    bool _CreatePlayer();
    void _ReloadNavMeshData(const NavMeshData& data);
    void _RefreshBranchSections();
    Routine _CoroutineStartTask();
    void _DestroyPlayer();

    // store_day_staff.cpp
    Routine _CoroutineTryToLoadAllAssignedStaff(float delay);
    Routine _CoroutineTryToEnableHireStaffByRV();
    KQPfNPCStaffBase* _SpawnStaff(uint64_t staffID);
    void _NotifyStaffAssigned(uint64_t staffID);
    void _OnClickedHireStaffByAD();

    // store_day_closing.cpp
    void _OnClickedCloseBranch();
    void _TryToCloseBranch();
    void _ProcessCloseBranch();
    _KQCanClosBranchStatus _CanShowTutorialForCloseBranchButton();
    void _ShowCloseBranchTutorial();
    void _OnIngredientFilledByAD(KQType ingredient, int filledCount);

    // store_day_bookings.cpp
    void _OnStoreLevelUp(int level, float exp);
    /// The level bar shows that level once its news has been closed.
    void _OnLevelUpRead(int level);

    // store_day_popups.cpp
    bool _AreHandsFree(KQPopupPlace place) const;
    Routine _CoroutineShowWhenHandsFree();
    Routine _CoroutineShowWhatWaitsThen(Action then);

    // store_day_order_app.cpp
    void _OnClickedAchievement();
    void _OnShowGuideForNotEnoughEnergy(KQReasonNotEnoughEnergy reason);
    void _OnEventOrderAppClosing();
    void _OnRecipeLicenseChanged(KQMenuType menu);
    void _ProcessAfterWorkForOpenSection(int sectionLevel);
    void _OnHandleOrder(const KQDataTypeOrderInfo& order, int maxDeliveryCount);
    void _OnHandleTrashThrowAway(KQPfTrashCanBase* trashCan, KQPfInteractableObjectBase* trash);

    // store_day_tasks.cpp
    static int _CurrentTaskIndex();
    /// Null once the chain is done.
    static const KQStaticTaskInfoData* _CurrentTask();
    void _TryToSkipCompletedTask();
    void _StartCurrentTask();
    void _TryToShowNextTaskUI();
    void _OnUserTaskStart(int taskIndex);
    void _OnUserTaskComplete(int taskIndex);
    /// A card shown before then would be read through the loading screen's look.
    Routine _UntilTheLoadingScreenHasFaded();
    Routine _CoroutineTryToShowInitialIntroduction();
    Routine _CoroutineTryToShowInitialTaskScreen();
    Routine _CoroutineTryToShowTutorialForOrderAppButton();

    // store_day_guidance.cpp
    void _ShowCurrentTaskGuide(int taskIndex);
    void _TryToShowCurrentTaskIndicator(int taskIndex);
    void _TryToShowCurrentTaskPathToDestination(int taskIndex);
    /// Where the task's own line leads; null for nowhere.
    Node* _TaskPathTarget(int taskIndex);
    void _ShowArrows(const GuidanceTarget& target);
    /// Moves the guide on as its target moves on by itself, and shows a begun task's guide only
    /// while the player is away from the work.
    Routine _CoroutineFollowTheTask(int taskIndex);
    /// Whether the player is within a few steps of where the current task's work is done, once a
    /// task of several deeds has had its first.
    bool _IsNearBegunWork();
    /// From the closing hour, the current task waits for tomorrow, and nothing leads to it, while
    /// the day gives it no chance; it comes back should a chance come, as a guest who sits down.
    Routine _CoroutineWatchTheLastChances();
    /// Whether the task waits for tomorrow now; the task line says so.
    bool _UpdateWhetherTheTaskWaits(int taskIndex);
    /// Both the arrow in the world and the one at the screen's edge.
    void _AimArrows(const GuidanceTarget& target);
    /// Shows the button, with the pulsing hand on it; nothing without one.
    void _PointHandAtButton(KQPfUISimpleButton* button);
    void _ClearPreviousTaskIndicator();
    void _ClearPreviousTaskPathToDestination();
    void _TryToClearHandClick();

    // store_day_offers.cpp
    void _UpdateForCreateAD(float deltaTime);
    bool _CheckConditionForSpawnADContainerBox() const;
    std::vector<KQType> _IngredientsRunningLow();

    Ref<KQLevelMapMyGame> _parentLevel;
    Ref<KQPfCity> _city;
    /// What an advertised free box may hold: what the branch's trucks ran low on at the last check.
    /// With none, no box is offered.
    std::vector<KQType> _adContainerBoxCandidates;
    OrderedMap<KQFoodTruckType, OrderedSet<KQType>> _ingredientsStockedToday;
    Ref<KQPfCharacterPlayer> _mainCharacter;
    NavMeshHandle _currentNavMeshDataInstance;
    _KQCanClosBranchStatus _canCloseBranch = _KQCanClosBranchStatus::None;
    float _elapsedForPeriodChecker = 0;

    Lease<KQPfUIOrderApp> _uiOrderApp;
    Lease<KQPfUIGuideNotEnoughEnergy> _uiGuideNotEnoughEnergy;
    OrderedSet<KQTabMenuItemType> _orderAppShownPage;  ///< Since the app was opened.

    Lease<KQPfUITargetIndicator> _uiTargetIndicator;
    Lease<KQPfTargetIndicator> _targetIndicator;
    RoutineHandle _followingTheTask;
    bool _taskWaitsForTomorrow = false;
    bool _closeBranchTutorialWaits = false;  ///< For free hands.
    struct _KQWaitingPopup {
        Action show;
        KQPopupPlace place = KQPopupPlace::Roaming;
    };
    std::deque<_KQWaitingPopup> _waitingForFreeHands;
    /// Level-ups whose news has not yet been closed. Until it has, the level bar stays full at the
    /// level before.
    int _levelUpsUnread = 0;
    RoutineHandle _showingWhenHandsFree;
    Lease<KQPfUIHandClick> _handClick;
    Lease<KQPfGuideLineToTarget> _guidePathToDestination;
    KQType _furnitureBeingPlaced = KQType::None;
};
