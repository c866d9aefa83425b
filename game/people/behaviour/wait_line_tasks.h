#pragma once

#include "game/people/behaviour/task_bases.h"

// Lines know a person by their KQPfNPCBase component.

/// Books the point in front and makes it the destination; at the front it only succeeds. Fails
/// while that point is taken, and for somebody who is not in the line.
class KQBTMoveToNextWaitLine : public NPCAction {
public:
    KQSharedWaitLine CurrentWaitLine;
    SharedInt CurrentWaitLineIndex;
    SharedTransform TargetDestination;

private:
    TaskStatus _Tick(KQPfNPCBase& npc) override;
};

/// Runs its child until the person holds the front point of the line.
class KQBTRepeatUntilFirstWaitLine : public DecoratorTask {
public:
    KQSharedWaitLine CurrentWaitLine;

private:
    void OnBuild() override { _npc = GetNode().Get<KQPfNPCBase>(); }
    bool CanRunChild() override;

    Ref<KQPfNPCBase> _npc;
};

/// What the two tasks that join a line write.
struct LineJoining {
    KQSharedWaitLine CurrentWaitLine;
    SharedInt CurrentWaitLineIndex;
    SharedBool SetMoveDestinationAfterOccupy;
    SharedTransform MoveDestination;

protected:
    /// False without a line, or without room in it.
    bool _TryToJoin(KQCustomerWaitLine* line, const KQPfNPCBase& npc) const;
};

/// Joins the line of the customer's counter, and leaves the one that `CurrentWaitLine` held. In the
/// same line the customer keeps their place.
class KQBTNPCCounterOccupy : public CustomerAction, public LineJoining {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Joins the line of any object, and leaves no other.
class KQBTNPCInteractableOccupy : public NPCAction, public LineJoining {
public:
    KQSharedInteractableObject SourceInteractable;

private:
    TaskStatus _Tick(KQPfNPCBase& npc) override;
};

/// Always succeeds.
class KQBTNPCWaitLineUnoccupy : public NPCAction {
public:
    KQSharedWaitLine CurrentWaitLine;

private:
    TaskStatus _Tick(KQPfNPCBase& npc) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Success; }
};

/// Fails for a kiosk.
class KQBTSetWaitLineOfTargetCounter : public CustomerAction {
public:
    KQSharedWaitLine storeResult;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// The line of the customer's counter; null for a kiosk.
KQCustomerWaitLine* CounterLineOf(const KQPfNPCCustomer& customer);
