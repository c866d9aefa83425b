#pragma once

#include "engine/core/date_time.h"
#include "game/ui/hud/sliding_widget.h"

class KQPfUIProgressBarEx;

/// A time of day as the HUD's clock shows it: "12:07" and "PM" for seven past noon, "12:00" and
/// "AM" at midnight, "01:30" and "PM" at half past one.
struct ClockReading {
    std::string time;
    std::string_view half;  ///< "AM" or "PM".
};
ClockReading ReadTwelveHourClock(TimeSpan sinceMidnight);

/// The day, the clock and the store's level, in both scenes. The clock follows by itself; the level
/// is drawn on the first frame and when its owner asks.
class KQPfUIDayAndTime : public SlidingWidget {
public:
    // Set by the template.
    Ref<Label> _textDay;
    Ref<Label> _textTime;
    Ref<Label> _textTimeAmPm;
    Ref<Label> _textCafeLevel;
    Ref<Label> _textAdditionalXP;
    Ref<KQPfUIProgressBarEx> _progressCafeLevel;
    Ref<Node> _rootXPBoostIcon;  ///< Optional.

    KQPfUIDayAndTime() : SlidingWidget(512) {}

    void RefreshDayAndTime();
    /// With `showEffect`, a gain above 0 is shown for a moment.
    void StoreLevel_Refresh(bool showEffect, float additionalExp);
    /// Fills the bar, and leaves the level's number as it is.
    void StoreLevel_SetFull(bool showEffect, float additionalExp);
    /// That level's number over a full bar: a level whose news has been read while the news of
    /// the next one still waits.
    void StoreLevel_ShowLevelReached(int level);
    void StoreLevel_RefreshXPBoostStatus();

    Vec3 GetCenterPosition() const { return _pivot->Position(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void _UpdateCurrentStoreLevel();
    void _DrawStoreLevel(int level, float fill);
    void _ShowAdditionalEXPEffect(float additionalExp);
    Routine _CoroutineRefresh();

    RoutineHandle _refreshing;
};
