/*
 * Takes a customer from waiting for an order to leaving the counter with it. One task polls the
 * serving table until the tray is there and the order is still on record; another claims the tray,
 * clears the order from the truck's archive and hands the food over in timed steps. Afterwards the
 * customer's status is set to eating at a table or to leaving. The table and the order are looked
 * up anew when needed, as an order can be refunded in between.
 */
#include "game/people/behaviour/pick_up_tasks.h"

#include "game/archive/truck/truck_wrapper.h"
#include "game/core/events.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/store/game_manager.h"

namespace {

bool IsForHere(const KQPfNPCCustomer& customer) {
    return customer.GetCurrentOrderType() == KQCustomerOrderType::ForHere;
}

/// An order that the closing has refunded is no longer the customer's, though its food may still
/// lie on the table.
bool IsPaidFor(const KQPfMenuServeTable& table, uint64_t orderID) {
    // Without archive data for the truck no order can be found, so it counts as not paid for.
    ArchiveFoodTruckWrapper* truck = table.FoodTruck_GetFoodTruckArchiveData();
    return truck &&
           truck->CustomerWaitingMenu().GetCustomerWaitingMenuOf(table.InteractableType(), orderID);
}

// Also ends the upper-body animation, as a customer who picked up food to eat here is left in the
// holding pose.
void PackToGo(KQPfNPCCustomer& customer) {
    customer.ChangeOrderTypeToGo();
    customer.InvokeAnim(KQNPCAnimType::Customer_Upper_None);
}

}  // namespace

void KQBTCustomerCheckMenuPrepared::OnStart() {
    // Both clocks start now, so the first look at the table comes a full check period later.
    _lastCheckTime = _animStartTime = _Now();
    // A negative initial value asks for a random duration instead.
    _animDuration = _changeAnimPeriodInitialValue >= 0 ? _changeAnimPeriodInitialValue
                                                       : _GetNextWaitDurationForChangingAnimation();
    // Counts as idle from the start, so the first change always leads to a waiting animation, even
    // when idle phases are played in between.
    _isPlayingIdle = true;
}

TaskStatus KQBTCustomerCheckMenuPrepared::_Tick(KQPfNPCCustomer& customer) {
    if (_Since(_lastCheckTime) >= _menuCheckPeriod) {
        _lastCheckTime = _Now();
        const KQPfMenuServeTable* table = ServeTableOf(customer);
        const uint64_t orderID = customer.CurrentCustomerOrderID();
        // The tray alone is not enough: the food of a refunded order may still lie there.
        if (table && table->Tray_PeekTrayFor(orderID) && IsPaidFor(*table, orderID))
            return TaskStatus::Success;
    }
    if (_Since(_animStartTime) >= _animDuration)
        _ChangeAnimation(customer);
    return TaskStatus::Running;
}

float KQBTCustomerCheckMenuPrepared::_GetNextWaitDurationForChangingAnimation() const {
    return RandomGenerator::GetRange(_changeAnimPeriodMin, _changeAnimPeriodMax);
}

void KQBTCustomerCheckMenuPrepared::_ChangeAnimation(KQPfNPCCustomer& customer) {
    using enum KQNPCAnimType;
    _animStartTime = _Now();
    // With idle phases switched on, this alternates between idle and waiting; switched off, it
    // stays false and one waiting animation follows another.
    _isPlayingIdle = _playIdleAnimationPerEachAnim && !_isPlayingIdle;
    if (_isPlayingIdle) {
        _animDuration =
            RandomGenerator::GetRange(_playIdleAnimationDurationMin, _playIdleAnimationDurationMax);
        return customer.InvokeAnim(Customer_IdleNormal);
    }
    const KQNPCAnimType anim = _waitAnims.Take({Customer_WaitMenu_Idle1, Customer_WaitMenu_Idle2,
                                                Customer_WaitMenu_Idle3, Customer_WaitMenu_Idle4});
    const float length = DescriptorElement::AnimDurationOf(anim);
    // Lets the animation play to its end. If its length is not known to be above zero, a random
    // duration keeps it from being replaced in the next tick.
    _animDuration = length > 0 ? length : _GetNextWaitDurationForChangingAnimation();
    customer.InvokeAnim(anim);
}

TaskStatus KQBTCustomerOccupyMenuServeTable::_Tick(KQPfNPCCustomer& customer) {
    KQPfMenuServeTable* table = ServeTableOf(customer, TargetMenuServeTable.Value());
    Node* point = table ? table->WaitPoint_OccupyPoint(&customer) : nullptr;
    // The point is booked even when no destination is replaced; KQBTCustomerUnoccupyMenuServeTable
    // gives it back.
    if (point && SetTargetDesinationForCustomer && TargetDestination.Value())
        TargetDestination.SetValue(point);
    return SucceedIf(point);
}

TaskStatus KQBTCustomerUnoccupyMenuServeTable::_Tick(KQPfNPCCustomer& customer) {
    KQPfMenuServeTable* table = ServeTableOf(customer, TargetMenuServeTable.Value());
    if (table)
        table->WaitPoint_Unoccupy(&customer);
    return SucceedIf(table);
}

// Each status waits for its own duration before its action runs, and each action but the last
// chooses what follows. The claim can end the task early.
TaskStatus KQBTCustomerTryToPickupMenu::_Tick(KQPfNPCCustomer& customer) {
    using enum _KQPickingStatus;
    if (_Since(_startTime) < _DurationOfStatus())
        return TaskStatus::Running;
    switch (_status) {
    case PickingReady: return _Claim(customer);
    case PickingStart:
        // Once the customer has accepted the tray, it is forgotten here, so that OnEnd does not
        // return it to the pool. If it is refused, the pointer stays and OnEnd takes care of it.
        if (_trayOrBag && customer.PerformMenuServing(*_trayOrBag, _trayOrBag->OrderTypeOnTray()))
            _trayOrBag = nullptr;
        return _TransitTo(PickingEnd);
    case PickingEnd:
        customer.InvokeAnim(KQNPCAnimType::Customer_IdleNormal);
        // Played after the idle animation, so that a customer who eats here goes on holding the
        // tray.
        if (IsForHere(customer))
            customer.InvokeAnim(KQNPCAnimType::Customer_Upper_Holding);
        return _TransitTo(PickingComplete);
    default: return TaskStatus::Success;
    }
}

// Matters when the task ends between the claim and the handover, while the tray belongs to neither
// table nor customer.
void KQBTCustomerTryToPickupMenu::OnEnd() { ReturnToPool(_trayOrBag); }

float KQBTCustomerTryToPickupMenu::_DurationOfStatus() const {
    switch (_status) {
    case _KQPickingStatus::PickingReady: return _durationPickingReady;
    case _KQPickingStatus::PickingStart: return _durationAnimPickingStart;
    case _KQPickingStatus::PickingEnd: return _durationAnimPickingEnd;
    default: return _durationPickingWaitAfterComeplte;
    }
}

TaskStatus KQBTCustomerTryToPickupMenu::_TransitTo(_KQPickingStatus status) {
    _status = status;
    _startTime = _Now();
    return TaskStatus::Running;
}

// Fails only without a table. An order that is gone or a tray that cannot be had gives success
// with empty hands, so the tree moves on instead of trying again.
TaskStatus KQBTCustomerTryToPickupMenu::_Claim(KQPfNPCCustomer& customer) {
    KQPfMenuServeTable* table = ServeTableOf(customer);
    if (!table)
        return TaskStatus::Failure;
    const uint64_t orderID = customer.CurrentCustomerOrderID();
    ArchiveFoodTruckWrapper* truck = table->FoodTruck_GetFoodTruckArchiveData();
    // Asked again because the order may have been refunded since the tray was seen.
    if (!truck || !IsPaidFor(*table, orderID))
        return TaskStatus::Success;
    _trayOrBag = table->Tray_PopupTray(orderID, &table->GetNode(), false);
    if (!_trayOrBag)
        return TaskStatus::Success;

    ArchiveFoodTruckCustomerWaitingMenu& orders = truck->CustomerWaitingMenu();
    // The order is cleared only once the tray is in hand; before that, an early return leaves the
    // archive as it was. Both removals precede Save, so that what it writes contains neither
    // entry.
    orders.MenuServeTable_RemoveHandledOrderID(table->InteractableType(), orderID, false);
    orders.RemoveCustomerWaitingMenu(table->InteractableType(), orderID, false);
    orders.Save();
    customer.InvokeAnimPickUp(_trayOrBag->Position());
    Events().Broadcast(events::kCustomerReceiveFood);
    return _TransitTo(_KQPickingStatus::PickingStart);
}

TaskStatus KQBTCustomerDoAfterGetMenu::_Tick(KQPfNPCCustomer& customer) {
    // This only asks for a free chair and names no customer to keep it for. The chair is taken
    // later by KQBTCustomerOccupyEmptyTable, which can still fail.
    if (IsForHere(customer) && GameManager().Stock().HasEmptyTableChairForCustomer(false)) {
        customer.SetCurrentStatus(KQCustomerStatus::EatInTable);
        return TaskStatus::Success;
    }
    // Reached by those who wanted to eat here but found no chair; an order to go needs no change.
    if (IsForHere(customer))
        PackToGo(customer);
    customer.SetCurrentStatus(KQCustomerStatus::GoExit);
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerIsOrderTypeForHere::_Tick(KQPfNPCCustomer& customer) {
    return SucceedIf(IsForHere(customer));
}

TaskStatus KQBTCustomerForceChangeToGo::_Tick(KQPfNPCCustomer& customer) {
    // A customer who already has the order to go keeps their current animation.
    if (customer.GetCurrentOrderType() != KQCustomerOrderType::ToGo)
        PackToGo(customer);
    return TaskStatus::Success;
}
