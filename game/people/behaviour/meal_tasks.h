#pragma once

#include "game/people/behaviour/task_bases.h"

// A customer eats at a table.

/// Takes a free chair at any table; the spot beside it may become the destination.
class KQBTCustomerOccupyEmptyTable : public CustomerAction {
public:
    KQSharedTable OccupyingTable;
    SharedInt OccupyingTableChairIndex;
    SharedBool SetDestinationOnSuccess;
    SharedTransform TargetDestination;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Fails without a chair, but not without a tray.
class KQBTCustomerPutTrayOnTable : public CustomerAction {
public:
    KQSharedTable CurrentTable;
    SharedInt CurrentChairIndex;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Takes one dish after another off the tray and puts it back, until the time is up.
class KQBTCustomerEatFoodOnTable : public Timed<CustomerAction> {
public:
    // Seconds.
    SharedFloat DurationEat;
    float InitialDelayForEating = 1;
    float EatingAnimPeriodMin = 6;  ///< How long a bite takes is drawn once, between these two.
    float EatingAnimPeriodMax = 8;
    float EatingRestTime = 2;

    KQSharedTable CurrentTable;
    SharedInt CurrentChairIndex;

private:
    enum class _KQCustomerEatingStatus : int32_t { None, Eating, RestTime };

    void OnBuild() override;
    void OnStart() override;
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    void OnEnd() override;

    void _TransitTo(_KQCustomerEatingStatus status);
    void _TakeBite(KQPfNPCCustomer& customer);
    void _PutFoodDown(KQPfNPCCustomer& customer);

    _KQCustomerEatingStatus _status = _KQCustomerEatingStatus::None;
    float _eatingTime = 0;
    float _bitePeriod = 0;
    double _startTime = 0;
    double _lastSnapTime = 0;
};

/// Frees the chair, and leaves the trash and the tip. Without a chair it only succeeds.
class KQBTCustomerUnoccupyFromTable : public CustomerAction {
public:
    KQSharedTable OccupyingTable;
    SharedInt OccupyingTableChairIndex;
    SharedFloat TipOnTable;
    SharedBool LeaveTrash = true;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};
