/*
 * Advances the store's clock and hands its time to the saved record on each running frame, marking
 * it for saving about once a real second. When the closing hour is reached, the clock is set to
 * that hour, the listener is called and the clock pauses until Resume. The daylight is worked out
 * from the same clock. Moving to the next day clears the closed state but does not start the
 * clock.
 */
#include "game/store/managers/day_and_night.h"

#include "engine/render/lighting.h"
#include "game/archive/archive_manager.h"
#include "game/tables/static_data.h"

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr float kSavePeriod = 1;
/// Longer than anybody is hired for.
constexpr float kLongAgo = 999999;

float SecondsOf(int hour) { return float(hour) * kSecondsPerHour; }
float OpeningSeconds() { return SecondsOf(Tables().StoreOption.OpeningHour); }
float ClosingSeconds() { return SecondsOf(Tables().StoreOption.ClosingHour); }

}  // namespace

void KQGameManagerDayAndNight::_MyAwake() { Archives().SetStoreClock(*this); }

void KQGameManagerDayAndNight::_MyUpadate() {
    // Time goes first, so the light follows this frame's clock.
    _UpdateTime(Time::Delta(), Time::UnscaledDelta());
    _UpdateLight();
}

void KQGameManagerDayAndNight::Cleanup() {
    ResetToStartingTime();
    _OnStoreClosing = nullptr;
    _elapsedFromLastSave = 0;
    _pause = true;
    _isStoreClosingTime = false;
}

int KQGameManagerDayAndNight::GetCurrentDay() const {
    return Archives().DayAndNight().GetCurrentDay();
}

float KQGameManagerDayAndNight::ResetToStartingTime() { return _elapsedSecond = OpeningSeconds(); }

// Only the flag is raised here; setting the clock back to the closing hour and pausing it are left
// to _CloseStore, in the next update that runs.
void KQGameManagerDayAndNight::ResetElapsedSecondsWith(float elapsedSeconds) {
    _elapsedSecond = elapsedSeconds;
    if (_HasReachedClosingHour())
        _isStoreClosingTime = true;
}

void KQGameManagerDayAndNight::MoveToNextDay(bool updateArchive) {
    ArchiveGlobalDayAndNight& record = Archives().DayAndNight();
    Archives().DailyReport().ResetData(updateArchive);
    record.SetCurrentDay(TruncateToInt(record.GetCurrentDay() + 1.0), false);
    record.SetPlayerClickedCloseCafe(false, false);
    // The day and the click are already in the record when this last setter passes on
    // updateArchive.
    record.SetElapsedSeconds(ResetToStartingTime(), updateArchive);
    _isStoreClosingTime = false;
}

void KQGameManagerDayAndNight::RegisterEvent_StoreClosing(Action callback) {
    _OnStoreClosing = std::move(callback);
    if (_isStoreClosingTime)
        _OnStoreClosing();
}

void KQGameManagerDayAndNight::UnrgisterEvent_StoreClosing(const Owner& owner) {
    // Keeps a former listener that signs off late from removing the one that replaced it.
    if (_OnStoreClosing.GetOwner().IsSameObject(owner))
        _OnStoreClosing = nullptr;
}

// With hours from 8 to 20, day 3 at 18:00 to day 5 at 10:00 gives 2 hours on the first day, 12 for
// the whole day between and 2 today: 16 hours, or 57600 seconds. The present is read from the
// record, not from the running clock.
float KQGameManagerDayAndNight::ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const {
    if (fromDay < 0 || fromSecond < 0)
        return kLongAgo;
    const int today = GetCurrentDay();
    const float now = Archives().DayAndNight().GetElapsedSeconds();
    if (today < fromDay)
        return 0;
    if (today == fromDay)
        return now - fromSecond;
    const float wholeDays = float(today - fromDay - 1) * (ClosingSeconds() - OpeningSeconds());
    return (ClosingSeconds() - fromSecond) + wholeDays + (now - OpeningSeconds());
}

float KQGameManagerDayAndNight::RemainedSecondsToClosingTime() const {
    return std::max(0.0f, ClosingSeconds() - _elapsedSecond);
}

bool KQGameManagerDayAndNight::IsTimePassed(int day, float startSecond, float duration) const {
    // The day is tested here because a negative one would otherwise yield 999999 and pass for
    // nearly any duration.
    return day >= 0 && ElapsedSecondsForWorkingHour(day, startSecond) >= duration;
}

void KQGameManagerDayAndNight::_UpdateTime(float deltaTime, float unscaledDeltaTime) {
    if (!IsGameStarted() || _pause)
        return;
    // The clock follows scaled time and the save timer real time, so changing the game's speed
    // does not change how often the record is saved.
    _elapsedSecond += Tables().StoreOption.TimeSpeedForStore * deltaTime;
    _elapsedFromLastSave += unscaledDeltaTime;
    if (_HasReachedClosingHour())
        _CloseStore();

    const bool isSaveDue = _elapsedFromLastSave >= kSavePeriod;
    Archives().DayAndNight().SetElapsedSeconds(_elapsedSecond, isSaveDue);
    if (isSaveDue)
        _elapsedFromLastSave = 0;
}

// Compares whole hours of the day: with a closing hour of 22, 21:59 is still open. The remainder
// is at most 23, so ClosingHour has to be below 24.
bool KQGameManagerDayAndNight::_HasReachedClosingHour() const {
    const int hourOfDay = TruncateToInt(GetCurrentTime().TotalHours()) % kHoursPerDay;
    return hourOfDay >= Tables().StoreOption.ClosingHour;
}

// Drops what the last step overshot, so a clock at 79215 with closing at 22:00 is recorded as
// 79200. The flag is set before the listener runs, so the listener already finds the store closed.
// The pause comes after it, and so overrides a Resume made inside the listener.
void KQGameManagerDayAndNight::_CloseStore() {
    _elapsedSecond = ClosingSeconds();
    Archives().DayAndNight().SetElapsedSeconds(_elapsedSecond, true);
    _isStoreClosingTime = true;
    _OnStoreClosing();
    _pause = true;
}

void KQGameManagerDayAndNight::_UpdateLight() {
    Sun* sun = Sun::Main();
    if (_pause || !sun)
        return;
    const float darkness = _Darkness();
    sun->intensity = Lerp(_lightIntensityBright, _lightIntensityDark, darkness);
    _SetBrightnessFactor(darkness);
}

// From 16 to 19, 17:30 gives 0.5. InverseLerp is reached only strictly between the two hours, so
// it never divides by zero, even when the end is not later than the start.
float KQGameManagerDayAndNight::_Darkness() const {
    const float start = SecondsOf(LightDarkingStartHour);
    const float end = SecondsOf(LightDarkingEndHour);
    if (_elapsedSecond <= start)
        return 0;
    return _elapsedSecond >= end ? 1 : InverseLerp(start, end, _elapsedSecond);
}

void KQGameManagerDayAndNight::_SetBrightnessFactor(float factor) {
    Environment& environment = Environment::Current();
    if (_useSkyboxExposure && environment.sky) {
        environment.sky->SetFloat(property::kExposure,
                                  Lerp(_skyboxExposureBright, _skyboxExposureDark, factor));
    }
    if (_useAbmientColor)
        environment.ambientSkyColor = Lerp(_colAmbientBright, _colAmbientDark, factor);
}
