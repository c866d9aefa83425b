/*
 * Sends light, medium and heavy pulses of fixed strength to the platform, all through Play, which
 * asks the player's option again for each pulse. OnUpdate moves three repeating timers on by the
 * frame's time, and _RunFor adds a delayed stop through the hub.
 */
#include "game/core/haptic_manager.h"

#include "engine/platform/platform.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"

namespace {

struct Impact {
    float strength;
    float seconds;
};

constexpr Impact kLight{0.3f, 0.02f};
constexpr Impact kMedium{0.6f, 0.04f};
constexpr Impact kHeavy{1, 0.07f};
constexpr float kShortInterval = 0.07f;

void Play(Impact impact) {
    if (Hub().Archive->Option().Vibration())
        GetPlatform().Vibrate(impact.strength, impact.seconds);
}

}  // namespace

void HapticManager::HapticLightImpact() { Play(kLight); }

void HapticManager::HapticMediumImpact() { Play(kMedium); }

void HapticManager::HapticHeavyImpact() { Play(kHeavy); }

void HapticManager::PlayShort() {
    if (Time::Now() - _lastHapticTimeForShort < kShortInterval)
        return;
    _lastHapticTimeForShort = Time::Now();
    HapticLightImpact();
}

void HapticManager::OnUpdate() {
    for (Timer* timer : {&_light, &_medium, &_heavy})
        if (timer->Advance(Time::Delta()))
            HapticLightImpact();
}

void HapticManager::_RunFor(Timer& timer, float duration, float period) {
    timer.Start(period);
    Hub().InvokeDelayFunction(duration, {this, [&timer] { timer = {}; }});
}

void HapticManager::Timer::Start(float newPeriod) {
    // Elapsed time starts at zero, so the first pulse comes only after a whole period has passed.
    if (!isRunning)
        *this = {.isRunning = true, .period = newPeriod};
}

bool HapticManager::Timer::Advance(float delta) {
    if (!isRunning)
        return false;
    elapsed += delta;
    if (elapsed <= period)
        return false;
    // Carrying the excess over keeps the average rate: with a period of 0.5, reaching 0.52 pulses
    // and leaves 0.02. One call gives one pulse at most.
    elapsed -= period;
    return true;
}
