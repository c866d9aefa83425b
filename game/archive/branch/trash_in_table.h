/*
 * Records what customers left behind, per table and chair, and hands it out read-only. Changes go
 * through the set and remove methods, whose `updateArchive` says whether to save at once.
 */
#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/menu_types.h"

/// The leftovers and tips that lie on a branch's tables.
class ArchiveBranchTrashInTable : public FileArchiveBase {
public:
    // Repeats the table id and chair index that are also the map keys, so an entry can be
    // understood on its own.
    struct ArchiveBranshDataTrashData {
        uint64_t TableID = 0;
        int ChairIndex = 0;
        std::vector<KQMenuType> Trashes;  ///< What was eaten.
        float CashTip = 0;
        // Streamed by `Transfer`, so another size would change the saved layout.
        std::array<int, 3> _reserved{};

        void Transfer(ArchiveStream& io);
    };
    using TrashByChair = OrderedMap<int, ArchiveBranshDataTrashData>;

    ArchiveBranchTrashInTable() : FileArchiveBase(0x008428BF) {}

    /// By table id.
    const OrderedMap<uint64_t, TrashByChair>& GetAllTrashes() const { return _trashes; }
    const TrashByChair& TrashesDataOfTable(uint64_t tableID) const;
    // Null when the chair has nothing. Do not keep the pointer across a call that changes the
    // trash.
    const ArchiveBranshDataTrashData* TrashDataOfChair(uint64_t tableID, int chairIndex) const;
    bool HasTrashInTable(uint64_t tableID) const { return !TrashesDataOfTable(tableID).IsEmpty(); }

    /// Replaces what the chair had.
    void SetTrashInfo(uint64_t tableID, int chairIndex, ArchiveBranshDataTrashData data,
                      bool updateArchive);
    // False when the chair had nothing, in which case nothing is saved.
    bool RemoveTrashOfChair(uint64_t tableID, int chairIndex, bool updateArchive);
    bool RemoveTrashesOfTable(uint64_t tableID, bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<uint64_t, TrashByChair> _trashes;
};
