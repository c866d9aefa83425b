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
class KQPfPrepTrayBase;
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

private:
    Ref<KQPfFoodTruckBase> _workingFoodTruck;
    Role _currentRole = Role::None;
    Status _currentStaffStatus = Status::Common_None;
    bool _isTryingToChangeWorkingFoodTruck = false;
};
