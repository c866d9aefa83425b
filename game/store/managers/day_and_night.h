#pragma once

#include "engine/core/color.h"
#include "game/archive/store_clock.h"
#include "game/store/managers/sub_manager.h"

/// The store's clock, in game seconds since midnight. It keeps the saved time in step, stops at the
/// closing hour, and fades the daylight towards evening. It starts paused.
class KQGameManagerDayAndNight : public KQGameManagerBase, public IStoreClock {
public:
    // Set by the template.
    int LightDarkingStartHour = 16;
    int LightDarkingEndHour = 19;  ///< One that is not later makes the evening fall at once.
    float _lightIntensityBright = 1;
    float _lightIntensityDark = 0;
    bool _useSkyboxExposure = false;
    float _skyboxExposureBright = 1;
    float _skyboxExposureDark = 0.2f;
    bool _useAbmientColor = true;
    Color _colAmbientBright{0.74f, 0.74f, 0.74f};
    Color _colAmbientDark{0.377f, 0.377f, 0.377f};

    TimeSpan GetCurrentTime() const { return TimeSpan::FromSeconds(_elapsedSecond); }
    float GetCurrentSeconds() const override { return _elapsedSecond; }
    int GetCurrentDay() const override;
    /// True from the closing hour until the next day.
    bool IsTimeStoreClosed() const { return _isStoreClosingTime; }
    bool IsStoreClosingTime() const override { return _isStoreClosingTime; }

    /// Sets the clock to the opening hour, and returns that.
    float ResetToStartingTime();
    /// A time at or past the closing hour closes the store; an earlier one does not reopen it.
    void ResetElapsedSecondsWith(float elapsedSeconds);
    /// The next day's opening hour, with an empty daily report. A paused clock stays paused.
    void MoveToNextDay(bool updateArchive);
    /// The light stands still with the clock.
    void Pause() { _pause = true; }
    void Resume() { _pause = false; }
    /// Tests for the closing hour and writes the record, without advancing.
    void ForceUpdateTime() { _UpdateTime(0, 0); }

    /// There is one listener. One that comes after the closing hour is called at once.
    void RegisterEvent_StoreClosing(Action callback);
    /// Does nothing unless the listener is that owner's.
    void UnrgisterEvent_StoreClosing(const Owner& owner);

    /// The game seconds within opening hours from that moment to the saved time. It is 0 for a
    /// later day, negative for a later time today, and 999999 for a negative day or second.
    float ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const;
    /// Never negative.
    float RemainedSecondsToClosingTime() const;
    /// False for a negative day.
    bool IsTimePassed(int day, float startSecond, float duration) const override;
    bool IsElapsedSecondsPassed(float elapsedTime) const { return elapsedTime <= _elapsedSecond; }

    void Cleanup() override;

private:
    void _MyAwake() override;
    void _MyStart() override { ResetToStartingTime(); }
    void _MyUpadate() override;

    void _UpdateTime(float deltaTime, float unscaledDeltaTime);
    bool _HasReachedClosingHour() const;
    void _CloseStore();
    void _UpdateLight();
    /// 0 by day and 1 in the evening.
    float _Darkness() const;
    void _SetBrightnessFactor(float factor);

    Action _OnStoreClosing;
    float _elapsedSecond = 0;
    float _elapsedFromLastSave = 0;  ///< Real seconds.
    bool _pause = true;
    bool _isStoreClosingTime = false;
};
