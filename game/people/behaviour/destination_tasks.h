#pragma once

#include "game/people/behaviour/task_bases.h"

#include <span>

// Each chooses a point to walk to. One that finds none fails, and leaves its result as it is.

class KQBTSetTargetDestinationOfStoreEntrance : public ActionTask {
public:
    SharedTransform storeResult;

private:
    TaskStatus OnTick() override;
};

/// Where to wait for food from the customer's truck.
class KQBTSetTargetDestinationOfStoreMenuWait : public CustomerAction {
public:
    SharedTransform storeResult;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    /// Null when there is no room beside the points.
    Node* _SpareSpotBeside(KQPfNPCCustomer& customer, std::span<Node* const> points);

    Ref<Node> _spareSpot;  ///< This customer's own, beside the others when all points are taken.
};

/// Whether a customer who waits for food on a spot of their own beside the crowd could now take one
/// of the crowd's spots, which everybody else has left.
bool CanLeaveSpareMenuWaitSpot(const KQPfNPCCustomer& customer);

/// The tail of the counter's line, which it does not book; or one of the counter's ways out.
class KQBTSetTargetDestinationOfTargetCounter : public CustomerAction {
public:
    bool _setDestinationWithCustomerOutPoint = false;
    int _customerGoOutPointIndex = -1;
    SharedTransform storeResult;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Any point of the pick-up line. It only replaces a destination: it fails while there is none.
class KQBTSetTargetDestinationOfMenuServeTable : public CustomerAction {
public:
    KQSharedInteractableType TargetMenuServeTable;
    SharedTransform TargetDestination;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Where a busser stands to clear the chair's place.
class KQBTSetTargetDestinationOfTable : public ActionTask {
public:
    KQSharedTable CurrentTable;
    SharedInt CurrentChairIndex;
    SharedTransform storeResult;

private:
    TaskStatus OnTick() override;
};

/// The chair's seat, or the spot beside it.
class KQBTSetTargetDestinationOfTableChair : public ActionTask {
public:
    KQSharedTable CurrentTable;
    SharedInt CurrentChairIndex;
    bool IsSittingPoint = true;
    SharedTransform storeResult;

private:
    TaskStatus OnTick() override;
};

class KQBTSetTargetDestinationOfTrashCan : public ActionTask {
public:
    KQSharedTrashCanBase CurrentTrashCan;
    SharedTransform storeResult;

private:
    TaskStatus OnTick() override;
};

class KQBTSetTargetDestinationOfContainerBox : public ActionTask {
public:
    KQSharedContainerBox TargetContainerBox;
    SharedTransform storeResult;

private:
    TaskStatus OnTick() override;
};

class KQBTStaffFindNearestTrashCan : public ConditionTask {
public:
    SharedBool IncludeOutdoorTrashCan = true;
    SharedBool IncludeIndoorTrashCan = true;
    KQSharedTrashCanBase StoreTrashCan;

private:
    TaskStatus OnTick() override;
};
