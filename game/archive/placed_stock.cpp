/*
 * Implements the records of objects standing in a branch or truck: container boxes, and furniture
 * with its storages. Both keep their objects in a map by id and share the template's accessors,
 * which is why the template is instantiated here for the two types. Changes are made in memory
 * first, then go through _Commit or _SaveIf with the caller's flag. Items inside boxes and
 * storages are themselves ids, and 0 stands for no item.
 */
#include "game/archive/placed_stock.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/lookup.h"
#include "game/archive/record_bounds.h"
#include "game/tables/static_data.h"

namespace {

// Turns percent into a fraction: 15 becomes 0.15.
constexpr float kPercent = 0.01f;

// The two overloads give GetContainerBoxes one way to count contents, whichever type the template
// holds.
int ItemCountOf(const KQArchiveTypeContainerBox& box) { return box.GetStockCount(); }

int ItemCountOf(const KQDataTypeInteractableInfo& object) { return object.childCount(); }

/// Moves ids from the front of the list until the storage is full, unless it holds another type.
void Fill(KQDataTypeInteractableInfo& storage, KQType type, int capacity,
          std::vector<uint64_t>& ids) {
    // An emptied storage may still name its former type, so the child count decides first whether
    // it can be given a new one.
    if (storage.childCount() == 0 || storage.StockInStorage == KQType::None)
        storage.StockInStorage = type;
    if (storage.StockInStorage != type)
        return;
    // With a capacity of 10, 7 children and 5 ids, 3 ids move. A storage already holding 12 would
    // give -2, which the clamp turns into 0, and the upper bound keeps the iterator within the
    // list.
    const auto firstLeft =
        ids.begin() + std::clamp(capacity - storage.childCount(), 0, CountOf(ids));
    // The ids are copied before they are erased, since erasing invalidates the iterator that marks
    // the end of the range.
    storage.ChildIDs.insert(storage.ChildIDs.end(), ids.begin(), firstLeft);
    ids.erase(ids.begin(), firstLeft);
}

}  // namespace

template <class Placed>
bool ArchivePlacedObjects<Placed>::SetTransformValue(uint64_t stockID, const KQTransformValue& tv,
                                                     bool updateArchive) {
    return _Set(stockID, &Placed::TransformValue, tv, updateArchive);
}

template <class Placed>
bool ArchivePlacedObjects<Placed>::GetTransformValue(uint64_t stockID, KQTransformValue& tv) const {
    return CopyTransformOf(_objects.Find(stockID), tv);
}

template <class Placed>
bool ArchivePlacedObjects<Placed>::SetIsOpened(uint64_t stockID, bool opened, bool updateArchive) {
    return _Set(stockID, &Placed::IsOpened, opened, updateArchive);
}

template <class Placed>
bool ArchivePlacedObjects<Placed>::GetIsOpened(uint64_t stockID) const {
    // An unknown id is answered from a blank object, so the result alone does not tell whether the
    // id exists.
    return FindOrBlank(_objects, stockID).IsOpened;
}

// The two flags are judged separately: a box with items needs the first, an empty one the second,
// and with both false the list is empty. The ids come in the map's order.
template <class Placed>
std::vector<uint64_t> ArchivePlacedObjects<Placed>::GetContainerBoxes(bool includeBoxWithItems,
                                                                      bool includeEmptyBox) const {
    std::vector<uint64_t> ids;
    for (const auto& [id, object] : _objects)
        if (IsInteractableKindContainerBox(object.SelfType) &&
            (ItemCountOf(object) > 0 ? includeBoxWithItems : includeEmptyBox))
            ids.push_back(id);
    return ids;
}

// The member definitions are in this source, so another placed type needs its own line here or its
// users will not link.
template class ArchivePlacedObjects<KQArchiveTypeContainerBox>;
template class ArchivePlacedObjects<KQDataTypeInteractableInfo>;

void ArchiveBranchStockContainerBox::_OnClear() { _objects.Clear(); }

void ArchiveBranchStockContainerBox::_Transfer(ArchiveStream& io) {
    io(AtMost(record_bounds::kBoxesInBranch, _objects));
}

// Null for an unknown id. A change made through the pointer is not saved by this call, so the
// caller must see to that.
KQArchiveTypeContainerBox* ArchiveBranchStockContainerBox::BoxOf(uint64_t id) {
    return _objects.Find(id);
}

bool ArchiveBranchStockContainerBox::HasBoxItem(uint64_t boxID) const {
    return _objects.Contains(boxID);
}

bool ArchiveBranchStockContainerBox::AddNewBox(const KQArchiveTypeContainerBox& info,
                                               bool updateArchive) {
    return _Commit(_objects.Add(info.ID, info), updateArchive);
}

bool ArchiveBranchStockContainerBox::AddOrUpdateBox(const KQArchiveTypeContainerBox& info,
                                                    bool updateArchive) {
    // Replaces the whole box, contents included, when the id is already there.
    _objects[info.ID] = info;
    return _Commit(true, updateArchive);
}

bool ArchiveBranchStockContainerBox::RemoveBox(uint64_t boxID, bool updateArchive) {
    return _Commit(_objects.Remove(boxID), updateArchive);
}

int ArchiveBranchStockContainerBox::GetStockCount(uint64_t boxID) const {
    return FindOrBlank(_objects, boxID).GetStockCount();
}

KQType ArchiveBranchStockContainerBox::GetStockType(uint64_t boxID) const {
    return FindOrBlank(_objects, boxID).StockType;
}

bool ArchiveBranchStockContainerBox::SetStockType(uint64_t boxID, KQType type, bool updateArchive) {
    return _Set(boxID, &KQArchiveTypeContainerBox::StockType, type, updateArchive);
}

uint64_t ArchiveBranchStockContainerBox::PopupStockID(uint64_t boxID, bool updateArchive) {
    // An unknown id is read as a blank box, so this check relies on such a box counting 0; it also
    // guards the pointer dereferenced below.
    if (GetStockCount(boxID) == 0)
        return 0;
    const uint64_t stockID = BoxOf(boxID)->PopupStock();
    _SaveIf(updateArchive);
    return stockID;
}

void ArchiveStocksEtc::_OnClear() {
    _objects.Clear();
    _retainedIngredients.Clear();
}

void ArchiveStocksEtc::_Transfer(ArchiveStream& io) {
    using namespace record_bounds;
    io(AtMost(kPlacedObjects, _objects), AtMost(kPlacedObjects, _retainedIngredients));
}

KQDataTypeInteractableInfo* ArchiveStocksEtc::StockOf(uint64_t id) { return _objects.Find(id); }

bool ArchiveStocksEtc::HasStockItem(uint64_t stockID) const { return _objects.Contains(stockID); }

bool ArchiveStocksEtc::AddNewStock(const KQDataTypeInteractableInfo& info, bool updateArchive) {
    return _Commit(_objects.Add(info.ItemID, info), updateArchive);
}

bool ArchiveStocksEtc::AddOrUpdateStock(const KQDataTypeInteractableInfo& info,
                                        bool updateArchive) {
    _objects[info.ItemID] = info;
    return _Commit(true, updateArchive);
}

bool ArchiveStocksEtc::RemoveStockItem(uint64_t stockID, bool updateArchive) {
    return _Commit(_objects.Remove(stockID), updateArchive);
}

bool ArchiveStocksEtc::SetChildType(uint64_t stockID, KQType type, bool updateArchive) {
    return _Set(stockID, &KQDataTypeInteractableInfo::ChildType, type, updateArchive);
}

KQType ArchiveStocksEtc::GetChildType(uint64_t stockID) const {
    return FindOrBlank(_objects, stockID).ChildType;
}

int ArchiveStocksEtc::GetChildCount(uint64_t stockID) const {
    return FindOrBlank(_objects, stockID).childCount();
}

uint64_t ArchiveStocksEtc::PopupChildID(uint64_t stockID, bool updateArchive) {
    auto* object = StockOf(stockID);
    if (!object)
        return 0;
    // An object without children gives 0 here too, yet still reaches _SaveIf, unlike an empty box
    // in PopupStockID.
    const uint64_t childID = object->PopupChildID();
    _SaveIf(updateArchive);
    return childID;
}

bool ArchiveStocksEtc::AddItemInMachine(uint64_t machineId, KQType ingredientType,
                                        int ingredientCount, bool updateArchive) {
    // The machine is looked up among the retained ingredients, not the placed objects, so standing
    // in the branch is not enough to be found.
    auto* machine = _retainedIngredients.Find(machineId);
    if (!machine || ingredientType == KQType::None)
        return false;
    return _Commit(machine->AddIngredientCount(ingredientType, ingredientCount), updateArchive);
}

// Null when either the container or the storage at that index is missing, so callers need a single
// test.
KQDataTypeInteractableInfo* ArchiveStocksEtc::_StorageOf(uint64_t containerID, int storageIndex) {
    auto* container = StockOf(containerID);
    return container ? container->GetStorageData(storageIndex) : nullptr;
}

bool ArchiveStocksEtc::AddItemInStorage(uint64_t containerID, int storageIndex, KQType type,
                                        uint64_t addItemID, bool updateArchive) {
    auto* storage = _StorageOf(containerID, storageIndex);
    // The type is compared only while the storage holds something; the name left over from earlier
    // contents does not block a new type.
    if (!storage || type == KQType::None ||
        (storage->childCount() > 0 && storage->StockInStorage != type))
        return false;
    storage->StockInStorage = type;
    storage->PushChildID(addItemID);
    return _Commit(true, updateArchive);
}

bool ArchiveStocksEtc::ConsumeItemCountInPlace(uint64_t containerID, int storageIndex, KQType type,
                                               bool updateArchive) {
    auto* storage = _StorageOf(containerID, storageIndex);
    if (!storage || type == KQType::None || storage->StockInStorage != type)
        return false;
    // A storage can name the type and yet be empty; the pop then gives 0 and the call returns
    // false.
    return _Commit(storage->PopupChildID() != 0, updateArchive);
}

// Tops up storages in the map's order, then by index, and erases what it placed from the caller's
// list. With a capacity of 4, two suitable storages holding 3 and 0 of the type, and 6 new ids,
// the first takes 1, the second 4, and 1 id remains.
void ArchiveStocksEtc::AddItemsInRandomStorage(KQType type, std::vector<uint64_t>& newItemIDs,
                                               bool updateArchive) {
    if (type == KQType::None || newItemIDs.empty())
        return;
    const auto& items = Tables().InventoryItemInfo();
    // The capacity follows from the item's space type, not from the storage, so it is worked out
    // once for the whole run.
    const int capacity = ContainableCountOf(items.GetSpaceTypeOf(type));
    for (auto& [id, container] : _objects) {
        if (!IsInteractableKindInventoryStorageContainer(container.SelfType))
            continue;
        for (int index = 0; index < container.GetStorageCount() && !newItemIDs.empty(); ++index)
            if (auto* storage = container.GetStorageData(index);
                storage && items.CanPlaceInStorage(type, storage->SelfType))
                Fill(*storage, type, capacity, newItemIDs);
    }
    // One save after the loop covers the storages filled, rather than one for each.
    _SaveIf(updateArchive);
}

// Counts placed objects whose own type matches; items lying inside their storages are not
// included.
int ArchiveStocksEtc::GetTotalCountOf(KQType type) const {
    return SumOver(_objects,
                   [type](const auto& entry) { return int(entry.second.SelfType == type); });
}

int ArchiveStocksEtc::GetTotalDecoratorCount() const {
    return SumOver(_objects, [](const auto& entry) {
        return int(IsInteractableKindInventoryDecorator(entry.second.SelfType));
    });
}

float ArchiveStocksEtc::GetAdditionalTipPercentage() const {
    float percent = 0;
    for (const auto& [id, object] : _objects) {
        // An object whose type has no row in the inventory table adds nothing to the tip.
        const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(object.SelfType);
        if (item && IsInteractableKindInventoryDecorator(object.SelfType))
            percent += item->CustomerAdditionalTip;
    }
    // The table holds percents, which are added and not compounded: decorations of 10 and 5 give
    // 15, returned as 0.15.
    return percent * kPercent;
}
