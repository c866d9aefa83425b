/*
 * Answers questions about two kinds of service by finding one row of a table and taking one column
 * from it. Each getter hands its key to the _Service of its own class, which returns a row or
 * null, and Cell turns that into the answer. The two classes settle duplicate rows in opposite
 * ways. The Read methods fill the vectors that the lookups search, so until they have run a query
 * finds no row.
 */
#include "game/tables/services.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

float KQStaticDataStoreService::GetOpeningCost(KQStoreServiceType serviceType) const {
    return Cell(_Service(serviceType), &_KQStoreServiceInfo::OpeningCost);
}

int KQStaticDataStoreService::GetUnlockLevelOf(KQStoreServiceType serviceType) const {
    return Cell(_Service(serviceType), &_KQStoreServiceInfo::UnlockStoreLevel);
}

int KQStaticDataStoreService::GetUnlockStoreSectionOf(KQStoreServiceType serviceType) const {
    return Cell(_Service(serviceType), &_KQStoreServiceInfo::UnlockStoreSection);
}

SpritePtr KQStaticDataStoreService::GetServiceIcon(KQStoreServiceType serviceType) const {
    // The column holds a path, not a sprite. TableIcon's conversion to SpritePtr asks the
    // resources for it at each call.
    return Cell(_Service(serviceType), &_KQStoreServiceInfo::StoreServiceIcon);
}

auto KQStaticDataStoreService::_Service(KQStoreServiceType serviceType) const
    -> const _KQStoreServiceInfo* {
    // The winning row is taken whole and nothing is merged: with two Delivery rows that cost 2000
    // and 2500, GetOpeningCost answers 2500, and the level and section come from that second row
    // too.
    return LastRow(_storeServices, &_KQStoreServiceInfo::StoreServiceType, serviceType);
}

SpritePtr KQStaticDataOrderAppService::IconOfService(KQOrderAppServiceType type) const {
    return Cell(_Service(type), &KQStaticOrderServiceInfoData::SpriteServiceIcon);
}

int KQStaticDataOrderAppService::UsageEnergyOf(KQOrderAppServiceType type) const {
    return Cell(_Service(type), &KQStaticOrderServiceInfoData::EnergyPerOne);
}

float KQStaticDataOrderAppService::UsageMoneyOf(KQOrderAppServiceType type) const {
    return Cell(_Service(type), &KQStaticOrderServiceInfoData::MoneyPerOne);
}

int KQStaticDataOrderAppService::UnlockStoreLevelOf(KQOrderAppServiceType type) const {
    return Cell(_Service(type), &KQStaticOrderServiceInfoData::UnlockStoreLevel);
}

auto KQStaticDataOrderAppService::_Service(KQOrderAppServiceType type) const
    -> const KQStaticOrderServiceInfoData* {
    return FirstRow(_serviceInfo, &KQStaticOrderServiceInfoData::ServiceType, type);
}

void KQStaticDataStoreService::_KQStoreServiceInfo::Read(JsonReader& in) {
    READ_FIELD(StoreServiceType);
    READ_FIELD(OpeningCost);
    READ_FIELD(UnlockStoreLevel);
    READ_FIELD(UnlockStoreSection);
    READ_FIELD(StoreServiceIcon);
}

void KQStaticDataStoreService::Read(JsonReader& in) { in.Field("StoreServices", _storeServices); }

void KQStaticDataOrderAppService::KQStaticOrderServiceInfoData::Read(JsonReader& in) {
    READ_FIELD(ServiceType);
    READ_FIELD(SpriteServiceIcon);
    READ_FIELD(EnergyPerOne);
    READ_FIELD(MoneyPerOne);
    READ_FIELD(UnlockStoreLevel);
}

void KQStaticDataOrderAppService::Read(JsonReader& in) { in.Field("Services", _serviceInfo); }
