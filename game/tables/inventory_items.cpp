/*
 * Merges the item files into two maps, one from a type to its item and one from a type to the
 * machines that take it. InitializeData has to run before the lookups, which read only these maps.
 * The items are copied in, so later changes to a file's list show only after it runs again.
 */
#include "game/tables/inventory_items.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

namespace {
using Item = KQStaticInventoryItemData;
}

SpritePtr Item::InventoryIconOf(KQCookingStatus cookingStatus) const {
    // An item without a cooked icon shows its plain one even when cooked.
    const bool cooked =
        cookingStatus == KQCookingStatus::Cooked && !_InventoryCookedIcon.path.empty();
    return cooked ? _InventoryCookedIcon : _InventoryIcon;
}

// Merges every machine of the accepted kinds with those named one by one. The set drops repeats,
// so a machine may be named although its kind is accepted too.
std::vector<KQType> Item::GetAllAcceptableMachines() const {
    OrderedSet<KQType> machines;
    for (KQInteractableKind kind : _acceptableMachineKinds)
        for (KQType machine : GetAllMachineTypeOf(kind))
            machines.Add(machine);
    for (KQType machine : _acceptableMachines)
        if (machine != KQType::None)
            machines.Add(machine);
    return machines.ToVector();
}

void KQStaticDataInventoryItemInfoWrapper::InitializeData(
    const std::vector<const KQStaticDataInventoryItemInfo*>& assets) {
    _inventoryItemsCache.Clear();
    _acceptableMachineCache.Clear();
    for (const KQStaticDataInventoryItemInfo* asset : assets) {
        if (!asset)
            continue;
        for (const Item& item : asset->InventoryItems()) {
            if (item.Inventory == KQType::None)
                continue;
            _inventoryItemsCache[item.Inventory] = item;
            // Written only for an item that names machines, so an earlier entry survives: if one
            // file lets an item into machine A and a later one repeats the item with no machines,
            // A still takes it. The item in the other map then names none, so placement has to ask
            // this map and not the item.
            if (item.HasAcceptableMachines())
                _acceptableMachineCache[item.Inventory] = item.GetAllAcceptableMachines();
        }
    }
}

// The pointer leads into the map, so it must not be kept across another InitializeData, which
// clears it.
const Item* KQStaticDataInventoryItemInfoWrapper::InventoryInfoItemOf(KQType type) const {
    return _inventoryItemsCache.Find(type);
}

// The price is worked out and not a column: at 2 a unit, a box with room for 9 costs 18.
float KQStaticDataInventoryItemInfoWrapper::GetPriceOfInventory(KQType type) const {
    const Item* item = InventoryInfoItemOf(type);
    return item ? item->BoxPrice() : 0;
}

int KQStaticDataInventoryItemInfoWrapper::GetFillPriority(KQType type) const {
    return Cell(InventoryInfoItemOf(type), &Item::FillPriority);
}

float KQStaticDataInventoryItemInfoWrapper::CookingDurationOf(KQType type) const {
    return Cell(InventoryInfoItemOf(type), &Item::CookingDuration);
}

KQContainerSpaceType KQStaticDataInventoryItemInfoWrapper::GetSpaceTypeOf(KQType type) const {
    return Cell(InventoryInfoItemOf(type), &Item::SpaceType);
}

KQType KQStaticDataInventoryItemInfoWrapper::Util_ContainerBoxOf(KQType type) const {
    return Cell(InventoryInfoItemOf(type), &Item::DeliveryBox,
                KQType::ContainerBox_BoxFurnitureSmall);
}

int KQStaticDataInventoryItemInfoWrapper::Util_GetMaxSpaceCountInPrepTray(KQType type) const {
    return Cell(InventoryInfoItemOf(type), &Item::MaxCountInPrepTray);
}

// Both conditions must hold: a type on the item's list is still refused if it is not a machine.
bool KQStaticDataInventoryItemInfoWrapper::CanPlaceInStorage(KQType itemToPlace,
                                                             KQType storageType) const {
    return IsInteractableKindMachine(storageType) &&
           Contains(GetAllMachineTypesToPlace(itemToPlace), storageType);
}

// An unknown item and one that names no machines both give the empty list. Like the item pointers,
// the reference lasts only until the maps are rebuilt.
const std::vector<KQType>& KQStaticDataInventoryItemInfoWrapper::GetAllMachineTypesToPlace(
    KQType ingredientToPlace) const {
    const std::vector<KQType>* machines = _acceptableMachineCache.Find(ingredientToPlace);
    return machines ? *machines : NoMembers<KQType>();
}

void KQStaticInventoryItemData::Read(JsonReader& in) {
    READ_FIELD(Inventory);
    in.Field("InventoryIcon", _InventoryIcon);
    in.Field("InventoryCookedIcon", _InventoryCookedIcon);
    READ_FIELD(CookingDuration);
    READ_FIELD(DeliveryBox);
    READ_FIELD(SpaceType);
    in.Field("AcceptableMachineKinds", _acceptableMachineKinds);
    in.Field("AcceptableMachines", _acceptableMachines);
    READ_FIELD(MaxCountInPrepTray);
    READ_FIELD(DeliveryDuration);
    READ_FIELD(UnitPrice);
    READ_FIELD(MaximumCount);
    READ_FIELD(UnlockStoreLevel);
    READ_FIELD(CustomerAdditionalTip);
    READ_FIELD(FillPriority);
}

void KQStaticDataInventoryItemInfo::Read(JsonReader& in) {
    in.Field("InventoryItems", _inventoryItems);
}
