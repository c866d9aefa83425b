#pragma once

#include "game/people/behaviour/task_bases.h"

// For staff who are driven by a tree. The setters write only their cell.

using KQBTStaffSetAnim = SetAnimTask<KQPfNPCStaffBase>;
using KQBTStaffSetHiringStatus = SetStatusTask<KQStaffHiringStatus, KQStaffHiringStatus::None>;
using KQBTStaffHiringStatusComparison =
    StatusComparisonTask<KQStaffHiringStatus, KQStaffHiringStatus::None>;
using KQBTStaffSetStatus =
    SetStatusTask<KQPfNPCStaffBase::KQStaffStatus, KQPfNPCStaffBase::KQStaffStatus::None>;
using KQBTStaffStatusComparison =
    StatusComparisonTask<KQPfNPCStaffBase::KQStaffStatus, KQPfNPCStaffBase::KQStaffStatus::None>;

class KQBTIsStoreClosingTime : public ConditionTask {
    TaskStatus OnTick() override;
};

/// Whether the game is running at all; it does not look at the clock.
class KQBTIsStoreOpened : public ConditionTask {
    TaskStatus OnTick() override;
};

class KQBTStaffIsHired : public StaffCondition {
    TaskStatus _Tick(KQPfNPCStaffBase& staff) override { return SucceedIf(staff.IsStaffHired()); }
};

class KQBTStaffReturnToPool : public StaffAction {
    TaskStatus _Tick(KQPfNPCStaffBase& staff) override;
};
