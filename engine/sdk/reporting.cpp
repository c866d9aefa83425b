/*
 * Answers requests through the MainThreadDispatcher in a later frame, with no real service behind
 * them; LogEvent instead records its event at once.
 */
#include "engine/sdk/reporting.h"

#include "engine/platform/device.h"
#include "engine/sdk/main_thread_dispatcher.h"

namespace {

void Later(std::function<void()> call) {
    MainThreadDispatcher::Post({Owner::Forever(), std::move(call)});
}

}  // namespace

void AppAnalyticsSdk::CheckAndFixDependencies(Action onDone) { Later(std::move(onDone)); }

void AppAnalyticsSdk::LogEvent(std::string name, Json parameters) {
    events.push_back({std::move(name), std::move(parameters)});
}

void AttributionSdk::RequestDeferredDeepLink(Callback<void(const DeepLink&)> onAnswer) {
    // deepLink is read when the answer runs, so a value set after the request still counts.
    Later([this, onAnswer] { onAnswer(deepLink); });
}

void SocialSdk::Initialize(Action onInitialized) {
    Later([this, onInitialized] {
        // Settled before the callback, which can then read the outcome from `initialized`.
        initialized = !failsToStart;
        onInitialized();
    });
}

void RequestAdvertisingId(Callback<void(const std::string&)> onAnswer) {
    Later([onAnswer] { onAnswer(GetDeviceFacts().advertisingId); });
}
