/*
 * Keeps the registry of objects placed in the branch and the smaller caches beside it.
 * _interactables maps ids to objects; tables, container boxes and kiosks are entered a second time
 * in caches of their own, so adding and removing must keep these in step. Objects come from the
 * pool through the create methods or are handed in by AddOrUpdateInstallableInventoryItem, and
 * leave through RemoveInteractableObject or Cleanup. The code also shows guides on the install
 * areas that take a given type, and runs the countdown of one AD container box at a time.
 */
#include "game/store/managers/stock_manager.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/city/install_areas.h"
#include "game/store/managers/living.h"
#include "game/store/points/nearest.h"
#include "game/tables/static_data.h"

namespace {

void Place(KQPfInteractableObjectBase& object, uint64_t id, Vec3 position,
           KQRotationType rotationType, Quat rotation) {
    object.SetID(id);
    object.SetPosition(position);
    object.SetRotationType(rotationType);
    // The exact rotation goes last, so that it stands whatever setting the rotation type does.
    object.SetRotation(rotation);
}

void TakeAway(KQPfInteractableObjectBase& object, float durationEffect) {
    // Switched off first, so that the object cannot be used while the removal effect runs.
    object.SetInteractable(false);
    object.DestroySelf(0, durationEffect);
}

}  // namespace

void KQGameManagerStock::Cleanup() {
    OnAvailableMenuChanged = nullptr;
    _foodTurcksInCurrentBranchCache.Clear();
    _counterKioskCache.clear();
    // The map is emptied before its old contents are walked, so calls that an object makes during
    // its cleanup find nothing registered and cannot disturb the loop.
    for (const auto& [id, object] : std::exchange(_interactables, {})) {
        if (!object)
            continue;
        object->Cleanup();
        // An object with a default id is cleaned up and loses its registration, but is not
        // destroyed.
        if (!ArchiveID::IsDefaultID(id))
            object->DestroySelf(0, 0);
    }
    _containerBoxCaches.Clear();
    _tableCache.Clear();
    // Hiding must come before the areas are removed: with an empty area cache InstallArea_ShowFor
    // returns early, so the guides would stay on and the remembered type would not go back to
    // None.
    InstallArea_Hide();
    InstallableArea_RemoveAll();
    _availableMenuCache.Clear();
    _pendingMakingMenus.Clear();
    _trashCanIndoor.Clear();
    _trashCanForPlayer.Clear();
    TryToClearADContainerBox();
}

void KQGameManagerStock::Counter_Register(KQPfCounterBase* counter) {
    if (!counter)
        return;
    InstallableArea_TryToAdd(counter->InstallableAreaForBeverageMachine());
    const KQType type = counter->InteractableType();
    const auto isOfThatType = [&](const KQPfCounterBase* kiosk) {
        return kiosk->InteractableType() == type;
    };
    // One living kiosk is kept for each type, and a second of the same type is passed over here.
    // Living leaves out handles whose kiosk is gone, so a replacement can still register.
    if (IsInteractableTypeKiosk(type) &&
        std::ranges::none_of(Living(_counterKioskCache), isOfThatType))
        _counterKioskCache.emplace_back(counter);
}

void KQGameManagerStock::InstallableArea_TryToAdd(
    const std::vector<Ref<KQPfFurnitureInstallableArea>>& areas) {
    for (KQPfFurnitureInstallableArea* area : Living(areas))
        _allInstallAreaCache.Add(area);
}

void KQGameManagerStock::InstallArea_ShowFor(KQType type) {
    // With no areas the type is not remembered, so the same call takes effect once areas have been
    // added.
    if (type == _installAreaShowingType || _allInstallAreaCache.IsEmpty())
        return;
    for (KQPfFurnitureInstallableArea* area : Living(_allInstallAreaCache))
        area->ShowGuide(area->CanInteractableTypeBeInstalled(type));
    _installAreaShowingType = type;
}

// None takes the same path as a real type: each area is asked whether it accepts None. It also
// resets the remembered type, so that showing the previous type again is not skipped as a repeat.
void KQGameManagerStock::InstallArea_Hide() { InstallArea_ShowFor(KQType::None); }

KQPfFurnitureInstallableArea* KQGameManagerStock::InstallAreaGetNearestFrom(Vec3 position) const {
    return NearestOf(_allInstallAreaCache, position);
}

KQPfFurnitureInstallableArea* KQGameManagerStock::InstallAreaGetNearestFor(KQType type,
                                                                           Vec3 position) const {
    // Filtering comes first, because the nearest area of all may refuse the type and would hide a
    // farther one that takes it.
    return NearestOf(InstallAreasFor(type), position);
}

std::vector<KQPfFurnitureInstallableArea*> KQGameManagerStock::InstallAreasFor(KQType type) const {
    std::vector<KQPfFurnitureInstallableArea*> taking;
    for (KQPfFurnitureInstallableArea* area : Living(_allInstallAreaCache))
        if (area->CanInteractableTypeBeInstalled(type))
            taking.push_back(area);
    return taking;
}

bool KQGameManagerStock::_CanInstallMachine(const KQPfFurnitureInstallableArea& area) {
    return std::ranges::any_of(
        KQInteractableType::GetAllInteractableMachineTypes(),
        [&](KQType machine) { return area.CanInteractableTypeBeInstalled(machine); });
}

bool KQGameManagerStock::_CanPlaceStockOnStorageContainer(KQType type,
                                                          KQPfStorageRack& storageRack) {
    // One suitable storage is enough for the whole rack; a rack without storages takes nothing.
    return std::ranges::any_of(storageRack._storages, [&](const KQPfStorageBase* storage) {
        return Tables().InventoryItemInfo().CanPlaceInStorage(type, storage->InteractableType());
    });
}

bool KQGameManagerStock::CreateNewInventoryAt(const KQDataTypeInteractableInfo& inventoryInfo,
                                              Vec3 position, Quat rotation) {
    const uint64_t id = inventoryInfo.ItemID;
    // An id that is already registered counts as success, and the existing object keeps its
    // position and rotation.
    if (FindInteractable(id))
        return true;
    auto* item = Pool().PopupInteractableItem<KQPfInteractableObjectBase>(inventoryInfo.SelfType,
                                                                          _rootInteractableObject);
    if (!item)
        return false;
    Place(*item, id, position, inventoryInfo.RotationType, rotation);
    item->SetIsValid(true);
    _interactables[id] = item;
    // Tables and counters get their second entry here and are switched on. Other items keep the
    // interactable state they came with from the pool.
    if (auto* table = As<KQPfTableBase>(item)) {
        table->SetInteractable(true);
        _tableCache[id] = table;
    } else if (auto* kiosk = As<KQPfCounterBase>(item)) {
        kiosk->SetInteractable(true);
        _counterKioskCache.emplace_back(kiosk);
    }
    return true;
}

bool KQGameManagerStock::AddOrUpdateInstallableInventoryItem(KQPfInteractableObjectBase* item,
                                                             bool enableInteractable,
                                                             bool parentingAtManager) {
    if (!item)
        return false;
    if (parentingAtManager)
        item->SetObjectParent(_rootInteractableObject);
    item->RevertRendererMaterialToOriginal();
    item->ShowOutline(false, false);
    item->SetInteractable(enableInteractable);
    item->SetIsValid(true);
    // Assigned rather than added, so a repeated call for the same id updates the entry.
    _interactables[item->ID()] = item;
    if (auto* table = As<KQPfTableBase>(item))
        _tableCache[item->ID()] = table;
    else if (IsInteractableTypeKiosk(item->InteractableType()))
        Counter_Register(As<KQPfCounterBase>(item));
    return true;
}

bool KQGameManagerStock::RemoveInteractableObject(uint64_t id, float durationEffect,
                                                  bool destroyObject) {
    // The box is found through the cache that is cleared below, so leaving the shelf has to come
    // first.
    if (KQPfContainerBox* box = FindContainerBoxFor(id))
        box->LeaveShelf(_rootInteractableObject);
    // Looked up before the entries go, because afterwards the id leads nowhere.
    KQPfInteractableObjectBase* object = FindInteractable(id);
    _containerBoxCaches.Remove(id);
    const bool wasTable = _tableCache.Remove(id);
    const bool wasRegistered = _interactables.Remove(id);
    // A table is taken away even when destroyObject is false. Any other object then merely loses
    // its registration and lives on.
    if (object && (destroyObject || wasTable))
        TakeAway(*object, durationEffect);
    return wasRegistered;
}

KQPfContainerBox* KQGameManagerStock::CreateNewContainerBoxAt(
    const KQArchiveTypeContainerBox& boxInfo, Vec3 position, Quat rotation, uint64_t idForBoxName) {
    KQPfContainerBox* box = _CreateNewContainerBoxAt(boxInfo, position, rotation, idForBoxName);
    if (box && !FindInteractable(boxInfo.ID)) {
        _interactables[boxInfo.ID] = box;
        _containerBoxCaches[boxInfo.ID] = box;
    }
    return box;
}

KQPfContainerBox* KQGameManagerStock::_CreateNewContainerBoxAt(
    const KQArchiveTypeContainerBox& boxInfo, Vec3 position, Quat rotation, uint64_t idForBoxName) {
    if (!Archives().CurrentBranchData())
        return nullptr;
    auto* box =
        Pool().PopupInteractableItem<KQPfContainerBox>(boxInfo.SelfType, _rootInteractableObject);
    if (!box)
        return nullptr;
    // The number acts as a switch: any value but 0 turns naming on, while the name is built from
    // the box's type and its own id.
    if (idForBoxName != 0)
        box->GetNode().SetName(fmt::format("{}-{}", EnumName(boxInfo.SelfType), boxInfo.ID));
    Place(*box, boxInfo.ID, position, boxInfo.RotationType, rotation);
    // Filling comes before the choice below, which asks the box what it contains.
    _FillBox(*box, boxInfo);

    // An open box of furniture would start the placing as soon as it is picked up.
    if (boxInfo.IsOpened && !CanInstallInteractableTypeAtPlace(box->GetCurrentContainingItemType()))
        box->OpenBox(false);
    else
        box->CloseBox(false);
    box->SetInteractable(true);
    box->EnableGravity(true);
    return box;
}

void KQGameManagerStock::_FillBox(KQPfContainerBox& box, const KQArchiveTypeContainerBox& boxInfo) {
    KQPfContainerBoxSpace& space = *box.ContainerBoxSpace();
    // Items inside a box are not entered in _interactables, so FindInteractable does not reach
    // them by their stock id.
    for (const uint64_t stockID : boxInfo.StockIDs) {
        auto* item = Pool().PopupInteractableItem<KQPfInteractableObjectBase>(
            boxInfo.StockType, _rootInteractableObject);
        if (!item)
            return;
        item->SetID(stockID);
        // Inside the box an item should neither be used on its own nor fall.
        item->SetInteractable(false);
        item->EnableGravity(false);
        // An item that the space refuses is destroyed at once instead of lying loose at the
        // manager's node. With 6 stock ids and room for 4, the box keeps 4 and the other 2 go.
        if (!space.CanPushItem(boxInfo.StockType) || !space.TryToPushInventoryItem(item, false))
            item->DestroySelf(0, 0);
    }
}

KQPfInteractableObjectBase* KQGameManagerStock::FindInteractable(uint64_t id) const {
    return _interactables.ValueOr(id);
}

KQPfContainerBox* KQGameManagerStock::FindContainerBoxFor(uint64_t boxID) const {
    return _containerBoxCaches.ValueOr(boxID);
}

std::vector<KQPfContainerBox*> KQGameManagerStock::ContainerBox_GetAll() const {
    return Living(_containerBoxCaches.Values());
}

KQPfContainerBox* KQGameManagerStock::FindContainerBoxWith(KQType type) const {
    for (KQPfContainerBox* box : ContainerBox_GetAll())
        if (!box->IsEmptyBox() && box->GetCurrentContainingItemType() == type)
            return box;
    return nullptr;
}

KQPfContainerBox* KQGameManagerStock::FindEmptyContainerBoxWith() const {
    for (KQPfContainerBox* box : ContainerBox_GetAll())
        if (box->IsEmptyBox())
            return box;
    return nullptr;
}

void KQGameManagerStock::CreateNewADContainerBoxAt(KQType adProductType, int productCount,
                                                   Node* spawnAt, float duration) {
    // While one box stands, a further call is ignored and the running countdown is left as it is.
    if (adProductType == KQType::None || !spawnAt || _adContainerBox)
        return;
    _adContainerBox = Pool().PopupObject<KQPfADContainerBox>(PoolId::KQPfADContainerBoxItem,
                                                             _rootInteractableObject);
    if (!_adContainerBox)
        return;
    _adContainerBox->SetPosition(spawnAt->Position());
    _adContainerBox->SetRotation(spawnAt->Rotation());
    _adContainerBox->SetLocalScale(Vec3{1});
    _adContainerBox->ShowBox(adProductType, productCount);
    _adContainerBoxDuration = duration;
    _adContainerBoxElapsed = 0;
    // Shown right away, so the box does not have to wait for the next update to display its time.
    _ShowADContainerBoxTime();
}

void KQGameManagerStock::_MyUpadate() {
    if (!IsGameStarted() || !_adContainerBox || _adContainerBoxPaused)
        return;
    _adContainerBoxElapsed += Time::Delta();
    // The time is shown before the expiry test, since clearing gives up the box that the display
    // needs.
    _ShowADContainerBoxTime();
    if (_adContainerBoxElapsed >= _adContainerBoxDuration)
        TryToClearADContainerBox();
}

void KQGameManagerStock::_ShowADContainerBoxTime() {
    // Rounds a started second up: 29.5 s left give 30.49 and show 30, 0.5 s give 1.49 and show 1,
    // and 0 s give 0.99 and show 0.
    constexpr float kRoundUp = 0.99f;
    _adContainerBox->SetRemainedTime(
        TruncateToInt(_adContainerBoxDuration - _adContainerBoxElapsed + kRoundUp));
}

void KQGameManagerStock::TryToPauseADContainerBoxTime() {
    // The pause also holds off the expiry and lasts until the box is cleared. Without a box the
    // flag stays off, or the next box would start out paused.
    if (_adContainerBox)
        _adContainerBoxPaused = true;
}

void KQGameManagerStock::TryToClearADContainerBox() {
    ReturnToPool(_adContainerBox);
    // Needed here because CreateNewADContainerBoxAt sets the duration and the elapsed time for a
    // new box, but not the pause flag.
    _adContainerBoxPaused = false;
    _adContainerBoxDuration = _adContainerBoxElapsed = 0;
}
