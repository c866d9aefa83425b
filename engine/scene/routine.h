#pragma once

#include "engine/core/object.h"

#include <coroutine>
#include <functional>
#include <utility>

class RoutineTask;

/// A sequence that runs over several frames; start it with Component::StartRoutine, or `co_await`
/// it from another routine, which then goes on as soon as it ends. Take parameters by value, and
/// never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Coroutine caller;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const {}

private:
    friend class RoutineTask;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// A pause in a routine; made by the functions below.
struct [[nodiscard]] Pause {
    enum class Kind : int32_t { Frame, Scaled, Unscaled, FixedStep, EndOfFrame };

    Kind kind;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine) const;
    void await_resume() const {}
};

inline Pause NextFrame() { return {Pause::Kind::Frame}; }
/// Game time, which stands still while the game is paused. Even 0 s waits for the next frame.
inline Pause Seconds(float seconds) { return {Pause::Kind::Scaled, seconds}; }
inline Pause UnscaledSeconds(float seconds) { return {Pause::Kind::Unscaled, seconds}; }
/// Goes on after the next step of the physics.
inline Pause NextFixedStep() { return {Pause::Kind::FixedStep}; }
/// Goes on after this frame has been drawn.
inline Pause EndOfFrame() { return {Pause::Kind::EndOfFrame}; }
/// Tests once a frame, the first time at once.
Routine Until(std::function<bool()> condition);

/// Names a started routine. It is false when empty, and once the routine has ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Harmless when it is not running. A routine that stops itself runs on to its next pause.
    void Stop();
    /// `co_await handle.Ended()` goes on within a frame of the routine's end.
    Routine Ended() const;

private:
    friend class Component;

    explicit RoutineHandle(RoutineTask& task);

    Ref<RoutineTask> _task;
};
