#pragma once

#include "game/people/behaviour/task_bases.h"

// A customer comes in, orders and leaves. All of these answer in the tick that they are entered.

using KQBTCustomerSetAnim = SetAnimTask<KQPfNPCCustomer>;
using KQBTCustomerSetStatus = SetStatusTask<KQCustomerStatus, KQCustomerStatus::Stroll>;
using KQBTCustomerStatusComparison =
    StatusComparisonTask<KQCustomerStatus, KQCustomerStatus::Stroll>;

class KQBTCustomerShowTalk : public CustomerAction {
public:
    KQSharedCustomerTalkType CustomerTalkType;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Within opening hours, while some truck's window is open and the store is not full.
class KQBTCustomerCanVisitStore : public ConditionTask {
    TaskStatus OnTick() override;
};

/// Every route passes the store.
class KQBTCustomerIsStoreInWay : public CustomerCondition {
    TaskStatus _Tick(KQPfNPCCustomer&) override { return TaskStatus::Success; }
};

/// Always succeeds.
class KQBTCustomerEnterStore : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Success; }
};

/// Chooses the truck with the shortest line, the earliest among equals. Fails when as many people
/// queue or wait for food as the whole branch allows.
class KQBTCustomerFindTargetCounter : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Fails while somebody else is being served there.
class KQBTCustomerRegisterCounter : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Always succeeds.
class KQBTCustomerUnregisterCounter : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Success; }
};

/// Fails when the truck can make nothing.
class KQBTCustomerBuildOrder : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Joins those who wait for their food, or leaves them.
class KQBTCustomerRegisterInWaitingMenu : public CustomerAction {
public:
    bool IsRegister = true;

private:
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};

/// Succeeds when the store takes no more customers, and this one has not begun to pay.
class KQBTCustomerShouldGoOutStore : public CustomerCondition {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Success; }
};

/// Always succeeds.
class KQBTCustomerLeaveStore : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
    TaskStatus _WithoutPerson() const override { return TaskStatus::Success; }
};

class KQBTCustomerReturnToPool : public CustomerAction {
    TaskStatus _Tick(KQPfNPCCustomer& customer) override;
};
