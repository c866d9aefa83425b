/*
 * Rebuilds the contents of a truck's machines and racks from saved values. The methods that create
 * something look up the facility first, so a missing one takes nothing from the pool. The new
 * object starts under the truck's node, gets its state, and is then offered to a tray, grill, desk
 * or plate. KeepIfPlaced destroys an object that found no place, so that it does not stay behind
 * in the truck.
 */
#include "game/archive/elements/machine_data.h"
#include "game/core/object_pool.h"
#include "game/kitchen/food/food_wrapper.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/food_truck.h"

namespace {

/// Sliced, where it has such a form.
KQPfCookableObjectBase* PopupIngredient(KQType type, Node& parent) {
    // Other types give null without asking the pool, and the callers take that as a failure.
    if (!IsInteractableKindIngredient(type))
        return nullptr;
    auto* ingredient = Pool().PopupInteractableItem<KQPfCookableObjectBase>(type, &parent);
    if (ingredient)
        ingredient->TryToSliceIngredient();
    return ingredient;
}

/// A main dish is its closed wrapper.
KQPfMenuObjectBase* PopupFinishedMenu(KQMenuType type, Node& parent) {
    KQPfMenuObjectBase* menu = IsMenuHaveWrapper(type)
                                   ? Pool().PopupFoodWrapper<KQPfFoodWrapper>(type, &parent)
                                   : Pool().PopupMenu<KQPfMenuObjectBase>(type, true, &parent);
    if (menu) {
        menu->SetMenuType(type);
        menu->MenuVisial_SetComplete(true);
    }
    return menu;
}

// Hands `isPlaced` back unchanged, so a caller can clean up and return the outcome in one step.
// The object must not be used after a false.
bool KeepIfPlaced(KQPfInteractableObjectBase& object, bool isPlaced) {
    if (!isPlaced)
        object.DestroySelf(0, 0);
    return isPlaced;
}

void StoreFinishedMenu(KQPfStorageBase& plate, KQMenuType type, Node& truck) {
    // A menu that the plate refuses is destroyed, and the caller is not told.
    if (KQPfMenuObjectBase* menu = PopupFinishedMenu(type, truck))
        KeepIfPlaced(*menu, plate.TryToPushMenuItem(kAnyPlace, menu, false, 0));
}

}  // namespace

KQPfStorageRack* KQPfFoodTruckBase::StorageRack_AddCompletedMenu(
    KQType storageRackType, const ArchiveFoodTruckStorageRack::Slots& completedMenu) {
    KQPfStorageRack* rack = StorageRack_Get(storageRackType);
    if (!rack)
        return nullptr;
    for (const auto& [plateIndex, saved] : completedMenu) {
        for (const KQMenuType menu : saved.MenuTypes) {
            // The plate is looked up for each menu, so a saved entry without menus passes even if
            // its plate is gone. A menu without a plate ends the whole run with null, and what was
            // stored before it stays on the rack.
            KQPfStorageBase* plate = rack->GetStorageOf(plateIndex);
            if (!plate)
                return nullptr;
            StoreFinishedMenu(*plate, menu, GetNode());
        }
    }
    return rack;
}

bool KQPfFoodTruckBase::Machine_CreateNewIngredientInMachine(KQType machineType,
                                                             KQCookingStatus cookedStatus,
                                                             KQType ingredientType) {
    KQPfMachineBase* machine = Machine_Get(machineType);
    // An ingredient without a cooking status is turned down before anything is taken from the
    // pool.
    if (!machine || cookedStatus == KQCookingStatus::None)
        return false;
    KQPfCookableObjectBase* ingredient = PopupIngredient(ingredientType, GetNode());
    if (!ingredient)
        return false;
    // The push is given nothing but the object, so the status has to be on it by then.
    ingredient->SetCookingStatus(cookedStatus);
    return KeepIfPlaced(*ingredient, machine->PrepTray_PushIngredient(ingredient));
}

bool KQPfFoodTruckBase::Machine_CreateNewCookingIngredientInMachine(
    KQType machineType, int grillIndex, int grillingPointIndex,
    const KQDataTypeIngredientType& ingredientData) {
    KQPfMachineBase* machine = Machine_Get(machineType);
    if (!machine)
        return false;
    KQPfCookableObjectBase* item =
        ingredientData.IngredientType != KQType::None
            ? PopupIngredient(ingredientData.IngredientType, GetNode())
            : Pool().PopupMenu<KQPfMenuObjectBase>(ingredientData.MenuType, true, &GetNode());
    if (!item)
        return false;
    // Status and start time come from the saved data and are set before the grill receives the
    // item.
    item->SetCookingStatus(ingredientData.CookingStatus);
    item->SetCookingStartTime(ingredientData.CookingStartTime);
    return KeepIfPlaced(*item, machine->Grill_TryToPushIngredientAt(grillIndex, grillingPointIndex,
                                                                    item, false, 0));
}

bool KQPfFoodTruckBase::Machine_CreateNewMenuToSliceInMachine(KQType machineType, KQMenuType type) {
    KQPfMachineBase* machine = Machine_Get(machineType);
    auto* wrapper = machine ? Pool().PopupFoodWrapper<KQPfFoodWrapper>(type, &GetNode()) : nullptr;
    if (!wrapper)
        return false;
    // The lid is opened before the food goes in, and the filled wrapper then goes to the slicing
    // desk as one object.
    wrapper->OpenLid(0);
    auto* food = Pool().PopupMenu<KQPfMenuObjectBase>(type, true, &GetNode());
    if (food) {
        wrapper->PushFood(food, false);
        food->SetCookingStatus(KQCookingStatus::Cooked);
        machine->SliceDesk_Push(wrapper, 0);
    }
    // If the pool gives no food, the empty wrapper is destroyed and the result is false.
    return KeepIfPlaced(*wrapper, food != nullptr);
}

void KQPfFoodTruckBase::Machine_CreateNewCompletedMenuInMachine(KQType machineType,
                                                                int storageIndex, KQMenuType menu) {
    const KQPfMachineBase* machine = Machine_Get(machineType);
    // A missing machine or plate is passed over silently, and the saved menu is dropped.
    if (auto* plate = machine ? machine->CompletedMenuStorage_GetStorageOf(storageIndex) : nullptr)
        StoreFinishedMenu(*plate, menu, GetNode());
}

bool KQPfFoodTruckBase::Machine_SetGrillWorkingStatus(
    KQType machineType, int grillIndex, const KQArchiveTypeGrillWorkingStatus& grillWorkingStatus) {
    const KQPfMachineBase* machine = Machine_Get(machineType);
    KQPfMachineGrillBase* grill = machine ? machine->Grill_GetGrill(grillIndex) : nullptr;
    if (!grill)
        return false;
    // Any other status leaves the grill as it is. True means that the grill exists, not that
    // cooking has started or finished.
    if (grillWorkingStatus.WorkingStatus == KQGrillWorkingStatus::Working)
        grill->TryToStartCooking();
    else if (grillWorkingStatus.WorkingStatus == KQGrillWorkingStatus::Complete)
        grill->TryToMakeCookingComplete();
    return true;
}
