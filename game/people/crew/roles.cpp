/*
 * Runs a crew member as a state machine: a role is chosen by priority, its first status is set,
 * and a table gives the pace, duration and handler of the statuses that act. Handlers move on by
 * changing the status or, when out of work, by calling _TryToChangeStaffRole, which only raises a
 * flag; the choice is made after a delay in _UpdateForTryingToChangeRole. These waits and steps
 * share the timer _elapsed, so whatever switches between them has to clear it.
 */
#include "game/people/staff_food_truck_crew.h"
#include "game/tables/static_data.h"

#include <bit>

// Which role a member of the crew takes, and when each of its steps is due.

using Crew = KQPfNPCStaffFoodTruckCrew;

namespace {

Crew::Status FirstStatusOf(Crew::Role role) {
    switch (role) {
    case Crew::Role::Cashier: return Crew::Status::Cashier_Checkout_WaitAvailableCounter;
    case Crew::Role::MenuServer: return Crew::Status::MenuServer_WaitAvailableMenuServeTable;
    case Crew::Role::Chef: return Crew::Status::Chef_WaitAvailableMacine;
    case Crew::Role::StockClerk: return Crew::Status::StockClerk_WaitChooseIngredient;
    case Crew::Role::Busser: return Crew::Status::Busser_Ready;
    // Common_None has no row in the table of _StepOf, so a crew member without a role performs no
    // steps.
    default: return Crew::Status::Common_None;
    }
}

}  // namespace

// The wait is scaled by the moving speed: at a speed of 2, a wait of 4 is over after 2 units of
// real time. Before work has started the request is refused without clearing the timer, so it is
// repeated on the next update.
void Crew::_UpdateForStaffRole(float deltaTime) {
    _elapsed += GetActionSpeedFor(KQWorkSpeedType::MovingSpeed) * deltaTime;
    if (_elapsed >= Tables().WorkingSpeed.Staff_WaitToDecideRole)
        _TryToChangeStaffRole();
}

void Crew::_TryToChangeStaffRole() {
    if (!IsWorkStarted())
        return;
    // A crew member who holds a ready point already skips the role search, which may go through
    // orders and storages. The role found here only decides whether to walk to a ready point; it
    // is not kept.
    if (!_ReadyPoint_GetOccupyingPoint() && _StaffRole_ChooseNextRole() == Role::None)
        _MoveStaffTo(_ReadyPoint_TryToOccupy(), kOnTheSpot);
    _isTryingToChangeRole = true;
    _elapsed = _elapsedForOnMove = 0;
}

// Makes the choice that _TryToChangeStaffRole asked for. The delay is plain time, not scaled by
// any work speed.
void Crew::_UpdateForTryingToChangeRole(float deltaTime) {
    if ((_elapsed += deltaTime) < _durationTryingToChangeRole)
        return;
    _elapsed = 0;
    _isTryingToChangeRole = false;
    // Chosen afresh, since orders and stock may have changed during the delay.
    const Role role = _StaffRole_ChooseNextRole();
    // A busser chosen as busser again carries on with the present status and places. Any other
    // role starts over from its first status, even if it is the same one as before.
    if (role == Role::Busser && _currentRole == Role::Busser)
        return;
    _TryToUnoccupyFromAll();
    _TransitStaffRole(role);
    // With nothing to do, this starts the next delay, so the search goes on until some role fits.
    if (role == Role::None)
        _TryToChangeStaffRole();
}

// Without a tray no role is given at all, not even one that carries nothing.
Crew::Role Crew::_StaffRole_ChooseNextRole() const {
    if (!_trayToMoveIngredients)
        return Role::None;
    // Roles are bit flags. An allowed value of 4 has one bit and is returned at once, without
    // asking whether there is work, so the first step of a role must cope with finding none. A
    // value of 6 has two bits and goes through the priority list; 0 matches nothing there and ends
    // as None.
    if (std::has_single_bit(uint32_t(_allowedStaffRoles)))
        return _allowedStaffRoles;
    for (const Role role : _rolePriority)
        if (_StaffRole_CanWorkAs(role))
            return role;
    return Role::None;
}

bool Crew::_StaffRole_CanWorkAs(Role role) const {
    if ((int32_t(role) & int32_t(_allowedStaffRoles)) == 0)
        return false;
    // The checks below use the truck without testing it, so they must not be reached when there is
    // none. Bussing is the one role possible without a truck.
    if (!_workingFoodTruck)
        return role == Role::Busser;
    switch (role) {
    case Role::Cashier: return _StaffRole_CanWorkAsCashier();
    case Role::MenuServer: return _StaffRole_CanWorkAsMenuServer();
    case Role::Chef: return _StaffRole_CanWorkAsChef();
    case Role::StockClerk: return _StaffRole_CanWorkAsStockClerk();
    // A busser is accepted without looking for work, so roles listed after it in _rolePriority are
    // not reached when bussing is allowed.
    default: return role == Role::Busser;
    }
}

void Crew::_TransitStaffRole(Role role) {
    _currentRole = role;
    _TransitStaffStatusTo(FirstStatusOf(role));
}

void Crew::_DropRole(Status status) {
    _currentRole = Role::None;
    _TransitStaffStatusTo(status);
    // Cleared here as well, because _TransitStaffStatusTo leaves the timer alone when the status
    // stays the same.
    _elapsed = 0;
}

// The timers restart only on a real change. Setting the current status again keeps the time
// already gathered.
void Crew::_TransitStaffStatusTo(Status newStatus) {
    if (std::exchange(_currentStaffStatus, newStatus) != newStatus)
        _elapsed = _elapsedForOnMove = 0;
}

void Crew::_UpdateForStaffStatus(float deltaTime) {
    // Someone whose hire has ended leaves only while waiting for a customer at the counter, so a
    // payment under way is not cut off here. Without a spawn point to walk to, the normal steps go
    // on.
    if (HiringStatus() == KQStaffHiringStatus::HiredTerminated &&
        _currentStaffStatus == Status::Cashier_Checkout_WaitCustomer && SpawnPointRef()) {
        _changeHiringStatusForHireTerminate = true;
        return _MoveStaffTo(SpawnPointRef(), kOnTheSpot);
    }
    const std::optional<Step> step = _StepOf(_currentStaffStatus);
    // A truck's facilities last as long as it does, so the steps of its roles need not check them.
    if (!step || HiringStatus() == KQStaffHiringStatus::JobSeeking ||
        (!_workingFoodTruck && _currentRole != Role::Busser))
        return;
    // Speed stretches the time gathered, not the duration: at a speed of 1.5, a step of 3 is due
    // after 2.
    _elapsed += GetActionSpeedFor(step->pace) * deltaTime;
    if (_elapsed < step->duration)
        return;
    // Cleared before the handler runs, so the handler may set the timer itself. Time beyond the
    // duration is dropped, not carried over. A handler that leaves the status unchanged is called
    // again after another full duration, which is how work on one unit at a time repeats.
    _elapsed = 0;
    (this->*step->act)();
}

std::optional<Crew::Step> Crew::_StepOf(Status status) {
    using enum Status;
    using enum KQWorkSpeedType;
    constexpr KQWorkSpeedType kUnscaled = None;
    // The timer is compared with "less than", so a duration of 0 is due on the first update.
    constexpr float kEveryFrame = 0;
    constexpr float kTakingCounter = 1;
    constexpr float kTakingMachine = 0.5f;

    const KQStaticDataWorkSpeed& time = Tables().WorkingSpeed;
    // A status acts only if it has a row here; a new one without a row would leave its crew member
    // standing. The row order does not matter as long as a status appears once. The table is built
    // on each call, so it uses the durations the static data holds at that moment.
    const Step steps[] = {
        {Cashier_Checkout_WaitAvailableCounter, CheckoutSpeed, kTakingCounter,
         &Crew::_Handle_Cashier_WaitAvailableCounter},
        {Cashier_Checkout_WaitCustomer, CheckoutSpeed, time.Cashier_WaitCustomer,
         &Crew::_Handle_Cashier_CheckoutWaitCustomer},
        {Cashier_Checkout_WaitPayFromCustomer, kUnscaled, kEveryFrame,
         &Crew::_Handle_Cashier_CheckoutWaitPayFromCustomer},
        {Cashier_Checkout_WaitAutomaticPay, CheckoutSpeed, time.Cashier_AutomaticPay,
         &Crew::_Handle_Cashier_CheckoutWaitAutomaticPay},
        {Cashier_Checkout_WaitPaymentComplete, CheckoutSpeed, time.Cashier_Checkout,
         &Crew::_Handle_Cashier_CheckoutWaitPaymentComplete},

        {MenuServer_WaitAvailableMenuServeTable, kUnscaled, kEveryFrame,
         &Crew::_Handle_MenuServer_WaitAvailableMenuServeTable},
        {MenuServer_WaitToStartingServe, MenuServingSpeed, time.MenuServer_InitialWait,
         &Crew::_Handle_MenuServer_WaitForStartingServe},
        {MenuServer_Serving, MenuServingSpeed, time.MenuServer_ServingPeriod,
         &Crew::_Handle_MenuServer_Serve},
        {MenuServer_WaitAfterServing, kUnscaled, time.MenuServer_AnimationForServing,
         &Crew::_Handle_MenuServer_WaitAfterServing},

        {Chef_WaitAvailableMacine, kUnscaled, kTakingMachine,
         &Crew::_Handle_Chef_WaitAvailableMachine},
        {Chef_MainStation_Ready, CookingSpeed, time.Chef_Main_CookReadyComplete,
         &Crew::_Handle_Chef_Cooking_Ready},
        {Chef_MainStation_WaitChooseWhatToDo, CookingSpeed, time.Chef_Main_ChooseMenuToCook,
         &Crew::_Handle_Chef_MainStation_WaitChooseWhatToDo},
        {Chef_MainStation_Make_MainFood, CookingSpeed, time.Chef_Main_StepToMakeFood,
         &Crew::_Handle_Chef_MainStation_MakeMainFood},
        {Chef_MainStation_Roast_Ingredient, CookingSpeed, time.Chef_Main_RoastPeriod,
         &Crew::_Handle_Chef_MainStation_RoastIngredient},
        {Chef_MainStation_Move_RoastComplete, CookingSpeed, time.Chef_Main_MoveRoastedIngredient,
         &Crew::_Handle_Chef_MainStation_MoveRoastComplete},
        {Chef_SideStation_WaitChooseWhatToDo, CookingSpeed, time.Chef_Side_ChooseMenuToCook,
         &Crew::_Handle_Chef_SideStation_WaitChooseWhatToDo},
        {Chef_SideStation_PutIngredientInToFryer, CookingSpeed,
         time.Chef_Side_ReadyToTapPreparationTray,
         &Crew::_Handle_Chef_SideStation_PutIngredientInToFryer},
        {Chef_SideStation_StartFrying, CookingSpeed, time.Chef_Side_StartFry,
         &Crew::_Handle_Chef_SideStation_StartFrying},
        {Chef_SideStation_MoveFryedIngredient, CookingSpeed, time.Chef_Side_MoveFryedIngredient,
         &Crew::_Handle_Chef_SideStation_MoveFryedIngredient},
        {Chef_SideStation_MakeSide, CookingSpeed, time.Chef_Side_MakeSide,
         &Crew::_Handle_Chef_SideStation_MakeSide},

        {StockClerk_WaitChooseIngredient, IngredientFillSpeed,
         time.StockClerk_WaitToChooseIngredient, &Crew::_Handle_StockClerk_WaitChooseIngredient},
        {StockClerk_PickUpIngredientFromStorage, IngredientFillSpeed,
         time.StockClerk_PickUpIngredientFromStorage,
         &Crew::_Handle_StockClerk_PickUpIngredientFromStrage},
        {StockClerk_ChooseCookingMachineToPlaceInstantly, kUnscaled, kEveryFrame,
         &Crew::_Handle_StockClerk_ChooseCookingMachineToPlaceInstantly},
        {StockClerk_WaitTimeToMoveToCookingStation, IngredientFillSpeed,
         time.StockClerk_WaitTimeToMoveToCookingStation,
         &Crew::_Handle_StockClerk_WaitTimeToMoveToCookingStation},
        {StockClerk_PlaceIngredientOnMachine, IngredientFillSpeed,
         time.StockClerk_PlaceIngredientOnCookingStation,
         &Crew::_Handle_StockClerk_PlaceIngredientOnMachine},
        {StockClerk_WaitTimeToMoveToIngredientStorage, IngredientFillSpeed,
         time.StockClerk_WaittimeToMoveToIngredientStorage,
         &Crew::_Handle_StockClerk_WaitTimeToMoveToIngredientStorage},
        {StockClerk_PlaceIngredientOnStorage, IngredientFillSpeed,
         time.StockClerk_PlaceIngredientOnStorage,
         &Crew::_Handle_StockClerk_PlaceIngredientOnStorage},

        {Busser_Ready, TableCleaningSpeed, time.Busser_Ready, &Crew::_Handle_Busser_Ready},
        {Busser_FindTableToClear, TableCleaningSpeed, time.Buffer_FindTableToClear,
         &Crew::_Handle_Busser_FindTableToClear},
        {Busser_OccupyTableToClean, TableCleaningSpeed, time.Busser_OccupyTableToClear,
         &Crew::_Handle_Busser_OccupyTableToClean},
        {Busser_CleanTable, TableCleaningSpeed, time.Busser_CleanTable,
         &Crew::_Handle_Busser_CleanTable},
        {Busser_WaitAfterPickUpTrash, TableCleaningSpeed, time.Busser_WaitAfterPickupTrash,
         &Crew::_Handle_Busser_WaitAfterPickUpTrash},
        {Busser_TrashTrayTrash, TableCleaningSpeed, time.Busser_TrashTrayTrash,
         &Crew::_Handle_Busser_TrashTrayTrash},
        {Busser_WaitAfterTrashTrayTrash, TableCleaningSpeed, time.Busser_WaitAfterTrashTrayTrash,
         &Crew::_Handle_Busser_WaitAfterTrashTrayTrash},
    };
    const Step* step = std::ranges::find(steps, status, &Step::status);
    // The array is local, so the row is returned as a copy; a pointer to it would dangle.
    return step == std::end(steps) ? std::nullopt : std::optional(*step);
}
