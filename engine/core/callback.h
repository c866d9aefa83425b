#pragma once

#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <vector>

template <class Signature>
class Callback;

/// A function bound to an owner. Calling one that is empty, or whose owner is gone, does nothing
/// and gives a default result. It may be replaced, or its holder destroyed, while it runs.
///
///     button.onClick = {this, &Shop::_OnBuy};
///     dialog.Show({Lease(this), [this](bool yes) { ... }});
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Callback(Owner owner, Function function)
        : _owner(owner),
          _function(std::make_shared<std::function<Result(Args...)>>(std::move(function))) {}

    /// `self` is a pointer, a Ref or a Lease.
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Self& self, Method method)
        : Callback(Owner(self), [object = &*self, method](Args... args) {
              return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
          }) {}

    explicit operator bool() const { return _owner.IsAlive(); }
    const Owner& GetOwner() const { return _owner; }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto running = _function;
        return (*running)(std::forward<Args>(args)...);
    }

    /// Empties this and returns what it held, for answers that are given once: `_onExit.Take()(1)`.
    Callback Take() { return std::exchange(*this, nullptr); }

private:
    Owner _owner;
    std::shared_ptr<std::function<Result(Args...)>> _function;
};

using Action = Callback<void()>;

/// Any number of listeners, called in the order in which they were added. One that is added
/// during an Emit is first called by the next; one that is removed is not called again.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        _DropDeadListeners();
        _state->listeners.push_back(std::move(listener));
    }
    template <class Self, class Function>
    void Add(const Self& self, Function function) {
        Add(Listener(self, std::move(function)));
    }

    /// Removes every listener of that owner.
    void Remove(const Owner& owner) {
        for (Listener& listener : _state->listeners)
            if (listener.GetOwner().IsSameObject(owner))
                listener = nullptr;
    }
    void Clear() { std::fill(_state->listeners.begin(), _state->listeners.end(), nullptr); }

    int ListenerCount() const {
        int count = 0;
        for (const Listener& listener : _state->listeners)
            count += listener ? 1 : 0;
        return count;
    }

    void Emit(Args... args) const {
        const auto state = _state;
        ++state->emitting;
        for (size_t i = 0, count = state->listeners.size(); i < count; ++i)
            state->listeners[i](args...);
        --state->emitting;
    }

private:
    struct State {
        std::vector<Listener> listeners;
        int emitting = 0;
    };

    void _DropDeadListeners() {
        if (_state->emitting == 0)
            std::erase_if(_state->listeners, [](const Listener& listener) { return !listener; });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
