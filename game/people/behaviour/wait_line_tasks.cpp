/*
 * Moves people through waiting lines, where point 0 is the front and a negative index means no
 * place. Joining books a point at the tail and writes the line and index to shared cells; moving
 * up reads that line, books a point farther forward and updates the index and destination. The
 * line itself holds who stands where, so the tasks ask it for the current index instead of
 * trusting the cell.
 */
#include "game/people/behaviour/wait_line_tasks.h"

#include "game/kitchen/front/counter_base.h"
#include "game/store/points/wait_line.h"

TaskStatus KQBTMoveToNextWaitLine::_Tick(KQPfNPCBase& npc) {
    KQCustomerWaitLine* line = CurrentWaitLine.Value();
    const int index = line ? line->GetOccupyedPointIndex(&npc) : -1;
    // Both cases without a move end here: 0 is already at the front and succeeds, -1 has no line
    // or no place in it and fails.
    if (index <= 0)
        return SucceedIf(index == 0);
    const int next = line->GetEmptyPointInFrontOf(index);
    if (next < 0)
        return TaskStatus::Failure;
    // The point is booked before it becomes the destination, so the person walks only to a place
    // they hold.
    line->ChangeOccupyingPoint(&npc, next);
    TargetDestination.SetValue(line->GetWaitPointAt(next));
    CurrentWaitLineIndex.SetValue(next);
    return TaskStatus::Success;
}

bool KQBTRepeatUntilFirstWaitLine::CanRunChild() {
    const KQCustomerWaitLine* line = CurrentWaitLine.Value();
    // Without a line the child keeps running, as it does for somebody who holds no point, whose
    // index is not 0.
    return !line || line->GetOccupyedPointIndex(_npc) != 0;
}

bool LineJoining::_TryToJoin(KQCustomerWaitLine* line, const KQPfNPCBase& npc) const {
    Node* point = line ? line->OccupyTail(&npc) : nullptr;
    if (!point)
        return false;
    // The cells are written only after a point is booked; a full line leaves them naming the
    // earlier one.
    CurrentWaitLine.SetValue(line);
    CurrentWaitLineIndex.SetValue(line->GetOccupyedPointIndex(&npc));
    if (!SetMoveDestinationAfterOccupy.Value())
        return true;
    MoveDestination.SetValue(point);
    return MoveDestination.IsBound();
}

TaskStatus KQBTNPCCounterOccupy::_Tick(KQPfNPCCustomer& customer) {
    const KQPfCounterBase* counter = customer.TargetCounter();
    // Read before _TryToJoin, which overwrites this cell with the new line.
    KQCustomerWaitLine* earlier = CurrentWaitLine.Value();
    if (!CurrentWaitLine.IsBound() || !counter ||
        !IsTypeCounterOrKiosk(counter->InteractableType()) ||
        !_TryToJoin(counter->WaitLine(), customer))
        return TaskStatus::Failure;
    // The old place is given up only after the new one is booked, so a failed join does not cost
    // the customer their place. In the same line, leaving would drop the place they are to keep.
    if (earlier && earlier != counter->WaitLine())
        earlier->UnoccupyPoint(&customer);
    return TaskStatus::Success;
}

TaskStatus KQBTNPCInteractableOccupy::_Tick(KQPfNPCBase& npc) {
    const KQPfInteractableObjectBase* source = SourceInteractable.Value();
    return SucceedIf(source && _TryToJoin(source->WaitLine(), npc));
}

TaskStatus KQBTNPCWaitLineUnoccupy::_Tick(KQPfNPCBase& npc) {
    if (KQCustomerWaitLine* line = CurrentWaitLine.Value())
        line->UnoccupyPoint(&npc);
    return TaskStatus::Success;
}

TaskStatus KQBTSetWaitLineOfTargetCounter::_Tick(KQPfNPCCustomer& customer) {
    KQCustomerWaitLine* line = CounterLineOf(customer);
    if (line)
        storeResult.SetValue(line);
    return SucceedIf(line);
}

KQCustomerWaitLine* CounterLineOf(const KQPfNPCCustomer& customer) {
    const KQPfCounterBase* counter = customer.TargetCounter();
    return counter && IsTypeCounter(counter->InteractableType()) ? counter->WaitLine() : nullptr;
}
