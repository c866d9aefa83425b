/*
 * Implements the stock lists of boxes and furniture, and moves placed objects through the archive
 * stream. A piece of furniture can hold numbered storages that are themselves furniture records,
 * so the storage methods first find the record by its index and then use that record's own fields
 * and child list. The getters read a blank record when the index is unknown, and the setters do
 * nothing. An id of 0 stands for no item throughout.
 */
#include "game/archive/elements/placed_objects.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"

namespace {

const KQDataTypeInteractableInfo& StorageOrBlank(const KQDataTypeInteractableInfo& object,
                                                 int index) {
    // Lets the getters below skip a null test: a missing storage reads as type `None` with no
    // children.
    const KQDataTypeInteractableInfo* storage = object.GetStorageData(index);
    return storage ? *storage : Blank<KQDataTypeInteractableInfo>();
}

}  // namespace

void KQArchiveTypeObjectDataBase::Transfer(ArchiveStream& io) {
    io(ID, SelfType, RotationType, TransformValue, _reservedOfObject);
}

uint64_t KQArchiveTypeContainerBox::StockIDOf(int index) const {
    return ElementOrDefault(StockIDs, index);
}

bool KQArchiveTypeContainerBox::PushStock(uint64_t stockID) {
    // 0 is what `StockIDOf` and `PopupStock` return for no stock, so a stored 0 could not be told
    // apart from an empty box.
    if (stockID == 0)
        return false;
    StockIDs.push_back(stockID);
    return true;
}

uint64_t KQArchiveTypeContainerBox::PopupStock() { return TakeLast(StockIDs); }

void KQArchiveTypeContainerBox::Transfer(ArchiveStream& io) {
    KQArchiveTypeObjectDataBase::Transfer(io);
    io(StockType, AtMost(record_bounds::kStockInBox, StockIDs), ContainerBoxSpaceType, IsOpened,
       _reserved);
}

uint64_t KQDataTypeInteractableInfo::ChildIDOf(int index) const {
    return ElementOrDefault(ChildIDs, index);
}

uint64_t KQDataTypeInteractableInfo::PopupChildID() { return TakeLast(ChildIDs); }

int KQDataTypeInteractableInfo::GetStorageCount() const { return CountOf(Storages); }

KQDataTypeInteractableInfo* KQDataTypeInteractableInfo::GetStorageData(int storageIndex) {
    // Reuses the const lookup. Casting const away is legal because this overload runs only on a
    // non-const object.
    return const_cast<KQDataTypeInteractableInfo*>(
        std::as_const(*this).GetStorageData(storageIndex));
}

const KQDataTypeInteractableInfo* KQDataTypeInteractableInfo::GetStorageData(
    int storageIndex) const {
    // Compares the stored index, not the position in the vector: storages added as 4 and then 1
    // are found under 4 and 1.
    for (const auto& [index, storage] : Storages)
        if (index == storageIndex)
            return &storage;
    return nullptr;
}

KQType KQDataTypeInteractableInfo::GetStorageSelfType(int storageIndex) const {
    return StorageOrBlank(*this, storageIndex).SelfType;
}

KQType KQDataTypeInteractableInfo::GetStorageStockType(int storageIndex) const {
    return StorageOrBlank(*this, storageIndex).StockInStorage;
}

void KQDataTypeInteractableInfo::SetStorageStockType(int storageIndex, KQType type) {
    if (auto* storage = GetStorageData(storageIndex))
        storage->StockInStorage = type;
}

int KQDataTypeInteractableInfo::GetStorageStockItemCount(int storageIndex) const {
    return StorageOrBlank(*this, storageIndex).childCount();
}

uint64_t KQDataTypeInteractableInfo::GetStorageStockItemIDOf(int storageIndex,
                                                             int itemIndex) const {
    return StorageOrBlank(*this, storageIndex).ChildIDOf(itemIndex);
}

void KQDataTypeInteractableInfo::PushStorageStockItemID(int storageIndex, uint64_t id) {
    // An id pushed to a missing storage is dropped without notice, so callers that must not lose
    // it have to check `GetStorageData` first.
    if (auto* storage = GetStorageData(storageIndex))
        storage->PushChildID(id);
}

uint64_t KQDataTypeInteractableInfo::PopupStorageStockItemID(int storageIndex) {
    auto* storage = GetStorageData(storageIndex);
    // 0 means either that the storage is missing or that it is empty.
    return storage ? storage->PopupChildID() : 0;
}

bool KQDataTypeInteractableInfo::AddNewStorageItemInfo(int index, KQDataTypeInteractableInfo info) {
    // Keeps each index unique, since the lookup returns the first match and would never reach a
    // second one.
    if (GetStorageData(index))
        return false;
    // Growing the vector can move its elements, so pointers obtained earlier from `GetStorageData`
    // must not be used after this.
    Storages.push_back({index, std::move(info)});
    return true;
}

void KQDataTypeInteractableInfo::Transfer(ArchiveStream& io) {
    using record_bounds::kSlots;
    io(ItemID, SelfType, StockInStorage, ChildType, AtMost(kSlots, ChildIDs), IsOpened,
       ContainerBoxSpaceType, RotationType, TransformValue, IsPlacedOnExtensionWall,
       AtMost(kSlots, Storages), _reserved);
}

// `info` can have storages of its own, so a record nests as deep as the furniture does.
void KQDataTypeInteractableInfo::Storage::Transfer(ArchiveStream& io) { io(index, info); }

int KQDataIngredientInfo::GetIngredientCount(KQType ingredient) const {
    return _counts.ValueOr(ingredient);
}

bool KQDataIngredientInfo::AddIngredientCount(KQType ingredient, int count) {
    // An ingredient not seen before starts from 0, and the sum saturates instead of overflowing.
    _counts[ingredient] = AddSaturated(_counts[ingredient], count);
    return true;
}

void KQDataIngredientInfo::Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::Types(), _counts), _reserved);
    io.BoundCounts(_counts, record_bounds::kUnits);
}

void KQDataTypeBoxInShelf::Transfer(ArchiveStream& io) { io(BoxID, _reserved); }
