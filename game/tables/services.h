#pragma once

#include "game/catalog/business_types.h"
#include "game/tables/table.h"

/// What a truck can offer besides its window. The last row for a service holds; one that is not
/// listed answers 0.
class KQStaticDataStoreService : public KQStaticDataBase {
public:
    struct _KQStoreServiceInfo {
        KQStoreServiceType StoreServiceType = KQStoreServiceType::Delivery;
        float OpeningCost = 2000;
        int UnlockStoreLevel = 1;
        int UnlockStoreSection = 0;
        TableIcon StoreServiceIcon;

        void Read(JsonReader& in);
    };

    std::vector<_KQStoreServiceInfo> _storeServices;

    float GetOpeningCost(KQStoreServiceType serviceType) const;
    int GetUnlockLevelOf(KQStoreServiceType serviceType) const;
    int GetUnlockStoreSectionOf(KQStoreServiceType serviceType) const;
    SpritePtr GetServiceIcon(KQStoreServiceType serviceType) const;

    void Read(JsonReader& in);

private:
    const _KQStoreServiceInfo* _Service(KQStoreServiceType serviceType) const;
};

/// What the store's phone can have done for the player. The first row for a service holds; one
/// that is not listed answers 0.
class KQStaticDataOrderAppService : public KQStaticDataBase {
public:
    struct KQStaticOrderServiceInfoData {
        KQOrderAppServiceType ServiceType = KQOrderAppServiceType::None;
        TableIcon SpriteServiceIcon;
        int EnergyPerOne = 200;
        float MoneyPerOne = 1000;
        int UnlockStoreLevel = 1;

        void Read(JsonReader& in);
    };

    std::vector<KQStaticOrderServiceInfoData> _serviceInfo;

    SpritePtr IconOfService(KQOrderAppServiceType type) const;
    int UsageEnergyOf(KQOrderAppServiceType type) const;
    float UsageMoneyOf(KQOrderAppServiceType type) const;
    int UnlockStoreLevelOf(KQOrderAppServiceType type) const;

    void Read(JsonReader& in);

private:
    const KQStaticOrderServiceInfoData* _Service(KQOrderAppServiceType type) const;
};
