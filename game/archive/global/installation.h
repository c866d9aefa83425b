#pragma once

#include "engine/core/ordered.h"
#include "engine/core/time.h"
#include "game/archive/format/file_archive.h"

/// Hands out the ids of what is made during play. Each kind counts on its own, from 10001, and
/// every id is saved before it is returned, so none is given twice.
class ArchiveID : public FileArchiveBase {
public:
    enum class _KQIDType : int32_t {
        Order = 101,
        DeliveryOrder = 102,
        InteractableObject = 201,
        Customer = 301,
        CustomerOrder = 401,
        CookingOrder = 501,
        Staff = 601,
    };
    /// The kinds above: the most counters that the record holds.
    static constexpr int kIDKinds = 7;

    static constexpr uint64_t NoneID = 0;
    static constexpr uint64_t MaxDefaultID =
        10000;  ///< Ids up to here belong to objects that the scenes place.

    ArchiveID() : FileArchiveBase(0x01740034) {}

    static bool IsDefaultID(uint64_t id) { return id > NoneID && id <= MaxDefaultID; }

    uint64_t GetNextOrderID() { return _GetNextID(_KQIDType::Order, true); }
    uint64_t GetNextDeliveryOrderID() { return _GetNextID(_KQIDType::DeliveryOrder, true); }
    uint64_t GetNextInteractableID() { return _GetNextID(_KQIDType::InteractableObject, true); }
    uint64_t GetNextCustomerID() { return _GetNextID(_KQIDType::Customer, true); }
    uint64_t GetNextCustomerOrderID() { return _GetNextID(_KQIDType::CustomerOrder, true); }
    uint64_t GetNextCookingOrder() { return _GetNextID(_KQIDType::CookingOrder, true); }
    uint64_t GetNextStaffID() { return _GetNextID(_KQIDType::Staff, true); }

    /// Makes sure that later ids of the kind lie above `usedID`. Does not save.
    void SkipPast(_KQIDType type, uint64_t usedID);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    uint64_t _GetNextID(_KQIDType type, bool saveArchive);

    OrderedMap<_KQIDType, uint64_t> _nextID;
};

/// Facts about this installation.
class ArchiveAppInfo : public FileArchiveBase {
public:
    DateTime InstallDate = Time::UtcNow();
    float TotalSecondsSinceAppInstall = 0;  ///< Played, over all launches.
    std::string AppVersion = "0.0.0";       ///< The version that made the save.
    bool IsDefaultDataProvided = false;     ///< The first truck has had its starting ingredients.

    ArchiveAppInfo() : FileArchiveBase(0x10109911, 4) {}

    int RateMyApp_GetShownCount() const { return _rateMyAppUIShownCount; }
    void RateMyApp_IncreaseShownCount(bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    int _rateMyAppUIShownCount = 0;
};

/// The player's settings. No setter saves.
class ArchiveOption : public FileArchiveBase {
public:
    ArchiveOption() : FileArchiveBase(0x1DC53F3E) {}

    bool Sfx() const { return _sfx; }
    void SetSfx(bool on) { _sfx = on; }
    bool Music() const { return _music; }
    void SetMusic(bool on) { _music = on; }
    bool Vibration() const { return _vibration; }
    void SetVibration(bool on) { _vibration = on; }

    /// How fast a swipe turns the view; the setter clamps to 0..1.
    float Sensitivity() const { return _sensitivity; }
    void SetSensitivity(float sensitivity);

    /// The setter clamps to 0..2; a damaged file may hold anything.
    int QualityLevelIndex() const { return _qualityLevel; }
    void SetQualityLevelIndex(int level);

    /// The player chose the quality level, not the start-up.
    bool QualityLevelOverriden() const { return _qualityLevelOverriden; }
    void SetQualityLevelOverriden(bool overriden) { _qualityLevelOverriden = overriden; }

    bool ShowHandTrailOnPlaying() const { return _showHandTrailOnPlaying; }
    void SetShowHandTrailOnPlaying(bool show) { _showHandTrailOnPlaying = show; }
    bool FillAllTruckAtOnce() const { return _fillAllTruckAtOnce; }
    void SetFillAllTruckAtOnce(bool all) { _fillAllTruckAtOnce = all; }

private:
    static constexpr float kDefaultSensitivity = 0.5f;

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    bool _sfx = true;
    bool _music = true;
    bool _vibration = true;
    float _sensitivity = kDefaultSensitivity;
    int _qualityLevel = 0;
    DateTime _firstInstallationDate = Time::UtcNow();
    bool _showHandTrailOnPlaying = false;
    bool _qualityLevelOverriden = false;
    bool _fillAllTruckAtOnce = true;
};
