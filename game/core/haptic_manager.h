#pragma once

#include "game/core/component_manager.h"

/// Makes the device vibrate, as far as the player's option allows. Times are game seconds.
class HapticManager : public ComponentManager {
public:
    void HapticLightImpact();
    void HapticMediumImpact();
    void HapticHeavyImpact();
    /// A light pulse for rapid feedback; at most one in 0.07 s.
    void PlayShort();

    void HapticsButtonClick() { HapticLightImpact(); }
    void HapticsLevelSuccess() { HapticLightImpact(); }
    void HapticsMoneyObtained() { HapticLightImpact(); }
    void HapticsArriveAtFinishLine() { HapticMediumImpact(); }
    void HapticsLevelFail() { HapticHeavyImpact(); }
    void HapticsJewelRewarded() { _HapticsLightFor(1, 0.5f); }

    /// Three timers of periodic pulses, all of which pulse lightly. One that runs already keeps
    /// its period.
    void HapticLightStart(float period) { _light.Start(period); }
    void HapticMediumStart(float period) { _medium.Start(period); }
    void HapticHeavyStart(float period) { _heavy.Start(period); }
    void HapticLightStop() { _light = {}; }
    void HapticMediumStop() { _medium = {}; }
    void HapticHeavyStop() { _heavy = {}; }
    void HapticStopAll() { _light = _medium = _heavy = {}; }

    /// The timer stops after `duration`, even if it has been started anew in between.
    void _HapticsLightFor(float duration, float period) { _RunFor(_light, duration, period); }
    void _HapticsMediumFor(float duration, float period) { _RunFor(_medium, duration, period); }
    void _HapticsHeavyFor(float duration, float period) { _RunFor(_heavy, duration, period); }

private:
    struct Timer {
        bool isRunning = false;
        float period = 0;
        float elapsed = 0;

        void Start(float newPeriod);
        /// True when a pulse is due.
        bool Advance(float delta);
    };

    void OnUpdate() override;
    void _RunFor(Timer& timer, float duration, float period);

    Timer _light;
    Timer _medium;
    Timer _heavy;
    double _lastHapticTimeForShort = 0;
};
