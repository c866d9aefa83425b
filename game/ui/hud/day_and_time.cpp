/*
 * Draws the day, a twelve-hour clock and the store level with its experience bar. A routine
 * redraws the clock about ten times a second from the day-and-night manager, while the level is
 * read from the archive at the start and on StoreLevel_Refresh. Experience gains appear in a label
 * of their own, which swells, fades and is then emptied.
 */
#include "game/ui/hud/day_and_time.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/core/economy.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/bars/gliding_bars.h"

namespace {
constexpr float kRefreshPeriod = 0.1f;
constexpr float kGainSwell = 1.2f;
constexpr float kGainSwellDuration = 0.5f;
// An even number of passes ends the swelling back at scale 1: up to 1.2, down, up, down.
constexpr int kGainSwellPasses = 4;
constexpr float kGainFadeDuration = 1;

/// 12 at midnight and at noon, as a twelve-hour clock reads.
int TwelveHourClockHour(int hourOfDay) { return (hourOfDay + 11) % 12 + 1; }
}  // namespace

void KQPfUIDayAndTime::OnCreate() {
    if (Wired(_pivot) && Wired(_textDay) && Wired(_textTime) && Wired(_textTimeAmPm) &&
        Wired(_textCafeLevel) && Wired(_textAdditionalXP) && Wired(_progressCafeLevel))
        _textAdditionalXP->SetText("");
}

void KQPfUIDayAndTime::OnEnable() {
    _refreshing.Stop();
    _refreshing = StartRoutine(_CoroutineRefresh());
}

void KQPfUIDayAndTime::OnStart() {
    // Drawn here as well, so that the labels need not wait for the routine's first tick.
    RefreshDayAndTime();
    _UpdateCurrentStoreLevel();
    StoreLevel_RefreshXPBoostStatus();
}

Routine KQPfUIDayAndTime::_CoroutineRefresh() {
    while (true) {
        co_await Seconds(kRefreshPeriod);
        RefreshDayAndTime();
    }
}

// Minutes are cut, not rounded. 13:30 is 810 minutes: hour 13, shown as (13 + 11) % 12 + 1 = 1, so
// "01:30" and "PM". A span of more than a day wraps: 1450 minutes give hour 24 % 24 = 0 and read
// "12:10" and "AM".
ClockReading ReadTwelveHourClock(TimeSpan sinceMidnight) {
    const int minutes = int(sinceMidnight.TotalMinutes());
    const int hour = minutes / 60 % 24;
    return {.time = fmt::format("{:02}:{:02}", TwelveHourClockHour(hour), minutes % 60),
            .half = hour < 12 ? "AM" : "PM"};
}

void KQPfUIDayAndTime::RefreshDayAndTime() {
    const KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    const ClockReading reading = ReadTwelveHourClock(clock.GetCurrentTime());
    _textDay->SetText(fmt::format("DAY {:02}", clock.GetCurrentDay()));
    _textTime->SetText(reading.time);
    _textTimeAmPm->SetText(reading.half);
}

void KQPfUIDayAndTime::StoreLevel_Refresh(bool showEffect, float additionalExp) {
    _UpdateCurrentStoreLevel();
    if (showEffect)
        _ShowAdditionalEXPEffect(additionalExp);
}

void KQPfUIDayAndTime::StoreLevel_SetFull(bool showEffect, float additionalExp) {
    _progressCafeLevel->SetValue(1, true);
    if (showEffect)
        _ShowAdditionalEXPEffect(additionalExp);
}

void KQPfUIDayAndTime::StoreLevel_RefreshXPBoostStatus() {
    SetActive(_rootXPBoostIcon, Archives().Util_IsXPBoostActive());
}

void KQPfUIDayAndTime::StoreLevel_ShowLevelReached(int level) { _DrawStoreLevel(level, 1); }

void KQPfUIDayAndTime::_UpdateCurrentStoreLevel() {
    const ArchiveStatus& status = Archives().Status();
    const int level = status.BusinessLevel_GetCurrentLevel();
    const float needed = AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(level + 1);
    // The bar shows the experience as a share of what the next level needs: 30 of 120 fills a
    // quarter. A need of 0 or less fills the bar and avoids a division by zero.
    _DrawStoreLevel(level, needed > 0 ? status.BusinessLevel_GetCurrentExp() / needed : 1);
}

void KQPfUIDayAndTime::_DrawStoreLevel(int level, float fill) {
    _textCafeLevel->SetText(
        fmt::format("{} <#ffff00>{}</color>", Localized(terms::TextStoreLevel), level));
    _progressCafeLevel->SetValue(fill, true);
}

void KQPfUIDayAndTime::_ShowAdditionalEXPEffect(float additionalExp) {
    if (additionalExp <= 0)
        return;
    Label& gain = *_textAdditionalXP;
    // The fade runs on the label and the swelling on its node, so both are killed before a new
    // gain starts over from full size and opacity.
    tween::Kill(gain);
    tween::Kill(gain.GetNode());
    // The fraction is dropped: 2.9 shows as "+2".
    gain.SetText(fmt::format("+{}", int(additionalExp)));
    tween::Scale(gain.GetNode(), Vec3{kGainSwell}, kGainSwellDuration)
        .From(Vec3{1})
        .SetLoops(kGainSwellPasses, Loop::Yoyo);
    // The fade waits 0.5 * 4 = 2 seconds, until the swelling is over, so a gain is gone after
    // about 3 seconds.
    tween::Fade(gain, 0, kGainFadeDuration)
        .From(1)
        .SetDelay(kGainSwellDuration * kGainSwellPasses)
        .OnComplete({gain, [&gain] { gain.SetText(""); }});
}
