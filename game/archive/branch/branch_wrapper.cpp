/*
 * Keeps a branch's single values, lists its records for the group, and works out how many
 * customers may come and wait. Those limits start from table values and grow with levels. The
 * truck part is fetched through `Archives()`, so it depends on the manager and on the current
 * branch, not on this record alone.
 */
#include "game/archive/branch/branch_wrapper.h"

#include <algorithm>
#include <limits>

#include "game/archive/archive_manager.h"
#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/core/define.h"
#include "game/tables/static_data.h"

namespace {

// With `None` as the current branch, the manager counts the trucks assigned to any branch.
int TruckUpgradeStepsInCurrentBranch() {
    return Archives().FoodTruck_GetTotalUpgradeStepCount(Archives().GlobalItems().CurrentBranch());
}

/// base + steps * per, held within an int however absurd the saved levels are.
int Grown(int base, int steps, int per) {
    // Widening `steps` first makes the product 64 bits wide too, so it cannot overflow before the
    // clamp. For example, base 10 with 3 steps of 2 gives 16.
    const int64_t grown = int64_t(base) + int64_t(steps) * per;
    return int(std::clamp<int64_t>(grown, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

}  // namespace

void ArchiveBranchGlobal::_OnClear() {
    _currentBranchSectionLevel = 1;
    _holdingContainerBox = 0;
    _defaultStockBoxCount.Clear();
}

void ArchiveBranchGlobal::_Transfer(ArchiveStream& io) {
    io(_currentBranchSectionLevel, _holdingContainerBox,
       AtMost(record_bounds::Types(), _defaultStockBoxCount));
    io.BoundCounts(_defaultStockBoxCount, record_bounds::kBoxesInBranch);
}

void ArchiveBranchGlobal::SetCurrentBranchSectionLevel(int level, bool updateArchive) {
    _currentBranchSectionLevel = std::max(level, 1);
    _SaveIf(updateArchive);
}

void ArchiveBranchGlobal::SetHoldingContainerBox(uint64_t id, bool updateArchive) {
    _holdingContainerBox = id;
    _SaveIf(updateArchive);
}

int ArchiveBranchGlobal::GetProvidedDefaultStockCount(KQType type) const {
    return _defaultStockBoxCount.ValueOr(type);
}

void ArchiveBranchGlobal::AddProvidedDefaultStockCount(KQType type, int count, bool updateArchive) {
    _Commit(_defaultStockBoxCount.Add(type, count), updateArchive);
}

int ArchiveBranchGlobal::GetMaximumCustomerToVisitStore() const {
    const auto& option = Tables().StoreOption;
    return Grown(option.MaximumCustomerToVisitStore, TruckUpgradeStepsInCurrentBranch(),
                 option.ExtraCustomerCountPerSectionLevel);
}

// Each flag adds its own share, so with both false the result is 0.
int ArchiveBranchGlobal::GetMaximumCustomerCountToWaitMenu(bool includeByFoodTruck,
                                                           bool includeByBranchUpgrade) const {
    const auto& option = Tables().StoreOption;
    int count = 0;
    if (includeByFoodTruck)
        count = Grown(count + option.CustomerMaxCountToWaitMenuByFoodTruck,
                      TruckUpgradeStepsInCurrentBranch(),
                      option.ExtraCustomerCountToWaitMenuPerFoodTruckLevel);
    // The inner call adds the fixed share once, the outer one the extra for each level above 1.
    // With 5 so far, a share of 4, 2 per level and level 3, that is 5 + 4 + 2 * 2 = 13. The level
    // is held to 1 again because `_Transfer` does not bound what it loads.
    if (includeByBranchUpgrade)
        count = Grown(Grown(count, 1, option.CustomerMaxCountToWaitMenuByBranchSectionUpgrade),
                      std::max(_currentBranchSectionLevel, 1) - 1,
                      option.ExtraCustomerCountPerBranchSectionLevel);
    return count;
}

// The group learns of its records from this list, so a new record needs an entry here as well as a
// field.
std::vector<FileArchiveGroup::Member> ArchiveBranchWrapper::_Members() {
    return {{_globalData, "_gd"},
            {_stockContainerBox, "_s_cbox"},
            {_stockEtc, "_s_etc"},
            {_order, "_odr"},
            {_trashInTable, "_trashtbl"}};
}

// For a city the level that was bought plays no part. It is the answer only for a type outside the
// list of cities.
int ArchiveBranchWrapper::Util_GetBranchSectionLevel(KQCityType branchType) const {
    const bool isCity = Contains(DescriptorElement::GetAllCityTypes(), branchType);
    return isCity ? Define::SectionLevelOpenAll : _globalData.GetCurrentBranchSectionLevel();
}

// Adds 1 for each placed object whose `SelfType` is a table and 0 for the others.
int ArchiveBranchWrapper::Util_GetAllTableCount() const {
    return SumOver(_stockEtc.GetAllStocks(), [](const auto& entry) {
        return int(IsInteractableKindInventoryTable(entry.second.SelfType));
    });
}
