#pragma once

#include "game/archive/elements/counts.h"
#include "game/core/transform_value.h"

class ArchiveStream;

/// Copies the pose of a placed object. For null it writes all zeros and gives false.
template <class Placed>
bool CopyTransformOf(const Placed* object, KQTransformValue& tv) {
    tv = object ? object->TransformValue : KQTransformValue{Vec3(0), Quat(0, 0, 0, 0), Vec3(0)};
    return object != nullptr;
}

/// What container boxes and machines save about themselves as objects in the world.
struct KQArchiveTypeObjectDataBase {
    uint64_t ID = 0;
    KQType SelfType = KQType::None;
    KQRotationType RotationType = KQRotationType::None;
    KQTransformValue TransformValue;
    std::array<int, 3> _reservedOfObject{};

    Vec3 Position() const { return TransformValue.OriginalPosition; }
    Quat Rotation() const { return TransformValue.OriginalRotation; }
    Vec3 LocalScale() const { return TransformValue.OriginalScale; }
    void SetPosition(Vec3 position) { TransformValue.OriginalPosition = position; }
    void SetRotation(Quat rotation) { TransformValue.OriginalRotation = rotation; }
    void SetLocalScale(Vec3 scale) { TransformValue.OriginalScale = scale; }

    void Transfer(ArchiveStream& io);
};

/// A box of stock that stands in a branch.
struct KQArchiveTypeContainerBox : KQArchiveTypeObjectDataBase {
    KQType StockType = KQType::None;
    std::vector<uint64_t> StockIDs;  ///< Bottom of the stack first.
    KQContainerSpaceType ContainerBoxSpaceType = KQContainerSpaceType::None;
    bool IsOpened = false;
    std::array<int, 3> _reserved{};

    int GetStockCount() const { return static_cast<int>(StockIDs.size()); }

    /// 0 outside the stack.
    uint64_t StockIDOf(int index) const;

    /// Refuses the id 0.
    bool PushStock(uint64_t stockID);

    /// Takes the top id; 0 when empty.
    uint64_t PopupStock();

    void Transfer(ArchiveStream& io);
};

/// A placed piece of furniture, rack or storage, with the stock in it.
struct KQDataTypeInteractableInfo {
    struct Storage;

    uint64_t ItemID = 0;
    KQType SelfType = KQType::None;
    KQType StockInStorage = KQType::None;
    KQType ChildType = KQType::None;
    std::vector<uint64_t> ChildIDs;  ///< Oldest first.
    bool IsOpened = false;
    KQContainerSpaceType ContainerBoxSpaceType = KQContainerSpaceType::None;
    KQRotationType RotationType = KQRotationType::None;
    KQTransformValue TransformValue;
    bool IsPlacedOnExtensionWall = false;
    std::vector<Storage> Storages;
    std::array<int, 3> _reserved{};

    int childCount() const { return static_cast<int>(ChildIDs.size()); }

    /// 0 outside the list.
    uint64_t ChildIDOf(int index) const;
    void PushChildID(uint64_t id) { ChildIDs.push_back(id); }

    /// Takes the last id; 0 when empty.
    uint64_t PopupChildID();

    // An index without a storage gives null, None or 0 and changes nothing.
    int GetStorageCount() const;
    KQDataTypeInteractableInfo* GetStorageData(int storageIndex);
    const KQDataTypeInteractableInfo* GetStorageData(int storageIndex) const;
    KQType GetStorageSelfType(int storageIndex) const;
    KQType GetStorageStockType(int storageIndex) const;
    void SetStorageStockType(int storageIndex, KQType type);
    int GetStorageStockItemCount(int storageIndex) const;
    uint64_t GetStorageStockItemIDOf(int storageIndex, int itemIndex) const;
    void PushStorageStockItemID(int storageIndex, uint64_t id);
    uint64_t PopupStorageStockItemID(int storageIndex);

    /// False when the index is taken.
    bool AddNewStorageItemInfo(int index, KQDataTypeInteractableInfo info);

    void Transfer(ArchiveStream& io);
};

/// One part of a rack.
struct KQDataTypeInteractableInfo::Storage {
    int index = 0;
    KQDataTypeInteractableInfo info;

    void Transfer(ArchiveStream& io);
};

/// The ingredients that one placed machine holds.
struct KQDataIngredientInfo {
    IngredientCounts _counts;
    std::array<int, 3> _reserved{};

    int GetIngredientCount(KQType ingredient) const;

    /// Takes any count, a negative one too; always true.
    bool AddIngredientCount(KQType ingredient, int count);

    void Transfer(ArchiveStream& io);
};

/// The box that stands in one slot of a shelf.
struct KQDataTypeBoxInShelf {
    uint64_t BoxID = 0;
    std::array<int, 5> _reserved{};

    void Transfer(ArchiveStream& io);
};
