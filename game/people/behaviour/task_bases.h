#pragma once

#include "engine/behaviour/task.h"
#include "game/people/behaviour/shared_variables.h"

class KQPfMenuServeTable;

/// A task that works on the person who carries the tree, and fails on anybody of another kind.
template <class Person, class Kind>
class PersonTask : public Kind {
protected:
    virtual TaskStatus _Tick(Person& person) = 0;
    virtual TaskStatus _WithoutPerson() const { return TaskStatus::Failure; }

    /// Null on anybody of another kind.
    Person* _Person() {
        if (!_person)
            _person = this->GetNode().template Get<Person>();
        return _person;
    }

private:
    TaskStatus OnTick() final { return _Person() ? _Tick(*_person) : _WithoutPerson(); }

    Ref<Person> _person;
};

using NPCAction = PersonTask<KQPfNPCBase, ActionTask>;
using StaffAction = PersonTask<KQPfNPCStaffBase, ActionTask>;
using StaffCondition = PersonTask<KQPfNPCStaffBase, ConditionTask>;
using CustomerAction = PersonTask<KQPfNPCCustomer, ActionTask>;
using CustomerCondition = PersonTask<KQPfNPCCustomer, ConditionTask>;

/// Gives a task a clock of game time that stands still while its tree is paused.
template <class Task>
class Timed : public Task {
protected:
    double _Now() const { return Time::Now() - _pausedFor; }
    float _Since(double moment) const { return float(_Now() - moment); }

private:
    void OnPause(bool paused) final {
        if (paused)
            _pauseTime = Time::Now();
        else
            _pausedFor += Time::Now() - _pauseTime;
    }

    double _pauseTime = 0;
    double _pausedFor = 0;
};

/// Copies one cell into another.
template <class Status, Status kDefault>
class SetStatusTask : public ActionTask {
public:
    SharedVariable<Status> statusValue;
    SharedVariable<Status> storeResult;

private:
    TaskStatus OnTick() override {
        storeResult.SetValue(statusValue.Value());
        return TaskStatus::Success;
    }
    void OnReset() override { statusValue = kDefault; }
};

/// Succeeds when two cells hold the same status, unless that is the type's `None`.
template <class Status, Status kDefault>
class StatusComparisonTask : public ConditionTask {
public:
    SharedVariable<Status> status1;
    SharedVariable<Status> status2;

private:
    TaskStatus OnTick() override {
        if constexpr (requires { Status::None; })
            if (status1.Value() == Status::None)
                return TaskStatus::Failure;
        return SucceedIf(status1.Value() == status2.Value());
    }
    void OnReset() override {
        status1 = kDefault;
        status2 = kDefault;
    }
};

template <class Person>
class SetAnimTask : public PersonTask<Person, ActionTask> {
public:
    KQSharedNPCAnimType AnimTypeToSet;

private:
    TaskStatus _Tick(Person& person) override {
        person.InvokeAnim(AnimTypeToSet.Value());
        return TaskStatus::Success;
    }
};

/// Stores a point that was found. For null it fails, and leaves the cell as it is.
inline TaskStatus StorePoint(const SharedTransform& cell, Node* point) {
    if (point)
        cell.SetValue(point);
    return SucceedIf(point);
}

/// Of the truck that the customer has chosen; null when it has none of that type.
KQPfMenuServeTable* ServeTableOf(const KQPfNPCCustomer& customer,
                                 KQType type = KQType::MenuServeTable_Front);
