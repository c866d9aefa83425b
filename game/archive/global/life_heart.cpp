/*
 * Works out the hearts from the time since the last refill when a caller asks, with no timer
 * running. Queries that force a recalculation, and the use of hearts outside unlimited mode, first
 * bring the count and the refill time up to date together, and save them if either moved.
 */
#include "game/archive/global/life_heart.h"

#include "game/archive/format/archive_stream.h"

void ArchiveLifeHeart::_OnClear() {
    _remainedHeart = 0;
    _lastHeartRefilled = Time::UtcNow();
    _unlimitedHeartTimeTo = {};
}

void ArchiveLifeHeart::_Transfer(ArchiveStream& io) {
    io(_remainedHeart, _lastHeartRefilled, _unlimitedHeartTimeTo);
}

// Returns true when the record has to be saved. With 10 hearts and 800 seconds gone, 2 are added
// and the refill time moves on by 720, leaving 80 towards the next.
bool ArchiveLifeHeart::_RecalculateHeartCount() {
    const DateTime now = Time::UtcNow();
    // A refill time ahead of the clock was taken from a clock that has since been put back: the
    // next heart counts from now, not from then.
    const bool putBack = _lastHeartRefilled > now;
    if (putBack)
        _lastHeartRefilled = now;
    const int refills =
        int(std::max((now - _lastHeartRefilled).TotalSeconds(), 0.0) / REFILL_PERIOD);
    if (_remainedHeart >= MAX_HEART_COUNT - refills) {
        // Gifts above the maximum are kept, and time spent full earns nothing: the next period
        // starts now.
        _remainedHeart = std::max(_remainedHeart, MAX_HEART_COUNT);
        _lastHeartRefilled = now;
        return true;
    }
    // What is left over of a period counts towards the next heart.
    _remainedHeart += refills;
    _lastHeartRefilled = _lastHeartRefilled.AddSeconds(refills * REFILL_PERIOD);
    return putBack || refills > 0;
}

void ArchiveLifeHeart::AddRemainedHeart(int count, bool updateLastRefillTime) {
    if (count <= 0)
        return;
    _remainedHeart += count;
    if (updateLastRefillTime)
        _lastHeartRefilled = Time::UtcNow();
    Save();
}

int ArchiveLifeHeart::GetRemainedHeartCount(bool forceRecalculate) {
    // Without `forceRecalculate` the stored count is returned as it stands, even if hearts have
    // come due since.
    _SaveIf(forceRecalculate && _RecalculateHeartCount());
    return _remainedHeart;
}

float ArchiveLifeHeart::GetRemainedSecondsToNextRefill(bool forceRecalculate) {
    _SaveIf(forceRecalculate && _RecalculateHeartCount());
    return float(
        std::max(REFILL_PERIOD - (Time::UtcNow() - _lastHeartRefilled).TotalSeconds(), 0.0));
}

bool ArchiveLifeHeart::IsHeartFull(bool forceRecalculate) {
    return IsUnlimitedMode() || GetRemainedHeartCount(forceRecalculate) >= MAX_HEART_COUNT;
}

bool ArchiveLifeHeart::IsUnlimitedMode() const { return Time::UtcNow() <= _unlimitedHeartTimeTo; }

float ArchiveLifeHeart::GetRemainedUnlimitedSeconds() const {
    return float(std::max((_unlimitedHeartTimeTo - Time::UtcNow()).TotalSeconds(), 0.0));
}

bool ArchiveLifeHeart::CanUseHeart(int count) {
    return IsUnlimitedMode() || GetRemainedHeartCount(true) >= count;
}

bool ArchiveLifeHeart::ConsumeHeart(int count) {
    // A negative count would add hearts below; outside unlimited mode `CanUseHeart` also refreshes
    // the count that is then reduced.
    if (count < 0 || !CanUseHeart(count))
        return false;
    if (!IsUnlimitedMode()) {
        _remainedHeart -= count;
        Save();
    }
    return true;
}
