#pragma once

#include "game/archive/elements/placed_objects.h"
#include "game/archive/elements/storage_ingredients.h"
#include "game/archive/format/file_archive.h"

/// A truck's ingredient storages by type. `None`, as storage or ingredient, is refused.
///
/// Units that are picked up onto a tray stay stored, but reserved (`AddMovingIngredientInStorage`).
/// Putting one into a machine releases it and then removes it; putting it back only releases it.
class ArchiveFoodTruckStorageIngrerdients : public FileArchiveBase {
public:
    ArchiveFoodTruckStorageIngrerdients() : FileArchiveBase(0x10CDCC56) {}

    const OrderedMap<KQType, KQDataTypeStorageIngredients>& GetAllIngredientStorages() const {
        return _ingredientStorage;
    }
    KQDataTypeStorageIngredients* GetIngredientStorage(KQType storageType);
    KQDataTypeStorageIngredientsItem* GetIngredientStorageItem(KQType storageType,
                                                               KQType ingredient);

    /// Buys the storage, replacing one that was not bought with all its contents. False when it is
    /// bought already.
    bool TryToAddEmptyIngredientsStorage(KQType storageType, bool updateArchive);
    bool IsIngredientsStoragePurchased(KQType storageType) const;

    /// 1 for a missing storage.
    int GetIngredientStorageLevel(KQType storageType) const;
    bool SetIngredientStorageLevel(KQType storageType, int level, bool updateArchive);

    /// Makes the storage, not bought, when it is missing. Its capacity is the caller's concern.
    bool AddIngredientInStorage(KQType storageType, KQType ingredient, int count,
                                bool updateArchive);
    bool RemoveIngredientInStorage(KQType storageType, KQType ingredient, int count,
                                   bool updateArchive);

    bool AddMovingIngredientInStorage(KQType storageType, KQType ingredient, int count,
                                      bool updateArchive);
    bool RemoveMovingIngredientInStorage(KQType storageType, KQType ingredient, int count,
                                         bool updateArchive);
    int GetMovingIngredientCountInStorage(KQType storageType, KQType ingredient) const;

    /// True when anything was reserved. Does not save.
    bool ResetIngredientOnMovingTray(KQType storageType);

    // Available units, which leaves out the reserved ones: of one storage, then of all, bought or
    // not.
    int GetIngredientCountInStorage(KQType storageType, KQType ingredient) const;
    IngredientCounts GetAllIngredientCount(KQType storageType) const;
    int Util_GetAllIngredientCount(KQType ingredient) const;
    IngredientCounts Util_GetAllIngredients() const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    /// An empty storage stands in for one that the truck lacks.
    const KQDataTypeStorageIngredients& _Read(KQType storageType) const;

    OrderedMap<KQType, KQDataTypeStorageIngredients> _ingredientStorage;
};

/// A truck's racks of finished menus.
class ArchiveFoodTruckStorageRack : public FileArchiveBase {
public:
    struct KQCompletedMenuDataInOneStorage {
        std::vector<KQMenuType> MenuTypes;  ///< Oldest first.
        std::array<int, 5> _reserved{};

        void Transfer(ArchiveStream& io);
    };
    using Slots = OrderedMap<int, KQCompletedMenuDataInOneStorage>;

    struct KQStorageRackData {
        KQType StorageRackType = KQType::None;
        bool IsStoragePurchased = false;
        Slots CompletedMenuData;
        std::array<int, 3> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    ArchiveFoodTruckStorageRack() : FileArchiveBase(0x021100A3) {}

    const OrderedMap<KQType, KQStorageRackData>& GetAllStorageRacks() const {
        return _storageRacks;
    }

    /// Whether it is bought.
    bool HasStorageRack(KQType rackType) const;

    /// True also when it is bought already; false only for `None`.
    bool AddStorageRack(KQType rackType, bool updateArchive);

    const Slots& GetAllCompletedMenuFor(KQType rackType) const;

    /// False when the rack is missing.
    bool AddCompletedMenu(KQType rackType, int slotIndex, KQMenuType menu, bool updateArchive);

    /// Takes the slot's newest menu of that kind.
    bool ConsumeCompletedMenuAmount(KQType rackType, int slotIndex, KQMenuType menu,
                                    bool updateArchive);

    // Over all racks. A menu that has run out stays listed, with 0.
    int GetRetainedMenuCount(KQMenuType menu) const;
    const MenuCounts& GetRetainedMenuCountAll() const { return _retainedMenuCountCache; }
    bool _HasMenu(KQMenuType menu, int count) const;
    bool _HasAllMenus(const MenuCounts& menus) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    void _CountMenus(const KQStorageRackData& rack, int each);

    OrderedMap<KQType, KQStorageRackData> _storageRacks;
    MenuCounts _retainedMenuCountCache;
};

/// Which box stands in which slot of a truck's shelves.
class ArchiveFoodTruckBoxShelf : public FileArchiveBase {
public:
    using Slots = OrderedMap<int, KQDataTypeBoxInShelf>;

    ArchiveFoodTruckBoxShelf() : FileArchiveBase(0x102DCB3D) {}

    const OrderedMap<uint64_t, Slots>& GetAllShelves() const { return _boxInShelf; }
    const Slots& GetAllBoxesInShelf(uint64_t shelfID) const;

    /// Replaces the box that stood there; always true.
    bool AddBoxInShelf(uint64_t shelfID, int slotIndex, uint64_t boxID, bool updateArchive);

    /// Empties the slot, whichever box it holds. True whenever the shelf held any box.
    bool TryToRemoveBoxFromShelf(uint64_t shelfID, int slotIndex, uint64_t boxID,
                                 bool updateArchive);

    /// False when no shelf holds the box.
    bool TryToRemoveBoxFromShelf(uint64_t boxID, bool updateArchive);

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<uint64_t, Slots> _boxInShelf;
};
