#pragma once

#include "engine/core/time.h"
#include "game/archive/format/file_archive.h"

/// The hearts of the level mode, which come back with wall-clock time. Every change is saved at
/// once.
class ArchiveLifeHeart : public FileArchiveBase {
public:
    static constexpr int MAX_HEART_COUNT = 30;      ///< Refilling stops here; gifts may go beyond.
    static constexpr double REFILL_PERIOD = 360.0;  ///< Seconds for one heart.

    ArchiveLifeHeart() : FileArchiveBase(0x00AB00AB, 3) {}

    /// Nothing for a count of 0 or less.
    void AddRemainedHeart(int count, bool updateLastRefillTime);
    int GetRemainedHeartCount(bool forceRecalculate);
    float GetRemainedSecondsToNextRefill(bool forceRecalculate);
    bool IsHeartFull(bool forceRecalculate);

    /// While it lasts, hearts count as full and none is used up.
    bool IsUnlimitedMode() const;
    float GetRemainedUnlimitedSeconds() const;

    bool CanUseHeart(int count);

    /// False for a negative count, or more than are left.
    bool ConsumeHeart(int count);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    bool _RecalculateHeartCount();

    int _remainedHeart = 0;
    DateTime _lastHeartRefilled = Time::UtcNow();
    DateTime _unlimitedHeartTimeTo;
};
