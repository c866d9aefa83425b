/*
 * Declares two independent saved records of a truck: its progress, and its tip boxes by counter.
 * Each supplies the base class with a way to clear itself and a way to pass its fields through a
 * stream, and leaves saving to the updateArchive flag of its setters. Lookups are const and add no
 * entries.
 */
#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/object_types.h"

/// A truck's upgrade level and what is open in it.
class ArchiveFoodTruckGlobal : public FileArchiveBase {
public:
    ArchiveFoodTruckGlobal() : FileArchiveBase(0x0010AA11) {}

    /// From 1.
    int GetFoodTruckUpgradeLevel() const { return _truckUpgradeLevel; }
    void SetFoodTruckUpgradeLevel(int level, bool updateArchive);

    bool Facility_IsOpened(KQType facility) const;
    void Facility_SetOpened(KQType facility, bool updateArchive);
    void Facility_SetNotOpened(KQType facility, bool updateArchive);

    bool StoreService_IsOpened(KQStoreServiceType service) const;

    /// False for `None`.
    bool StoreService_SetOpened(KQStoreServiceType service, bool updateArchive);
    const OrderedMap<KQStoreServiceType, int>& StoreService_GetAllOpenedService() const {
        return _openedStoreService;
    }

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    // The setter keeps this at 1 or more, and clearing the record brings it back to 1.
    int _truckUpgradeLevel = 1;

    // Only the keys count.
    OrderedMap<KQType, int> _openedFacility;
    OrderedMap<KQStoreServiceType, int> _openedStoreService;
};

/// The tips in the box of each of a truck's counters.
class ArchiveFoodTruckTipBox : public FileArchiveBase {
public:
    ArchiveFoodTruckTipBox() : FileArchiveBase(0x000200A1, 3) {}

    int GetTipBoxLevel(KQType counterType) const;
    float GetTip(KQType counterType) const;

    /// Neither rounds to cents nor stops at a full box.
    void AddTip(KQType counterType, float tip, bool updateArchive);
    void ResetTipAsCollected(KQType counterType, bool updateCollectedDayAndTime, int collectedDay,
                             float collectedSeconds, bool updateArchive);

private:
    // The initial values here are what a counter starts with when its first tip arrives.
    struct _KQCashierDeskTipInfoData {
        int TipBoxLevel = 1;
        float TipAmount = 0;
        // ResetTipAsCollected sets this together with the seconds, so the two describe the same
        // moment.
        int LastFreeCollectDay = -1;
        float LastFreeCollectedSeconds = 0;
        // Goes through the stream like the other fields, so its size is part of the saved layout.
        std::array<int, 5> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<KQType, _KQCashierDeskTipInfoData> _tipBoxData;
};
