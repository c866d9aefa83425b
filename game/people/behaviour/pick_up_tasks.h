#pragma once

#include "game/people/behaviour/task_bases.h"
#include "game/store/points/shuffle_bag.h"

// A customer waits for their order and takes it. Times are seconds.

/// Fidgets, for as long as it takes, until the order lies on the serve table. A refunded order is
/// waited for until the day ends.
class KQBTCustomerCheckMenuPrepared : public Timed<CustomerAction> {
public:
    float _menuCheckPeriod = 1;
    float _changeAnimPeriodInitialValue = 3;  ///< Below 0 it is drawn between these two:
    float _changeAnimPeriodMin = 7;
    float _changeAnimPeriodMax = 10;
    bool _playIdleAnimationPerEachAnim = false;  ///< Stands still between two fidgets, for:
    float _playIdleAnimationDurationMin = 3;
    float _playIdleAnimationDurationMax = 5;

private:
    void OnStart() override;
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Running; }

    float _GetNextWaitDurationForChangingAnimation() const;
    void _ChangeAnimation(KQPfNPCCustomer& customer);

    double _lastCheckTime = 0;
    double _animStartTime = 0;
    float _animDuration = 0;
    bool _isPlayingIdle = true;
    ShuffleBag<KQNPCAnimType> _waitAnims;
};

/// Books a point of the pick-up line, which replaces the destination if there is one.
class KQBTCustomerOccupyMenuServeTable : public CustomerAction {
public:
    KQSharedInteractableType TargetMenuServeTable;
    bool SetTargetDesinationForCustomer = true;
    SharedTransform TargetDestination;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

class KQBTCustomerUnoccupyMenuServeTable : public CustomerAction {
public:
    KQSharedInteractableType TargetMenuServeTable;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Takes the tray or the bag, and the order off the books. It succeeds also when there is nothing
/// to take (a refunded order leaves its food on the table), and fails only at a truck without a
/// serve table.
class KQBTCustomerTryToPickupMenu : public Timed<CustomerAction> {
public:
    float _durationPickingReady = 0.5f;
    float _durationAnimPickingStart = 1;
    float _durationAnimPickingEnd = 1.2f;
    float _durationPickingWaitAfterComeplte = 1;

private:
    enum class _KQPickingStatus : int32_t {
        None,
        PickingReady,
        PickingStart,
        PickingEnd,
        PickingComplete,
    };

    void OnStart() override { _TransitTo(_KQPickingStatus::PickingReady); }
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Success; }
    void OnEnd() override;

    float _DurationOfStatus() const;
    TaskStatus _TransitTo(_KQPickingStatus status);
    TaskStatus _Claim(KQPfNPCCustomer& customer);

    _KQPickingStatus _status = _KQPickingStatus::None;
    double _startTime = 0;
    Lease<KQPfMenuServeCustomerTrayOrBag> _trayOrBag;  ///< Claimed, but not yet in their hands.
};

/// Sends the customer to a table, or with no chair free home with a bag.
class KQBTCustomerDoAfterGetMenu : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

class KQBTCustomerIsOrderTypeForHere : public CustomerCondition {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

class KQBTCustomerForceChangeToGo : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};
