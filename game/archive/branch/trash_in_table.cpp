/*
 * Files leftovers by table id and then by chair index. Setting creates the table's entry when
 * needed, and removing the last chair takes that entry away again.
 */
#include "game/archive/branch/trash_in_table.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

void ArchiveBranchTrashInTable::ArchiveBranshDataTrashData::Transfer(ArchiveStream& io) {
    io(TableID, ChairIndex, AtMost(record_bounds::kMenusInOrder, Trashes));
    io.InRange(CashTip, 0.0f, record_bounds::kAmountOfMoney);
    // Nothing here uses these values, but they are part of the saved layout.
    io(_reserved);
}

void ArchiveBranchTrashInTable::_OnClear() { _trashes.Clear(); }

void ArchiveBranchTrashInTable::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    io(AtMost(kPlacedObjects, kSlots, _trashes));
}

// An unknown table yields a blank map and no new entry, so `TrashDataOfChair` can search the
// result without a check.
const ArchiveBranchTrashInTable::TrashByChair& ArchiveBranchTrashInTable::TrashesDataOfTable(
    uint64_t tableID) const {
    return FindOrBlank(_trashes, tableID);
}

const ArchiveBranchTrashInTable::ArchiveBranshDataTrashData*
ArchiveBranchTrashInTable::TrashDataOfChair(uint64_t tableID, int chairIndex) const {
    return TrashesDataOfTable(tableID).Find(chairIndex);
}

void ArchiveBranchTrashInTable::SetTrashInfo(uint64_t tableID, int chairIndex,
                                             ArchiveBranshDataTrashData data, bool updateArchive) {
    // Filed under the arguments. The ids inside `data` are not compared with them, so the caller
    // must keep the two in agreement.
    _trashes[tableID][chairIndex] = std::move(data);
    _SaveIf(updateArchive);
}

bool ArchiveBranchTrashInTable::RemoveTrashOfChair(uint64_t tableID, int chairIndex,
                                                   bool updateArchive) {
    TrashByChair* chairs = _trashes.Find(tableID);
    if (!chairs || !chairs->Remove(chairIndex))
        return false;
    // An emptied table would otherwise stay in `GetAllTrashes` and in the save. `chairs` is
    // invalid once the table is removed.
    if (chairs->IsEmpty())
        _trashes.Remove(tableID);
    return _Commit(true, updateArchive);
}

bool ArchiveBranchTrashInTable::RemoveTrashesOfTable(uint64_t tableID, bool updateArchive) {
    return _Commit(_trashes.Remove(tableID), updateArchive);
}
