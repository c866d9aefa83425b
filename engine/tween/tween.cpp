/*
 * Runs an engine's tweens from one list, stepped in the tween phase. The functions in `tween`
 * build a task from a getter and a setter and pass it to StartTween; the list owns it from then
 * on. A task ends by a flag, which completion, Kill or the death of its target sets, and the next
 * clearing of the list erases it. Tweens can therefore be ended from inside callbacks without
 * moving anything in the list that is being walked.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

using detail::TweenTask;

namespace {

/// Sums of float steps fall a hair short of round times; that must not cost a frame.
constexpr float kTimeSlack = 1e-5f;

class Tweens : public Object {
public:
    Tweens() { Engine::Current().On(Phase::Tweens).Add(this, &Tweens::_Step); }

    std::vector<std::unique_ptr<TweenTask>> tasks;

private:
    void _Step() {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        bool anyOver = false;
        // Tweens that a callback starts here wait for the next frame.
        for (size_t i = 0, count = tasks.size(); i < count; ++i) {
            // The task itself is on the heap, so this reference holds even when a callback starts
            // a tween and the vector reallocates.
            TweenTask& task = *tasks[i];
            const float step = task.unscaled ? unscaled : scaled;
            task.over = task.over || !task.target.IsAlive();
            // A step of 0, as scaled time gives while the game is paused, does nothing: not even a
            // tween without a delay begins.
            if (!task.over && step > 0)
                _Advance(task, step);
            anyOver |= task.over;
        }
        // A task killed by the callback of a later one may stay in the list until the next step,
        // where its flag keeps it from advancing.
        if (anyOver)
            std::erase_if(tasks, [](const auto& task) { return task->over; });
    }

    static void _Advance(TweenTask& task, float step) {
        if (!task.begun) {
            task.delay -= step;
            if (task.delay > kTimeSlack)
                return;
            // What the delay leaves of the step goes to the tween: a delay of 0.01 and a step of
            // 0.016 leave 0.006. Within the slack the rest can be negative, hence the max.
            step = std::max(-task.delay, 0.0f);
            task.begun = true;
            task.Begin();
        }
        task.elapsed += step;
        // Keeps an endless tween's elapsed time small, so that float steps don't get lost in it.
        // Two passes are dropped at once because a single one would turn a yoyo round.
        if (task.loops < 0 && task.elapsed >= 2 * task.duration)
            task.elapsed = Repeat(task.elapsed, 2 * task.duration);

        const bool timeIsUp =
            task.loops > 0 && task.elapsed + kTimeSlack >= task.duration * float(task.loops);
        // Written this way, a NaN duration also completes, and _ProgressOf does not divide by
        // zero.
        if (timeIsUp || !(task.duration > 0))
            _Complete(task);
        else
            task.Apply(_ProgressOf(task));
    }

    static float _ProgressOf(const TweenTask& task) {
        const float passes = task.elapsed / task.duration;
        const int pass = int(passes);
        const bool backwards = task.loop == Loop::Yoyo && pass % 2 == 1;
        // On the way back the fraction is mirrored: at 1.25 passes, t is 2 - 1.25 = 0.75.
        const float t = backwards ? float(pass + 1) - passes : passes - float(pass);
        return task.curve ? task.curve->Evaluate(t) : Eased(task.ease, t);
    }

    static void _Complete(TweenTask& task) {
        // An even number of yoyo passes ends back at the start. Otherwise the progress is 1, for
        // which the task sets `to` itself, without rounding.
        const float t = task.loop == Loop::Yoyo && task.loops % 2 == 0 ? 0 : 1;
        task.Apply(task.curve ? task.curve->Evaluate(t) : t);
        // The setter may have killed the tween just now, and then it must not report completion.
        // The flag is set before the callback, so the callback no longer finds this tween running.
        if (!std::exchange(task.over, true))
            task.onComplete();
    }
};

template <class T, T (Node::*get)() const, void (Node::*set)(T)>
TweenOf<T> OfNode(Node& node, T to, float duration) {
    // The lambdas hold a plain reference to the node. That works because the node is also the
    // target, and a task whose target is dead is not advanced.
    return tween::To(
        node, [&node] { return (node.*get)(); }, [&node](T value) { (node.*set)(value); }, to,
        duration);
}

TweenOf<float> AlongLocalAxis(Node& node, int axis, float to, float duration) {
    const auto set = [&node, axis](float value) {
        // The position is read afresh and one axis replaced, so tweens of different axes can run
        // on one node together.
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return tween::To(node, [&node, axis] { return node.LocalPosition()[axis]; }, set, to, duration);
}

}  // namespace

TweenTask& detail::StartTween(std::unique_ptr<TweenTask> task) {
    return *PerEngine<Tweens>().tasks.emplace_back(std::move(task));
}

namespace tween {

TweenOf<float> Number(Owner target, float from, float to, float duration,
                      std::function<void(float)> set) {
    // A getter that returns the fixed start puts off the first `set` until the delay is over; From
    // would call it at once.
    return To(target, [from] { return from; }, std::move(set), to, duration);
}

TweenOf<Vec3> Move(Node& node, Vec3 to, float duration) {
    return OfNode<Vec3, &Node::Position, &Node::SetPosition>(node, to, duration);
}

TweenOf<Vec3> MoveLocal(Node& node, Vec3 to, float duration) {
    return OfNode<Vec3, &Node::LocalPosition, &Node::SetLocalPosition>(node, to, duration);
}

TweenOf<float> MoveLocalX(Node& node, float to, float duration) {
    return AlongLocalAxis(node, 0, to, duration);
}

TweenOf<float> MoveLocalY(Node& node, float to, float duration) {
    return AlongLocalAxis(node, 1, to, duration);
}

TweenOf<float> MoveLocalZ(Node& node, float to, float duration) {
    return AlongLocalAxis(node, 2, to, duration);
}

TweenOf<Quat> Rotate(Node& node, Quat to, float duration) {
    return OfNode<Quat, &Node::Rotation, &Node::SetRotation>(node, to, duration);
}

TweenOf<Quat> RotateLocal(Node& node, Quat to, float duration) {
    return OfNode<Quat, &Node::LocalRotation, &Node::SetLocalRotation>(node, to, duration);
}

TweenOf<Vec3> Scale(Node& node, Vec3 to, float duration) {
    return OfNode<Vec3, &Node::LocalScale, &Node::SetLocalScale>(node, to, duration);
}

void Kill(const Owner& target) {
    for (const auto& task : PerEngine<Tweens>().tasks)
        if (task->target.IsSameObject(target))
            task->over = true;
}

bool IsRunningOn(const Owner& target) {
    return std::ranges::any_of(PerEngine<Tweens>().tasks, [&](const auto& task) {
        // A task whose target has died is not flagged until the next step, so the target's life is
        // checked too.
        return !task->over && task->target.IsSameObject(target) && task->target.IsAlive();
    });
}

}  // namespace tween
