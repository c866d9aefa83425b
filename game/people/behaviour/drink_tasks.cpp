/*
 * Takes a customer through pouring their own drink. The first drink machine of the customer's
 * truck is found and put into a shared value, from which the later tasks work. Registering in the
 * machine's line and occupying the machine each have a task that undoes them; the filling task
 * does neither, so the tree has to place them around it. Filling is a chain of timed statuses in
 * which a cup goes from the tray to the machine and back.
 */
#include "game/people/behaviour/drink_tasks.h"

#include "game/core/object_pool.h"
#include "game/kitchen/front/customer_cup.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/machines/drink_machine.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/points/wait_line.h"

namespace {

// Looks only at the first machine in the truck's list, so further drink machines are never chosen.
// Null without a truck.
KQPfMachineBase* DrinkMachineFor(const KQPfNPCCustomer& customer) {
    const auto* truck = GameManager().Stock().FoodTruck_Get(customer.TargetFoodTruckType());
    return truck ? ElementOrDefault(truck->Machine_GetAllForMenuKind(KQMenuKind::Drink, true), 0)
                 : nullptr;
}

// The first drink in the order stands for all of them; kNoMenu if there is none.
KQMenuType DrinkOf(const KQPfNPCCustomer& customer) {
    const std::vector<KQMenuType>& menus = customer.GetMenuToOrder();
    const auto drink = std::ranges::find_if(menus, KQInteractableType::IsMenuTypeDrink);
    return drink == menus.end() ? kNoMenu : *drink;
}

}  // namespace

TaskStatus KQBTCustomerFindDrinkMachine::_Tick(KQPfNPCCustomer& customer) {
    KQPfMachineBase* machine = DrinkMachineFor(customer);
    KQCustomerWaitLine* line = machine ? machine->WaitLine() : nullptr;
    // Leaves before anything is written or registered, so a failure has nothing to undo.
    if (!line)
        return TaskStatus::Failure;
    DrinkMachine.SetValue(machine);
    Node* point = line->PeekRandomPoint();
    if (RegisterWaitingCount)
        line->WaitingObject_Register(&customer);
    // When the line offers no point, the customer goes to the machine's own visiting point.
    if (SetDestinationOnSuccess.Value())
        TargetDestination.SetValue(point ? *point : machine->GetStaffVisitingPoint());
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerOccupyDrinkMachine::_Tick(KQPfNPCCustomer& customer) {
    auto* machine = As<KQPfMachineDrink>(OccupyingDrinkMachine.Value());
    // The question names no customer, so this also fails for one who already holds the machine.
    if (!machine || machine->Customer_IsCustomerOccupying())
        return TaskStatus::Failure;
    machine->Customer_Occupy(&customer);
    if (SetTargetDesinationForCustomer && TargetDestination.Value())
        TargetDestination.SetValue(machine->GetStaffVisitingPoint());
    return TaskStatus::Success;
}

void KQBTCustomerFillDrinkInCup::OnStart() {
    _status = _KQDrinkFillStatus::None;
    _lastSnapTime = _Now();
}

// The action of a status runs when its time is over, not when it begins. Without a machine, a tray
// or a drink the actions are skipped but the clock runs on, so the task still succeeds, after
// about 6.5 seconds with the default durations.
TaskStatus KQBTCustomerFillDrinkInCup::_Tick(KQPfNPCCustomer& customer) {
    // Must come before the duration is looked up, as Complete has none.
    if (_status == _KQDrinkFillStatus::Complete)
        return TaskStatus::Success;
    if (_Since(_lastSnapTime) < _DurationOfStatus())
        return TaskStatus::Running;

    auto* machine = As<KQPfMachineDrink>(CurrentDrinkMachine.Value());
    KQPfMenuServeCustomerTrayOrBag* tray = customer.PeekCustomerTray();
    if (machine && tray && customer.HasDrinkMenu())
        _FinishStatus(*machine, *tray, DrinkOf(customer));
    _status = _KQDrinkFillStatus(int(_status) + 1);
    _lastSnapTime = _Now();
    return TaskStatus::Running;
}

// The array is indexed by the status, so its order must follow the enum from None to
// EndFilling_End.
float KQBTCustomerFillDrinkInCup::_DurationOfStatus() const {
    const float durations[] = {InitialDelayForStarting,  DurationStartFilling_Start,
                               DurationStartFilling_End, DurationFilling,
                               DurationEndFilling_Start, DurationEndFilling_End};
    return durations[int(_status)];
}

// With the default durations the cup goes under the tap at 1 second, filling starts at 1.5 and
// stops at 5.5, the cup leaves at 6 and the drink shows on the tray at 6.5.
void KQBTCustomerFillDrinkInCup::_FinishStatus(KQPfMachineDrink& machine,
                                               KQPfMenuServeCustomerTrayOrBag& tray,
                                               KQMenuType drink) {
    switch (_status) {
    case _KQDrinkFillStatus::StartFilling_Start: return _SetCupUnderTap(machine, tray, drink);
    case _KQDrinkFillStatus::StartFilling_End: return machine.TryToStartFillCustomerCup(drink);
    case _KQDrinkFillStatus::Filling: return machine.TryToStopFillCustomerCup(drink);
    case _KQDrinkFillStatus::EndFilling_Start:
        // The tray gets the length of the next status, at whose end the temporary cup is taken off
        // again.
        tray.PushTemporaryCup(machine.PopupCustomerCup(drink, &GetNode()), DurationEndFilling_End);
        return;
    case _KQDrinkFillStatus::EndFilling_End:
        if (KQPfCustomerCupBase* cup = tray.PopUpTemporaryCup(&GetNode()))
            cup->DestroySelf();
        return tray.ShowAllDrinkMenu(true);
    default: return;
    }
}

void KQBTCustomerFillDrinkInCup::_SetCupUnderTap(KQPfMachineDrink& machine,
                                                 KQPfMenuServeCustomerTrayOrBag& tray,
                                                 KQMenuType drink) {
    auto* cup = Pool().PopupCustomerCup<KQPfCustomerCupBase>(&GetNode());
    if (!cup)
        return;
    cup->SetMenuType(drink);
    cup->SetPosition(tray.Position());
    // A cup that the machine refuses has no other owner, so it is destroyed here.
    if (!machine.PushCustomerCup(cup, DurationEndFilling_End))
        cup->DestroySelf();
    tray.ShowAllDrinkMenu(false);
}

TaskStatus KQBTCustomerUnoccupyDrinkMachine::_Tick(KQPfNPCCustomer& customer) {
    auto* machine = As<KQPfMachineDrink>(OccupyingDrinkMachine.Value());
    if (machine)
        machine->Customer_Unoccupy(&customer);
    return SucceedIf(machine);
}

// Undoes the registration made while finding the machine. Fails if there is no machine or it has
// no line.
TaskStatus KQBTCustomerUnregisterWaitingObjectOfMachine::_Tick(KQPfNPCCustomer& customer) {
    const KQPfMachineBase* machine = OccupyingMachine.Value();
    KQCustomerWaitLine* line = machine ? machine->WaitLine() : nullptr;
    if (line)
        line->WaitingObject_Unregister(&customer);
    return SucceedIf(line);
}
