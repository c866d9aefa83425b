#pragma once

#include "game/catalog/business_types.h"
#include "game/tables/table.h"

/// The cities, and the levels that a branch in any of them grows through. The first row for a key
/// holds. What is not listed costs 0, holds 0 and unlocks at level 1.
class KQStaticDataBranch : public KQStaticDataBase {
public:
    struct _KQBranchInfo {
        KQCityType BranchType = KQCityType::None;
        TableIcon BranchIcon;
        float BranchPrice = 0;
        int UnlockBusinessLevel = 1;

        void Read(JsonReader& in);
    };

    struct _KQBranchUpgradeInfo {
        int BranchLevel = 1;
        float PriceToUpgrade = 0;
        int AdditionalBusserCount = 3;
        int AdditionalCustomerCount = 5;
        int AdditionalSiteCount = 1;

        void Read(JsonReader& in);
    };

    std::vector<_KQBranchInfo> _allBranchInfos;
    std::vector<_KQBranchUpgradeInfo> _allBranchUpgradeInfos;

    SpritePtr IconOf(KQCityType branchType) const;
    float PriceOf(KQCityType branchType) const;
    int UnlockBusinessLevelOf(KQCityType branchType) const;

    int GetMaxBranchUpgradeLevel() const;
    /// The same in every city.
    float PriceForUpgrade(KQCityType branchType, int branchLevelToUpgrade) const;
    /// What that one level adds.
    int GetAdditionalBusserCountFor(int branchLevel) const;
    int GetAdditionalCustomerCountFor(int branchLevel) const;
    int GetAdditionalSiteCountFor(int branchLevel) const;
    /// What all the levels up to it add together.
    int GetMaxBusserCountInBranchLevel(int branchLevel) const;
    int GetMaxCustomerCountInBranchLevel(int branchLevel) const;
    int GetMaxSiteCountInBranch(int branchLevel) const;

    void Read(JsonReader& in);

private:
    const _KQBranchInfo* _City(KQCityType branchType) const;
    const _KQBranchUpgradeInfo* _Level(int branchLevel) const;
    int _TotalAt(int branchLevel, int _KQBranchUpgradeInfo::* column) const;
};
