/*
 * Covers a customer's meal from taking a chair to leaving it. The table and the chair's index
 * travel between the tasks as shared values, and a missing seat is handled by each task in its own
 * way. While eating, a dish moves between the tray on the table and the customer's hand, driven by
 * a small timed state machine.
 */
#include "game/people/behaviour/meal_tasks.h"

#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/front/table_base.h"
#include "game/people/animation/body_point_manager.h"
#include "game/store/game_manager.h"

namespace {

// A negative index means that no chair was taken, and gives an empty seat that tests as false.
TableChair SeatOf(const KQSharedTable& table, const SharedInt& chairIndex) {
    return chairIndex.Value() < 0 ? TableChair{} : TableChair{table.Value(), chairIndex.Value()};
}

}  // namespace

TaskStatus KQBTCustomerOccupyEmptyTable::_Tick(KQPfNPCCustomer& customer) {
    const TableChair seat = GameManager().Stock().TryOccupyTableByCustomer(&customer);
    if (!seat)
        return TaskStatus::Failure;
    OccupyingTable.SetValue(seat.table);
    OccupyingTableChairIndex.SetValue(seat.chairIndex);
    // The chair is occupied by now, whether or not the customer is sent to it.
    if (SetDestinationOnSuccess.Value())
        TargetDestination.SetValue(seat.table->GetCustomerEnteringTablePoint(seat.chairIndex));
    return TaskStatus::Success;
}

TaskStatus KQBTCustomerPutTrayOnTable::_Tick(KQPfNPCCustomer& customer) {
    const TableChair seat = SeatOf(CurrentTable, CurrentChairIndex);
    if (!seat)
        return TaskStatus::Failure;
    if (KQPfMenuServeTableTray* tray = customer.PopupCustomerTray(&GetNode())) {
        tray->PrepareForCustomerToEatOnTable();
        seat.table->PushTrayOn(tray, seat.chairIndex);
    }
    return TaskStatus::Success;
}

// Drawn once per build, not per meal or bite: with 6 and 8 as limits, a draw of 0.5 makes every
// bite last 7 seconds.
void KQBTCustomerEatFoodOnTable::OnBuild() {
    _bitePeriod = Lerp(EatingAnimPeriodMin, EatingAnimPeriodMax, RandomGenerator::value());
}

void KQBTCustomerEatFoodOnTable::OnStart() {
    // Read once, so a later change of the shared value does not affect a meal under way.
    _eatingTime = DurationEat.Value();
    _startTime = _Now();
    _TransitTo(_KQCustomerEatingStatus::None);
}

// With a bite of 7 seconds and a meal of 20, a dish is taken at 1 second, put back at 8, the next
// taken at 10, put back at 17, and a third taken at 19 goes back when the time is up.
TaskStatus KQBTCustomerEatFoodOnTable::_Tick(KQPfNPCCustomer& customer) {
    using enum _KQCustomerEatingStatus;
    if (_Since(_startTime) > _eatingTime) {
        _PutFoodDown(customer);
        return TaskStatus::Success;
    }
    const float elapsed = _Since(_lastSnapTime);
    if (_status == Eating && elapsed >= _bitePeriod) {
        _PutFoodDown(customer);
        _TransitTo(RestTime);
    } else if ((_status == None && elapsed >= InitialDelayForEating) ||
               (_status == RestTime && elapsed > EatingRestTime)) {
        _TakeBite(customer);
        _TransitTo(Eating);
    }
    return TaskStatus::Running;
}

void KQBTCustomerEatFoodOnTable::OnEnd() {
    if (KQPfNPCCustomer* customer = _Person())
        customer->InvokeAnim(KQNPCAnimType::Customer_Upper_None);
}

void KQBTCustomerEatFoodOnTable::_TransitTo(_KQCustomerEatingStatus status) {
    _status = status;
    _lastSnapTime = _Now();
}

void KQBTCustomerEatFoodOnTable::_TakeBite(KQPfNPCCustomer& customer) {
    // Clears the hand first, so that a dish still held goes back to the tray before another is
    // taken.
    _PutFoodDown(customer);
    if (const TableChair seat = SeatOf(CurrentTable, CurrentChairIndex))
        customer.PushEatingFood(seat.table->PopupMenuFromTray(seat.chairIndex), true);
}

void KQBTCustomerEatFoodOnTable::_PutFoodDown(KQPfNPCCustomer& customer) {
    const TableChair seat = SeatOf(CurrentTable, CurrentChairIndex);
    // The seat is checked before the food is popped; otherwise the dish would leave the hand with
    // no tray to go to.
    if (KQPfMenuObjectBase* food = seat ? customer.PopupEatingFood() : nullptr) {
        seat.table->PushMenuIntoTray(seat.chairIndex, food);
        customer.InvokeAnim(KQNPCAnimType::Customer_Upper_None);
    }
}

TaskStatus KQBTCustomerUnoccupyFromTable::_Tick(KQPfNPCCustomer& customer) {
    const TableChair seat = SeatOf(OccupyingTable, OccupyingTableChairIndex);
    // Having no chair counts as already done, so the tree can go on.
    if (!seat)
        return TaskStatus::Success;
    GameManager().Stock().UnoccupyCustomerFromTable(seat.table, seat.chairIndex);
    // The tip goes along with the trash, so without LeaveTrash no tip is left here.
    if (LeaveTrash.Value())
        seat.table->ChangeTrayToTrash(seat.chairIndex, TipOnTable.Value(), true);
    customer.BodyPointManager()->Cleanup();
    return TaskStatus::Success;
}
