#pragma once

#include "game/archive/branch/branch_order.h"
#include "game/archive/branch/trash_in_table.h"
#include "game/archive/placed_stock.h"
#include "game/catalog/business_types.h"

/// A branch's expansion level and other single values.
class ArchiveBranchGlobal : public FileArchiveBase {
public:
    ArchiveBranchGlobal() : FileArchiveBase(0x0020AA11) {}

    /// The level that was bought, from 1. It sets the limits on sites, bussers and waiting
    /// customers.
    int GetCurrentBranchSectionLevel() const { return _currentBranchSectionLevel; }
    void SetCurrentBranchSectionLevel(int level, bool updateArchive);

    /// The box in the player's hands; 0 for none.
    uint64_t GetHoldingContainerBox() const { return _holdingContainerBox; }
    void SetHoldingContainerBox(uint64_t id, bool updateArchive);
    void ClearHoldingContainerBox(bool updateArchive) { SetHoldingContainerBox(0, updateArchive); }

    /// The free boxes that the branch has had. Only the first count of a type is kept.
    int GetProvidedDefaultStockCount(KQType type) const;
    void AddProvidedDefaultStockCount(KQType type, int count, bool updateArchive);

    // Both grow with the upgrades of the trucks in the current branch, whichever branch this is.
    int GetMaximumCustomerToVisitStore() const;
    int GetMaximumCustomerCountToWaitMenu(bool includeByFoodTruck,
                                          bool includeByBranchUpgrade) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    int _currentBranchSectionLevel = 1;
    uint64_t _holdingContainerBox = 0;
    OrderedMap<KQType, int> _defaultStockBoxCount;
};

/// The five records of one city, owned or not.
class ArchiveBranchWrapper final : public FileArchiveGroup {
public:
    ArchiveBranchGlobal& GlobalData() { return _globalData; }
    ArchiveBranchStockContainerBox& StockContainerBox() { return _stockContainerBox; }
    ArchiveBranchStocksEtc& StockEtcInBranch() { return _stockEtc; }
    ArchiveBranchOrder& Order() { return _order; }
    ArchiveBranchTrashInTable& TrashInTable() { return _trashInTable; }

    /// The level up to which the store opens sections: all of them, in every city.
    int Util_GetBranchSectionLevel(KQCityType branchType) const;
    int Util_GetAllTableCount() const;

private:
    std::vector<Member> _Members() override;

    ArchiveBranchGlobal _globalData;
    ArchiveBranchStockContainerBox _stockContainerBox;
    ArchiveBranchStocksEtc _stockEtc;
    ArchiveBranchOrder _order;
    ArchiveBranchTrashInTable _trashInTable;
};
