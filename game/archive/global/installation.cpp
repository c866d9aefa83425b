#include "game/archive/global/installation.h"

#include "game/archive/format/archive_stream.h"
#include "game/core/define.h"

void ArchiveID::_OnClear() { _nextID.Clear(); }

void ArchiveID::_Transfer(ArchiveStream& io) { io(AtMost(kIDKinds, _nextID)); }

uint64_t ArchiveID::_GetNextID(_KQIDType type, bool saveArchive) {
    // A damaged counter must not hand out "none" or the id of an object that a scene places.
    const uint64_t id = std::max(_nextID.ValueOr(type, NoneID), MaxDefaultID + 1);
    _nextID[type] = id + 1;
    _SaveIf(saveArchive);
    return id;
}

void ArchiveID::SkipPast(_KQIDType type, uint64_t usedID) {
    if (usedID + 1 > _nextID.ValueOr(type, MaxDefaultID + 1))
        _nextID[type] = usedID + 1;
}

void ArchiveAppInfo::_OnClear() {
    InstallDate = Time::UtcNow();
    TotalSecondsSinceAppInstall = 0;
    AppVersion = "0.0.0";
    IsDefaultDataProvided = false;
    _rateMyAppUIShownCount = 0;
}

void ArchiveAppInfo::_Transfer(ArchiveStream& io) {
    io(InstallDate, TotalSecondsSinceAppInstall, AppVersion, IsDefaultDataProvided,
       _rateMyAppUIShownCount);
}

void ArchiveAppInfo::RateMyApp_IncreaseShownCount(bool updateArchive) {
    ++_rateMyAppUIShownCount;
    _SaveIf(updateArchive);
}

void ArchiveOption::_OnClear() {
    _sfx = _music = _vibration = true;
    _sensitivity = kDefaultSensitivity;
    _qualityLevel = Define::QualityLevelLow;
    _qualityLevelOverriden = false;
    _fillAllTruckAtOnce = true;
}

void ArchiveOption::_Transfer(ArchiveStream& io) {
    io(_sfx, _music, _vibration, _sensitivity, _qualityLevel);
    // Both are kept as they were saved, and the look and the renderer bound what they use; but
    // the look multiplies every drag by the speed, and one that is no number would turn the view
    // into nothing.
    if (!std::isfinite(_sensitivity))
        io.Bound(_sensitivity, 0.0f, 1.0f);
    io(_firstInstallationDate, _showHandTrailOnPlaying, _qualityLevelOverriden,
       _fillAllTruckAtOnce);
}

void ArchiveOption::SetSensitivity(float sensitivity) {
    _sensitivity = std::clamp(sensitivity, 0.0f, 1.0f);
}

void ArchiveOption::SetQualityLevelIndex(int level) {
    _qualityLevel = std::clamp(level, Define::QualityLevelLow, Define::QualityLevelHigh);
}
