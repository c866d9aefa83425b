/*
 * Supplies the tasks behind the builder functions: a chain, a result translator, a guarded child,
 * a timer and a function call. The composites run their children through RunChild, which enters a
 * child that is not running and ends it once it answers other than Running. A finished child can
 * therefore be run again without being reset, and the repeating translators rest on that.
 */
#include "engine/behaviour/builders.h"

#include "engine/core/time.h"

namespace bt {
namespace {

using enum TaskStatus;

class ChainTask : public BehaviourTask {
public:
    explicit ChainTask(TaskStatus goOnAfter) : _goOnAfter(goOnAfter) {}

private:
    void OnStart() override { _current = 0; }
    TaskStatus OnTick() override {
        // A running child leaves _current alone, so the next tick resumes there and does not ask
        // the earlier children again. With Success as _goOnAfter, children that end in Success and
        // then Failure make the chain fail, and a third is not run.
        for (; _current < ChildCount(); ++_current)
            if (const TaskStatus status = RunChild(_current); status != _goOnAfter)
                return status;
        // Also reached without children, so an empty Sequence succeeds and an empty Selector
        // fails.
        return _goOnAfter;
    }

    TaskStatus _goOnAfter;
    size_t _current = 0;
};

/// Answers for its child; answering Running for a child that has ended starts it again next frame.
class TranslateTask : public BehaviourTask {
public:
    TranslateTask(TaskStatus onSuccess, TaskStatus onFailure)
        : _onSuccess(onSuccess), _onFailure(onFailure) {}

private:
    TaskStatus OnTick() override {
        const TaskStatus status = RunChild(0);
        return status == Running ? Running : status == Success ? _onSuccess : _onFailure;
    }

    TaskStatus _onSuccess;
    TaskStatus _onFailure;
};

TaskPtr Translate(TaskPtr child, TaskStatus onSuccess, TaskStatus onFailure) {
    return WithChildren(std::make_unique<TranslateTask>(onSuccess, onFailure), std::move(child));
}

class WhileTask : public BehaviourTask {
    TaskStatus OnTick() override {
        const TaskStatus condition = RunChild(0);
        // A failed condition ends this task, and _End then aborts a child that is still running. A
        // condition that is itself Running only holds the child back for this frame.
        return condition == Success ? RunChild(1) : condition;
    }
};

class WaitTask : public ActionTask {
public:
    explicit WaitTask(SharedVariable<float> seconds) : _seconds(std::move(seconds)) {}

private:
    // The first tick follows in the same frame and takes one delta off at once, so that delta is
    // added here. A wait of 2 still has 2 left after its first tick; a wait of 0 succeeds on it.
    void OnStart() override { _left = _seconds.Value() + Time::Delta(); }
    TaskStatus OnTick() override {
        _left -= Time::Delta();
        return _left > 0 ? Running : Success;
    }

    SharedVariable<float> _seconds;
    float _left = 0;
};

class FunctionTask : public ConditionTask {
public:
    explicit FunctionTask(std::function<bool()> function) : _function(std::move(function)) {}

private:
    TaskStatus OnTick() override { return SucceedIf(_function()); }

    std::function<bool()> _function;
};

}  // namespace

TaskPtr Chain(TaskStatus goOnAfter) { return std::make_unique<ChainTask>(goOnAfter); }

TaskPtr Repeat(TaskPtr child) { return Translate(std::move(child), Running, Running); }

TaskPtr UntilSuccess(TaskPtr child) { return Translate(std::move(child), Success, Running); }

TaskPtr Invert(TaskPtr child) { return Translate(std::move(child), Failure, Success); }

TaskPtr AlwaysSucceed(TaskPtr child) { return Translate(std::move(child), Success, Success); }

TaskPtr AlwaysFail(TaskPtr child) { return Translate(std::move(child), Failure, Failure); }

TaskPtr While(TaskPtr condition, TaskPtr child) {
    return WithChildren(std::make_unique<WhileTask>(), std::move(condition), std::move(child));
}

TaskPtr Wait(SharedVariable<float> seconds) {
    return std::make_unique<WaitTask>(std::move(seconds));
}

TaskPtr Check(std::function<bool()> condition) {
    return std::make_unique<FunctionTask>(std::move(condition));
}

TaskPtr Do(std::function<void()> action) {
    return Check([action = std::move(action)] {
        action();
        return true;
    });
}

}  // namespace bt
