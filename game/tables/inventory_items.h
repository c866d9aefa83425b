#pragma once

#include "engine/scene/component.h"
#include "game/catalog/menu_types.h"
#include "game/tables/table.h"

/// Something that is ordered, stored, cooked or placed.
struct KQStaticInventoryItemData {
    KQType Inventory = KQType::None;
    TableIcon _InventoryIcon;
    TableIcon _InventoryCookedIcon;
    float CookingDuration = 0;  ///< Seconds on a grill or in a fryer; 0 for what is used raw.
    KQType DeliveryBox = KQType::None;
    KQContainerSpaceType SpaceType = KQContainerSpaceType::Space3x3Narrow;
    std::vector<KQInteractableKind> _acceptableMachineKinds;
    std::vector<KQType> _acceptableMachines;  ///< Besides all the machines of those kinds.
    int MaxCountInPrepTray = 8;
    float DeliveryDuration = 5;
    float UnitPrice = 1;
    int MaximumCount = -1;  ///< How often one branch can order it; 0 or less is no limit.
    int UnlockStoreLevel = 1;
    float CustomerAdditionalTip = 0;  ///< Per cent, for a decoration that is placed.
    int FillPriority = 0;             ///< The stock clerk refills the highest first.

    /// For a full box.
    float BoxPrice() const { return UnitPrice * float(ContainableCountOf(SpaceType)); }
    /// The cooked icon only for Cooked, and only if there is one.
    SpritePtr InventoryIconOf(KQCookingStatus cookingStatus) const;

    /// Each once.
    std::vector<KQType> GetAllAcceptableMachines() const;
    bool HasAcceptableMachines() const { return !GetAllAcceptableMachines().empty(); }
    bool IsAcceptableMachine(KQType machineType) const {
        return Contains(GetAllAcceptableMachines(), machineType);
    }

    void Read(JsonReader& in);
};

/// One file of items. Ask the wrapper about them.
class KQStaticDataInventoryItemInfo : public KQStaticDataBase {
public:
    std::vector<KQStaticInventoryItemData> _inventoryItems;

    const std::vector<KQStaticInventoryItemData>& InventoryItems() const { return _inventoryItems; }

    void Read(JsonReader& in);
};

/// The items of all the files, by type. A type that is not listed answers null, 0, false or None.
class KQStaticDataInventoryItemInfoWrapper : public Component {
public:
    /// Starts afresh, skipping null tables. A later item replaces an earlier one of its type, but
    /// takes over its machines if it names none.
    void InitializeData(const std::vector<const KQStaticDataInventoryItemInfo*>& assets);

    const KQStaticInventoryItemData* InventoryInfoItemOf(KQType type) const;
    /// For a full box.
    float GetPriceOfInventory(KQType type) const;
    int GetFillPriority(KQType type) const;
    bool ShouldBeCooked(KQType type) const { return CookingDurationOf(type) > 0; }
    float CookingDurationOf(KQType type) const;
    KQContainerSpaceType GetSpaceTypeOf(KQType type) const;
    /// The small furniture box for a type that is not listed.
    KQType Util_ContainerBoxOf(KQType type) const;
    int Util_GetMaxSpaceCountInPrepTray(KQType type) const;

    /// Whether `storageType` is a machine that takes the item.
    bool CanPlaceInStorage(KQType itemToPlace, KQType storageType) const;
    const std::vector<KQType>& GetAllMachineTypesToPlace(KQType ingredientToPlace) const;

private:
    OrderedMap<KQType, KQStaticInventoryItemData> _inventoryItemsCache;
    OrderedMap<KQType, std::vector<KQType>> _acceptableMachineCache;
};
