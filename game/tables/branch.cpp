/*
 * Answers questions about cities and branch levels straight from the two loaded lists, with no
 * cache to rebuild. Each getter finds its row through _City or _Level and takes one column from
 * it, so the rule for repeated keys sits in those two lookups. The totals go through _TotalAt,
 * which adds up one column level by level.
 */
#include "game/tables/branch.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

SpritePtr KQStaticDataBranch::IconOf(KQCityType branchType) const {
    return Cell(_City(branchType), &_KQBranchInfo::BranchIcon);
}

float KQStaticDataBranch::PriceOf(KQCityType branchType) const {
    return Cell(_City(branchType), &_KQBranchInfo::BranchPrice);
}

int KQStaticDataBranch::UnlockBusinessLevelOf(KQCityType branchType) const {
    return Cell(_City(branchType), &_KQBranchInfo::UnlockBusinessLevel, 1);
}

int KQStaticDataBranch::GetMaxBranchUpgradeLevel() const {
    return HighestLevel(_allBranchUpgradeInfos, &_KQBranchUpgradeInfo::BranchLevel);
}

// The city is ignored, because one list of levels serves them all. The level is the one to be
// reached, not the one the branch has now.
float KQStaticDataBranch::PriceForUpgrade(KQCityType, int branchLevelToUpgrade) const {
    return Cell(_Level(branchLevelToUpgrade), &_KQBranchUpgradeInfo::PriceToUpgrade);
}

int KQStaticDataBranch::GetAdditionalBusserCountFor(int branchLevel) const {
    return Cell(_Level(branchLevel), &_KQBranchUpgradeInfo::AdditionalBusserCount);
}

int KQStaticDataBranch::GetAdditionalCustomerCountFor(int branchLevel) const {
    return Cell(_Level(branchLevel), &_KQBranchUpgradeInfo::AdditionalCustomerCount);
}

int KQStaticDataBranch::GetAdditionalSiteCountFor(int branchLevel) const {
    return Cell(_Level(branchLevel), &_KQBranchUpgradeInfo::AdditionalSiteCount);
}

int KQStaticDataBranch::GetMaxBusserCountInBranchLevel(int branchLevel) const {
    return _TotalAt(branchLevel, &_KQBranchUpgradeInfo::AdditionalBusserCount);
}

int KQStaticDataBranch::GetMaxCustomerCountInBranchLevel(int branchLevel) const {
    return _TotalAt(branchLevel, &_KQBranchUpgradeInfo::AdditionalCustomerCount);
}

int KQStaticDataBranch::GetMaxSiteCountInBranch(int branchLevel) const {
    return _TotalAt(branchLevel, &_KQBranchUpgradeInfo::AdditionalSiteCount);
}

auto KQStaticDataBranch::_City(KQCityType branchType) const -> const _KQBranchInfo* {
    return FirstRow(_allBranchInfos, &_KQBranchInfo::BranchType, branchType);
}

auto KQStaticDataBranch::_Level(int branchLevel) const -> const _KQBranchUpgradeInfo* {
    return FirstRow(_allBranchUpgradeInfos, &_KQBranchUpgradeInfo::BranchLevel, branchLevel);
}

// Sums one column from level 1 up to the given level. With three levels that each add 3 bussers,
// level 3 answers 9.
int KQStaticDataBranch::_TotalAt(int branchLevel, int _KQBranchUpgradeInfo::* column) const {
    // A level without a row answers 0 and not the sum of the levels below it: with rows for 1 to
    // 3, level 4 gives 0.
    if (!_Level(branchLevel))
        return 0;
    int total = 0;
    // Looks each level up by its number, so the rows may stand in any order and a repeated level
    // counts once. A gap in the numbers adds 0, and rows below level 1 are never reached.
    for (int level = 1; level <= branchLevel; ++level)
        total += Cell(_Level(level), column);
    return total;
}

void KQStaticDataBranch::_KQBranchInfo::Read(JsonReader& in) {
    READ_FIELD(BranchType);
    READ_FIELD(BranchIcon);
    READ_FIELD(BranchPrice);
    READ_FIELD(UnlockBusinessLevel);
}

void KQStaticDataBranch::_KQBranchUpgradeInfo::Read(JsonReader& in) {
    READ_FIELD(BranchLevel);
    READ_FIELD(PriceToUpgrade);
    READ_FIELD(AdditionalBusserCount);
    READ_FIELD(AdditionalCustomerCount);
    READ_FIELD(AdditionalSiteCount);
}

void KQStaticDataBranch::Read(JsonReader& in) {
    in.Field("Branches", _allBranchInfos);
    in.Field("Upgrades", _allBranchUpgradeInfos);
}
