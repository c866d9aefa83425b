#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/tween/curve.h"

#include <optional>

class Node;

enum class Loop : int32_t { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

namespace detail {

/// The timing of one tween; the engine owns it.
class TweenTask : public Object {
public:
    /// Takes the start value, when the delay is over.
    virtual void Begin() = 0;
    virtual void Apply(float progress) = 0;

    Owner target;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool begun = false;
    bool over = false;
    std::optional<Curve> curve;
    Action onComplete;
};

template <class T>
class ValueTweenTask final : public TweenTask {
public:
    void Begin() override {
        if (get)
            from = get();
    }
    void Apply(float progress) override {
        if (progress == 1)
            set(to);
        else if constexpr (std::is_same_v<T, Quat>)
            set(glm::normalize(glm::slerp(from, to, progress)));
        else
            set(LerpUnclamped(from, to, progress));
    }

    T from{};
    T to{};
    std::function<void(T)> set;
    std::function<T()> get;  ///< Empty once `from` is given.
};

TweenTask& StartTween(std::unique_ptr<TweenTask> task);

}  // namespace detail

/// Names a tween. It is false when empty, and once the tween has completed or been killed.
class Tween {
public:
    Tween() = default;

    bool IsActive() const { return _task && !_task->over && _task->target.IsAlive(); }
    explicit operator bool() const { return IsActive(); }
    /// Stops it where it is, without completing it. Harmless when it is not active.
    void Kill() const {
        if (_task)
            _task->over = true;
    }

protected:
    Ref<detail::TweenTask> _task;
};

/// A tween that has just been started; set it up in the same statement.
template <class T>
class TweenOf : public Tween {
public:
    explicit TweenOf(detail::TweenTask& task) { _task = task; }

    /// Out-quad unless set.
    TweenOf SetEase(Ease ease) { return _Set(_task->ease, ease); }
    /// A curve over 0..1 that gives the progress.
    TweenOf SetEase(const Curve& curve) { return _Set(_task->curve, curve); }
    TweenOf SetDelay(float seconds) { return _Set(_task->delay, seconds > 0 ? seconds : 0); }
    /// `count` passes in all, or kLoopForever. The delay comes only before the first.
    TweenOf SetLoops(int count, Loop loop = Loop::Restart) {
        _task->loop = loop;
        return _Set(_task->loops, count == 0 ? 1 : count);
    }
    /// Runs also while the game is paused.
    TweenOf SetUnscaled(bool unscaled = true) { return _Set(_task->unscaled, unscaled); }
    /// Applies the start value at once, even when the tween is delayed. Without it the tween starts
    /// from whatever the value is when its delay is over.
    TweenOf From(const T& value) {
        auto& task = static_cast<detail::ValueTweenTask<T>&>(*_task);
        task.get = nullptr;
        task.from = value;
        task.set(value);
        return *this;
    }
    TweenOf OnComplete(Action action) { return _Set(_task->onComplete, std::move(action)); }

private:
    template <class Field, class Given>
    TweenOf _Set(Field& field, Given&& value) {
        field = std::forward<Given>(value);
        return *this;
    }
};

/// Tweens take their first step in the next tween phase, which may be this frame's. Any number may
/// run on one target. They end with it, but run on while it is inactive. One with no duration
/// completes in its first step.
///
///     tween::Scale(node, Vec3{1}, 0.3f).From(Vec3{0}).SetEase(Ease::OutBack);
namespace tween {

/// The general form, for a float, a vector, a Quat or a Color. `get` and `set` are called only
/// while `target` lives.
template <class T>
TweenOf<T> To(Owner target, std::type_identity_t<std::function<T()>> get,
              std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    auto task = std::make_unique<detail::ValueTweenTask<T>>();
    task->target = target;
    task->duration = duration;
    task->to = to;
    task->get = std::move(get);
    task->set = std::move(set);
    return TweenOf<T>(detail::StartTween(std::move(task)));
}

/// Calls `set` with a number that goes from `from` to `to`, first when the delay is over.
TweenOf<float> Number(Owner target, float from, float to, float duration,
                      std::function<void(float)> set);

// The target of these is the node. Rotations take the shortest way.
TweenOf<Vec3> Move(Node& node, Vec3 to, float duration);
TweenOf<Vec3> MoveLocal(Node& node, Vec3 to, float duration);
TweenOf<float> MoveLocalX(Node& node, float to, float duration);
TweenOf<float> MoveLocalY(Node& node, float to, float duration);
TweenOf<float> MoveLocalZ(Node& node, float to, float duration);
TweenOf<Quat> Rotate(Node& node, Quat to, float duration);
TweenOf<Quat> RotateLocal(Node& node, Quat to, float duration);
TweenOf<Vec3> Scale(Node& node, Vec3 to, float duration);

/// Stops every tween of that target where it is, without completing it. Null is fine.
void Kill(const Owner& target);
bool IsRunningOn(const Owner& target);

}  // namespace tween
