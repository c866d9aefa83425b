#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

/// The name of an event together with the types of its arguments.
///
///     inline constexpr Event<float> kMoneyChanged{"EVENT_MONEY_CHANGED"};
template <class... Args>
struct Event {
    std::string_view name;
};

/// Carries named events to their listeners, synchronously and in the order of listening.
class EventBus {
public:
    /// `self` is a pointer, a Ref or a Lease; `function` is one of its methods or a lambda.
    template <class... Args, class Self, class Function>
    void Listen(Event<Args...> event, const Self& self, Function function) {
        _SignalOf(event).Add(self, std::move(function));
    }

    /// Removes that owner's listeners of the event; having none is fine.
    template <class... Args>
    void Unlisten(Event<Args...> event, const Owner& owner) {
        _SignalOf(event).Remove(owner);
    }

    template <class... Args>
    void Broadcast(Event<Args...> event, std::type_identity_t<Args>... args) {
        _SignalOf(event).Emit(args...);
    }

    /// Living listeners over all events; for finding leaks.
    int ListenerCount() const {
        int count = 0;
        for (const auto& [name, channel] : _channels)
            count += channel.listenerCount();
        return count;
    }

private:
    struct Channel {
        std::any signal;
        std::function<int()> listenerCount;
    };

    template <class... Args>
    Signal<Args...>& _SignalOf(Event<Args...> event) {
        auto found = _channels.find(event.name);
        if (found == _channels.end()) {
            const Signal<Args...> signal;
            const auto count = [signal] { return signal.ListenerCount(); };
            found = _channels.emplace(event.name, Channel{signal, count}).first;
        }
        auto* signal = std::any_cast<Signal<Args...>>(&found->second.signal);
        Expect(signal != nullptr, "one event name is used with two sets of arguments");
        return *signal;
    }

    std::map<std::string, Channel, std::less<>> _channels;
};

/// The current engine's bus.
EventBus& Events();
