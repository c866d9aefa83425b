/*
 * Records a truck's upgrade level with its opened facilities and store services, and the tips
 * lying in each counter's box. Opening inserts a key and closing a facility removes it, so a
 * lookup only asks whether the key exists. Setters change memory first and then hand updateArchive
 * to the save helpers, so a caller can make several changes and save with the last one.
 */
#include "game/archive/truck/truck_global.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

void ArchiveFoodTruckGlobal::_OnClear() {
    _truckUpgradeLevel = 1;
    _openedFacility.Clear();
    _openedStoreService.Clear();
}

void ArchiveFoodTruckGlobal::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    io(_truckUpgradeLevel, AtMost(Types(), _openedFacility),
       AtMost(Kinds<KQStoreServiceType>(), _openedStoreService));
}

void ArchiveFoodTruckGlobal::SetFoodTruckUpgradeLevel(int level, bool updateArchive) {
    // There is no upper limit here; 0 or -3 is stored as 1.
    _truckUpgradeLevel = std::max(level, 1);
    _SaveIf(updateArchive);
}

bool ArchiveFoodTruckGlobal::Facility_IsOpened(KQType facility) const {
    return _openedFacility.Contains(facility);
}

void ArchiveFoodTruckGlobal::Facility_SetOpened(KQType facility, bool updateArchive) {
    _openedFacility[facility] = 0;
    _SaveIf(updateArchive);
}

void ArchiveFoodTruckGlobal::Facility_SetNotOpened(KQType facility, bool updateArchive) {
    // The result of the removal is passed on, so closing a facility that was not open counts as no
    // change.
    _Commit(_openedFacility.Remove(facility), updateArchive);
}

bool ArchiveFoodTruckGlobal::StoreService_IsOpened(KQStoreServiceType service) const {
    return _openedStoreService.Contains(service);
}

bool ArchiveFoodTruckGlobal::StoreService_SetOpened(KQStoreServiceType service,
                                                    bool updateArchive) {
    if (service == KQStoreServiceType::None)
        return false;
    // A service that is open already still gives true.
    _openedStoreService[service] = 1;
    return _Commit(true, updateArchive);
}

void ArchiveFoodTruckTipBox::_KQCashierDeskTipInfoData::Transfer(ArchiveStream& io) {
    io(TipBoxLevel);
    // The order of these calls is the order in the stream, so moving a field would misread
    // existing saves.
    io.InRange(TipAmount, 0.0f, record_bounds::kAmountOfMoney);
    io(LastFreeCollectDay, LastFreeCollectedSeconds, _reserved);
}

void ArchiveFoodTruckTipBox::_OnClear() { _tipBoxData.Clear(); }

void ArchiveFoodTruckTipBox::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Types(), _tipBoxData));
}

int ArchiveFoodTruckTipBox::GetTipBoxLevel(KQType counterType) const {
    return FindOrBlank(_tipBoxData, counterType).TipBoxLevel;
}

float ArchiveFoodTruckTipBox::GetTip(KQType counterType) const {
    return FindOrBlank(_tipBoxData, counterType).TipAmount;
}

void ArchiveFoodTruckTipBox::AddTip(KQType counterType, float tip, bool updateArchive) {
    // A counter's first tip also creates its box, at level 1.
    _tipBoxData[counterType].TipAmount += tip;
    _SaveIf(updateArchive);
}

void ArchiveFoodTruckTipBox::ResetTipAsCollected(KQType counterType, bool updateCollectedDayAndTime,
                                                 int collectedDay, float collectedSeconds,
                                                 bool updateArchive) {
    // A counter without a box does not get one here, and nothing is saved.
    auto* box = _tipBoxData.Find(counterType);
    if (!box)
        return;
    box->TipAmount = 0;
    // Without the flag the box is emptied but the last free collection keeps its day and time.
    if (updateCollectedDayAndTime) {
        box->LastFreeCollectDay = collectedDay;
        box->LastFreeCollectedSeconds = collectedSeconds;
    }
    _SaveIf(updateArchive);
}
