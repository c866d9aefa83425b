#pragma once

#include "engine/behaviour/task.h"

/// Trees are written as nested calls. Tasks that finish at once follow each other within a frame.
///
///     SharedVariable<Ref<Node>> goal;
///     tree._root = bt::Repeat(bt::Sequence(
///         bt::Leaf<PickGoal>([&](auto& task) { task.result = goal; }),
///         bt::While(bt::Leaf<IsOpen>(), bt::Leaf<Walk>([&](auto& task) { task.goal = goal; })),
///         bt::Wait(2)));
namespace bt {

/// A task of the game's own; `setUp` gets it at once, to fill its fields.
template <class T, class SetUp = void (*)(T&)>
TaskPtr Leaf(SetUp setUp = [](T&) {}) {
    auto task = std::make_unique<T>();
    setUp(*task);
    return task;
}

template <class... Children>
TaskPtr WithChildren(TaskPtr parent, Children... children) {
    (parent->AddChild(std::move(children)), ...);
    return parent;
}

/// A decorator of the game's own.
template <class T, class SetUp = void (*)(T&)>
TaskPtr Decorate(TaskPtr child, SetUp setUp = [](T&) {}) {
    return WithChildren(Leaf<T>(setUp), std::move(child));
}

/// Runs its children in turn for as long as they end in `goOnAfter`, and ends as the last did.
TaskPtr Chain(TaskStatus goOnAfter);

/// Each child in turn, until one fails.
template <class... Children>
TaskPtr Sequence(Children... children) {
    return WithChildren(Chain(TaskStatus::Success), std::move(children)...);
}

/// Each child in turn, until one succeeds.
template <class... Children>
TaskPtr Selector(Children... children) {
    return WithChildren(Chain(TaskStatus::Failure), std::move(children)...);
}

/// Both start the child at most once a frame; Repeat never ends.
TaskPtr Repeat(TaskPtr child);
TaskPtr UntilSuccess(TaskPtr child);

TaskPtr Invert(TaskPtr child);
TaskPtr AlwaysSucceed(TaskPtr child);
TaskPtr AlwaysFail(TaskPtr child);

/// Asks `condition` on every frame before the child's turn; once it does not succeed, the child is
/// aborted and this fails.
TaskPtr While(TaskPtr condition, TaskPtr child);

/// Game seconds; time spent paused does not count.
TaskPtr Wait(SharedVariable<float> seconds);
/// One-line leaves. The functions live as long as the tree.
TaskPtr Check(std::function<bool()> condition);
TaskPtr Do(std::function<void()> action);

}  // namespace bt
