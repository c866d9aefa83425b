#pragma once

#include "game/archive/elements/placed_objects.h"
#include "game/archive/format/file_archive.h"

/// Objects that stand somewhere, by id. An unknown id gives false and changes nothing.
template <class Placed>
class ArchivePlacedObjects : public FileArchiveBase {
public:
    bool SetTransformValue(uint64_t stockID, const KQTransformValue& tv, bool updateArchive);

    /// Zeroes `tv` for an unknown id.
    bool GetTransformValue(uint64_t stockID, KQTransformValue& tv) const;

    bool SetIsOpened(uint64_t stockID, bool opened, bool updateArchive);
    bool GetIsOpened(uint64_t stockID) const;

    /// The ids of the container boxes among the objects.
    std::vector<uint64_t> GetContainerBoxes(bool includeBoxWithItems, bool includeEmptyBox) const;

protected:
    using FileArchiveBase::FileArchiveBase;

    template <class Field, class Value>
    bool _Set(uint64_t id, Field field, const Value& value, bool updateArchive) {
        Placed* object = _objects.Find(id);
        if (object)
            object->*field = value;
        return _Commit(object != nullptr, updateArchive);
    }

    OrderedMap<uint64_t, Placed> _objects;
};

/// The container boxes of a branch.
class ArchiveBranchStockContainerBox : public ArchivePlacedObjects<KQArchiveTypeContainerBox> {
public:
    ArchiveBranchStockContainerBox() : ArchivePlacedObjects(0x01AB33B1) {}

    const OrderedMap<uint64_t, KQArchiveTypeContainerBox>& GetAllBoxes() const { return _objects; }
    KQArchiveTypeContainerBox* BoxOf(uint64_t id);
    bool HasBoxItem(uint64_t boxID) const;

    /// False when its id is taken.
    bool AddNewBox(const KQArchiveTypeContainerBox& info, bool updateArchive);
    bool AddOrUpdateBox(const KQArchiveTypeContainerBox& info, bool updateArchive);
    bool RemoveBox(uint64_t boxID, bool updateArchive);
    bool RemoveBoxItem(uint64_t boxID, bool updateArchive) {
        return RemoveBox(boxID, updateArchive);
    }

    int GetStockCount(uint64_t boxID) const;
    KQType GetStockType(uint64_t boxID) const;
    bool SetStockType(uint64_t boxID, KQType type, bool updateArchive);

    /// Takes the top item; 0 from an empty box.
    uint64_t PopupStockID(uint64_t boxID, bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
};

/// The furniture and storages that stand in a branch or in a truck.
class ArchiveStocksEtc : public ArchivePlacedObjects<KQDataTypeInteractableInfo> {
public:
    const OrderedMap<uint64_t, KQDataTypeInteractableInfo>& GetAllStocks() const {
        return _objects;
    }
    KQDataTypeInteractableInfo* StockOf(uint64_t id);
    bool HasStockItem(uint64_t stockID) const;

    /// False when its id is taken.
    bool AddNewStock(const KQDataTypeInteractableInfo& info, bool updateArchive);
    bool AddOrUpdateStock(const KQDataTypeInteractableInfo& info, bool updateArchive);
    bool RemoveStockItem(uint64_t stockID, bool updateArchive);

    bool SetChildType(uint64_t stockID, KQType type, bool updateArchive);
    KQType GetChildType(uint64_t stockID) const;
    int GetChildCount(uint64_t stockID) const;

    /// Takes the last child; 0 when there is none.
    uint64_t PopupChildID(uint64_t stockID, bool updateArchive);

    /// False unless the file had an ingredient entry for the machine.
    bool AddItemInMachine(uint64_t machineId, KQType ingredientType, int ingredientCount,
                          bool updateArchive);

    /// An empty storage takes any type. False when the storage is missing or holds another type.
    bool AddItemInStorage(uint64_t containerID, int storageIndex, KQType type, uint64_t addItemID,
                          bool updateArchive);

    /// Takes the storage's last item when it is of that type.
    bool ConsumeItemCountInPlace(uint64_t containerID, int storageIndex, KQType type,
                                 bool updateArchive);

    /// Fills the racks in order, from the front of the list. What finds no room stays in the list.
    void AddItemsInRandomStorage(KQType type, std::vector<uint64_t>& newItemIDs,
                                 bool updateArchive);

    int GetTotalCountOf(KQType type) const;
    int GetTotalDecoratorCount() const;

    /// What the decorations add to a tip, as a fraction: 0.15 is 15 %.
    float GetAdditionalTipPercentage() const;

protected:
    using ArchivePlacedObjects::ArchivePlacedObjects;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    KQDataTypeInteractableInfo* _StorageOf(uint64_t containerID, int storageIndex);

    OrderedMap<uint64_t, KQDataIngredientInfo> _retainedIngredients;
};

class ArchiveBranchStocksEtc : public ArchiveStocksEtc {
public:
    ArchiveBranchStocksEtc() : ArchiveStocksEtc(0x004773DA) {}
};

class ArchiveFoodTruckStocksEtc : public ArchiveStocksEtc {
public:
    ArchiveFoodTruckStocksEtc() : ArchiveStocksEtc(0x00FFEE04) {}
};
