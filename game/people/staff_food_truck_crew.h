#pragma once

#include "game/archive/elements/counts.h"
#include "game/archive/truck/customer_waiting_menu.h"
#include "game/catalog/business_types.h"
#include "game/people/staff_base.h"

class ArchiveFoodTruckWrapper;
class KQPfCounterBase;
class KQPfCustomerTrayTrash;
class KQPfFoodTruckBase;
class KQPfMachineBase;
class KQPfMenuServeTable;
class KQPfNPCCustomer;
class KQPfPrepTrayBase;
class KQPfStaffHandProp;
class KQPfStorageIngredientsStorage;
class KQPfTableBase;
class KQPfTrashCanBase;
class KQPfTrayToMoveIngredients;

/// A member of a truck's crew, or a busser. All day they take the most urgent role that has work,
/// and go through its steps until it has none. They use the facilities as the player does, and
/// make way when the player wants one.
class KQPfNPCStaffFoodTruckCrew : public KQPfNPCStaffBase {
public:
    /// Flags.
    enum class _KQStaffRoleType : int32_t {
        None = 0,
        Everything = -1,
        Cashier = 1,
        MenuServer = 2,
        Chef = 4,
        StockClerk = 8,
        Busser = 16,
    };

    /// The steps of the roles.
    enum class _KQStaffStatus : int32_t {
        Common_None = 0,
        Common_GoBackToHome = 1,
        Cashier_Checkout_WaitAvailableCounter = 10011,
        Cashier_Checkout_WaitCustomer = 10012,
        Cashier_Checkout_WaitPayFromCustomer = 10013,
        Cashier_Checkout_WaitAutomaticPay = 10014,
        Cashier_Checkout_WaitPaymentComplete = 10015,
        MenuServer_WaitAvailableMenuServeTable = 20001,
        MenuServer_WaitToStartingServe = 20002,
        MenuServer_Serving = 20003,
        MenuServer_WaitAfterServing = 20004,
        Chef_WaitAvailableMacine = 30001,
        Chef_MainStation_Ready = 30011,
        Chef_MainStation_WaitChooseWhatToDo = 30012,
        Chef_MainStation_Make_MainFood = 30021,
        Chef_MainStation_Roast_Ingredient = 30022,
        Chef_MainStation_Move_RoastComplete = 30023,
        Chef_SideStation_WaitChooseWhatToDo = 30031,
        Chef_SideStation_PutIngredientInToFryer = 30032,
        Chef_SideStation_StartFrying = 30033,
        Chef_SideStation_MoveFryedIngredient = 30034,
        Chef_SideStation_MakeSide = 30035,
        StockClerk_WaitChooseIngredient = 40001,
        StockClerk_PickUpIngredientFromStorage = 40002,
        StockClerk_ChooseCookingMachineToPlaceInstantly = 40003,
        StockClerk_WaitTimeToMoveToCookingStation = 40004,
        StockClerk_PlaceIngredientOnMachine = 40005,
        StockClerk_WaitTimeToMoveToIngredientStorage = 40006,
        StockClerk_PlaceIngredientOnStorage = 40007,
        Busser_Ready = 50001,
        Busser_FindTableToClear = 50002,
        Busser_OccupyTableToClean = 50003,
        Busser_CleanTable = 50004,
        Busser_WaitAfterPickUpTrash = 50005,
        Busser_TrashTrayTrash = 50006,
        Busser_WaitAfterTrashTrayTrash = 50007,
    };

    using Role = _KQStaffRoleType;
    using Status = _KQStaffStatus;

    // Set by the template.
    Role _allowedStaffRoles = Role::Everything;
    /// Its parent also holds a busser's trash. Without it they never take a role.
    Ref<KQPfTrayToMoveIngredients> _trayToMoveIngredients;
    /// Shows what a tap at a station or the serve table moves; optional.
    Ref<KQPfStaffHandProp> _handProp;

    /// Null before work starts, and for one who has no truck.
    KQPfFoodTruckBase* WorkingFoodTruck() const { return _workingFoodTruck; }
    /// The staff record names another truck, or none: they change over, or go home, as soon as
    /// they can leave what they are doing.
    void TryToChangeWorkingFoodTruck() { _isTryingToChangeWorkingFoodTruck = true; }

    Role CurrentRole() const { return _currentRole; }
    Status CurrentStaffStatus() const { return _currentStaffStatus; }
    bool IsStaffWorkingAsCashier() const { return _currentRole == Role::Cashier; }
    bool IsStaffWorkingAsMenuServer() const { return _currentRole == Role::MenuServer; }
    bool IsStaffWorkingAsChef() const { return _currentRole == Role::Chef; }
    bool IsStaffWorkingAsStockClerk() const { return _currentRole == Role::StockClerk; }

    void StartWork() override;
    void StopWork() override;
    /// They walk to their spawn point, and go back to the pool there.
    void GoHome() override;
    void TryToUnoccupySelf() override;
    void YieldToPlayer() override;
    void Cleanup() override;
    /// After the closing hour, sends one who is between jobs home. The store day does not ask: its
    /// crew stay for the last orders.
    void _UpdateForCafeClosing();
    /// Where the facility of their role has its staff wait; a clerk or a busser, who has none,
    /// takes the nearest ready point instead, and null comes back. The store day does not ask.
    Node* _GetReadyPointOfCurrentWorkingFacility();

private:
    using Trays = std::vector<KQPfPrepTrayBase*>;

    /// What a status does, once its clock has run for `duration` seconds at that kind of speed.
    struct Step {
        Status status;
        KQWorkSpeedType pace;
        float duration;
        void (KQPfNPCStaffFoodTruckCrew::*act)();
    };

    static constexpr float _durationTryingToChangeRole = 0.5f;
    static constexpr Role _rolePriority[] = {Role::MenuServer, Role::Cashier, Role::Chef,
                                             Role::StockClerk, Role::Busser};

    void _MyUpdate() override;
    void _UpdateForMove(float deltaTime) override;
    void _OnMoveOnArrival() override;

    // Choosing a role.
    void _UpdateForStaffRole(float deltaTime);
    /// They go on with nothing for half a second, and then choose.
    void _TryToChangeStaffRole();
    void _UpdateForTryingToChangeRole(float deltaTime);
    Role _StaffRole_ChooseNextRole() const;
    bool _StaffRole_CanWorkAs(Role role) const;
    void _TransitStaffRole(Role role);
    void _DropRole(Status status = Status::Common_None);

    // Going through its steps.
    static std::optional<Step> _StepOf(Status status);
    void _UpdateForStaffStatus(float deltaTime);
    void _TransitStaffStatusTo(Status newStatus);
    /// Leaves the ready point for a job.
    void _SetOutFor(const Node& point, const Arrival& arrival, Status status);
    void _TryToUnoccupyFromAll();

    // Idling. Without ready points the spawn point stands in.
    void _Staff_MoveToReadyStatus(Status readyState);
    /// The one that they hold, or else the nearest.
    Node* _ReadyPoint_TryToOccupy();
    void _ReadyPoint_TryToUnoccupy();
    Node* _ReadyPoint_GetOccupyingPoint() const;

    // Changes of employment.
    /// Null without a truck.
    ArchiveFoodTruckWrapper* _TruckRecord() const;
    KQPfFoodTruckBase* _CurrentWorkingFoodTruck() const;
    bool _CanStaffLeaveWork() const;
    void _ProcessChangeWorkingFoodTruck();
    void _ProcessAfterHireTerminate();

    // The cashier.
    bool _StaffRole_CanWorkAsCashier() const;
    KQPfNPCCustomer* _Cashier_PendingCustomer() const;
    void _Handle_Cashier_WaitAvailableCounter();
    void _Handle_Cashier_CheckoutWaitCustomer();
    void _Handle_Cashier_CheckoutWaitPayFromCustomer();
    void _Handle_Cashier_CheckoutWaitAutomaticPay();
    void _Handle_Cashier_CheckoutWaitPaymentComplete();

    // The menu server.
    bool _StaffRole_CanWorkAsMenuServer() const;
    /// The first whose menus are all finished.
    std::optional<KQMenuWaitingCustomerData> _MenuServer_FindOrderToServe(KQType tableType) const;
    bool _MenuServer_TryToPushCompletedMenuOnMenuServeTable(bool donotServeActually);
    void _Handle_MenuServer_WaitAvailableMenuServeTable();
    void _Handle_MenuServer_WaitForStartingServe();
    void _Handle_MenuServer_Serve();
    void _Handle_MenuServer_WaitAfterServing();

    // The chef, whose steps at a station run only while it is held.
    bool _StaffRole_CanWorkAsChef() const { return _Chef_MachineToWork(); }
    KQPfMachineBase* _Chef_MachineToWork() const;
    void _Chef_Begin(Status job);
    bool _Chef_Tap(const KQPfPrepTrayBase& tray);
    /// Shows the unit that a tap has just moved in the hand, for a moment.
    void _Chef_Hold(KQType ingredient, KQCookingStatus status);
    void _Chef_CleanUpCooking();
    void _Handle_Chef_WaitAvailableMachine();
    void _Handle_Chef_Cooking_Ready();

    Status _Chef_MainStation_BuildWhatToDo();
    KQPfPrepTrayBase* _Chef_MainStation_FindTrayToTapToGrill(const Trays& trays) const;
    KQMenuType _Chef_MainStation_FindMenuToMake() const;
    void _Chef_MainStation_BuildFoodToMake(KQMenuType menu);
    /// False once the assembly is over, finished or not.
    bool _Chef_MainStation_Assemble();
    void _Handle_Chef_MainStation_WaitChooseWhatToDo();
    void _Handle_Chef_MainStation_MakeMainFood();
    void _Handle_Chef_MainStation_RoastIngredient();
    void _Handle_Chef_MainStation_MoveRoastComplete();

    Status _Chef_SideStation_BuildWhatToDoFor() const;
    KQPfPrepTrayBase* _Chef_SideMachine_DecidePrepTrayToTapForFryer(const Trays& prepTrays) const;
    KQPfPrepTrayBase* _Chef_SideStation_FindTrayToFry(bool randomly) const;
    KQPfPrepTrayBase* _Chef_SideStation_FindTrayToMakeSide() const;
    void _Handle_Chef_SideStation_WaitChooseWhatToDo();
    void _Handle_Chef_SideStation_PutIngredientInToFryer();
    void _Handle_Chef_SideStation_StartFrying();
    void _Handle_Chef_SideStation_MoveFryedIngredient();
    void _Handle_Chef_SideStation_MakeSide();

    // The stock clerk.
    struct Errand {
        KQType storageType = KQType::None;
        KQType ingredientType = KQType::None;
    };

    bool _StaffRole_CanWorkAsStockClerk() const;
    std::optional<Errand> _StockClerk_FindErrand() const;
    std::vector<KQType> _StockClerk_IngredientFillOrderWithPriority(
        const IngredientCounts& counts) const;
    /// A station whose tray for the ingredient is empty, before any other that has room for it.
    KQPfMachineBase* _StockClerk_FindMachineToFill(KQType ingredient) const;
    KQPfMachineBase* _StockClerk_EmptyMachineOf(KQType ingredient) const;
    /// What is on the tray, or else what they are going to fetch.
    KQType _StockClerk_HandledIngredient() const;
    KQPfStorageIngredientsStorage* _StockClerk_Bin() const;
    void _StockClerk_TrayToMove_Show(bool show, bool withEffect);
    void _StockClerk_LoadUnit(KQPfStorageIngredientsStorage& bin);
    void _StockClerk_PlaceUnit(KQPfMachineBase& machine);
    /// True, and on to the next choice of role, when the tray is empty.
    bool _StockClerk_TryToFinish();
    void _Handle_StockClerk_WaitChooseIngredient();
    void _Handle_StockClerk_PickUpIngredientFromStrage();
    void _Handle_StockClerk_ChooseCookingMachineToPlaceInstantly();
    void _Handle_StockClerk_WaitTimeToMoveToCookingStation();
    void _Handle_StockClerk_PlaceIngredientOnMachine();
    void _Handle_StockClerk_WaitTimeToMoveToIngredientStorage();
    void _Handle_StockClerk_PlaceIngredientOnStorage();

    // The busser.
    bool _Busser_HasTrashOnTable() const;
    bool _Busser_CanCleanTable() const;
    void _Busser_LeaveTable();
    void _Busser_GiveUp();
    void _Busser_CollectTip();
    void _Busser_ThrowAwayToTrashCan(KQPfCustomerTrayTrash& trayTrash, KQPfTrashCanBase& trashCan);
    void _Handle_Busser_Ready();
    void _Handle_Busser_FindTableToClear();
    void _Handle_Busser_OnMove_OccupyTableToClean(float deltaTime);
    void _Handle_Busser_OccupyTableToClean();
    void _Handle_Busser_CleanTable();
    void _Handle_Busser_WaitAfterPickUpTrash();
    void _Handle_Busser_TrashTrayTrash();
    void _Handle_Busser_WaitAfterTrashTrayTrash();

    Ref<KQPfFoodTruckBase> _workingFoodTruck;
    Role _currentRole = Role::None;
    Status _currentStaffStatus = Status::Common_None;
    float _elapsed = 0;           ///< The clock of the step, or of the choice.
    float _elapsedForOnMove = 0;  ///< A second one, which also runs during a walk.
    bool _isTryingToChangeRole = false;
    bool _isTryingToChangeWorkingFoodTruck = false;
    bool _changeHiringStatusForHireTerminate = false;  ///< On the way home at the end of a hire.

    Ref<KQPfCounterBase> _cashier_currentCounter;
    Ref<KQPfMenuServeTable> _menuserver_currentMenuServeTable;
    Ref<KQPfMachineBase> _chef_currentMachine;
    KQMenuType _chef_cookingMenu = kNoMenu;
    int _chef_cookingMenuIngredientIndex = -1;  ///< The next unit; -1 before the wrapper is out.
    Errand _stockClerk_Target;
    Ref<KQPfMachineBase> _stockClerk_TargetMachine;
    Lease<KQPfTableBase> _busser_currentTable;
    int _busser_currentTableChairIndex = -1;
    Lease<KQPfCustomerTrayTrash> _busser_currentTrayTrash;
    Ref<KQPfTrashCanBase> _busser_currentTargetTrashCan;
};
