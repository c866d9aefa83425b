/*
 * Sets up a truck's kitchen and keeps it in step with the truck's type and level. On creation the
 * facilities are told which truck they belong to. After that, a change of type or level ends in
 * `_ApplyLevel`, which redraws the body, the facilities, the idle points and the light map from
 * those two values. Facilities depend on the saved records of the type, so they wait until a type
 * is set. The rest passes requests on to the price signs, the order window and the idle points.
 */
#include "game/store/food_truck.h"

#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/people/staff_base.h"
#include "game/store/doors/doors.h"
#include "game/store/game_manager.h"
#include "game/store/managers/living.h"
#include "game/store/points/staff_ready_points.h"
#include "game/store/truck/truck_navigation.h"
#include "game/tables/static_data.h"

void KQPfFoodTruckBase::OnCreate() {
    _navMeshController = GetNode().Get<KQPfFoodTruckNavMeshController>();
    if (!_staffReadyPoints)
        _staffReadyPoints = GetNode().GetOrAdd<KQStaffReadyPoints>();
    _CheckWiring();
    _AdoptFacilities();
}

// The results are not used, so creation goes on whatever is missing. `_menuTags` is left out
// because a truck may have no signs.
void KQPfFoodTruckBase::_CheckWiring() const {
    Wired(_foodTruckKind != KQFoodTruckKind::None);
    Wired(_navMeshController);
    Wired(_upgradeInfo);
    Wired(_foodTruckEnd);
    Wired(_counterFront);
    Wired(_menuServeTableFront);
    Wired(_storageIngredients);
    Wired(_cookingStations);
    Wired(_storageRacks);
    Wired(_doorOrderWindow);
}

void KQPfFoodTruckBase::_AdoptFacilities() {
    for (const Node* root : _parentDefaultFacilities) {
        for (const Node* child : root->Children()) {
            auto* item = child->Get<KQPfInventoryItemBase>();
            // Only direct children count, and one that is switched off at this moment stays out of
            // the default items for good.
            if (item && child->IsActiveInHierarchy())
                _defaultInventoryItems.emplace_back(item);
        }
    }
    // A copy, so that the counter, stations and racks added below get their truck without turning
    // up in `GetAllDefaultInventories`.
    std::vector<Ref<KQPfInventoryItemBase>> facilities = _defaultInventoryItems;
    facilities.insert(facilities.end(), {_counterFront, _menuServeTableFront, _storageIngredients});
    facilities.insert(facilities.end(), _cookingStations.begin(), _cookingStations.end());
    facilities.insert(facilities.end(), _storageRacks.begin(), _storageRacks.end());
    for (KQPfInventoryItemBase* facility : Living(facilities))
        facility->SetParentFoodTruckRef(this);
}

std::vector<KQPfInventoryItemBase*> KQPfFoodTruckBase::GetAllDefaultInventories() const {
    return Living(_defaultInventoryItems);
}

// Also ignores a type without saved records, which is why `_ShowOwnedFacilities` can use them
// unchecked. This call is what first shows level 1: the level starts at 1, so setting that level
// changes nothing.
void KQPfFoodTruckBase::SetFoodTruckType(KQFoodTruckType type) {
    if (type == _foodTruckType || FoodTruckKindOf(type) != _foodTruckKind ||
        !Archives().FoodTruckDataOf(type))
        return;
    _foodTruckType = type;
    // Comes before `_ApplyLevel`, so that the facilities have their ids by the time they are
    // shown.
    _onTypeSet(type);
    _ApplyLevel();
}

// May come before the type: the level is kept, and the idle points and light map follow at once,
// but the body and facilities change only when the type is set.
void KQPfFoodTruckBase::SetFoodTruckUpgradeLevel(int upgradeLevel) {
    if (upgradeLevel == _currentUpgradeLevel || !_UpgradeInfoOf(upgradeLevel))
        return;
    _currentUpgradeLevel = upgradeLevel;
    _ApplyLevel();
}

void KQPfFoodTruckBase::DestroySelf(float delay) {
    Hub().InvokeDelayFunction(delay, {this, [this] { GetNode().Destroy(); }});
}

// An entry without a root counts as unknown, so its level can't be set and its idle points are not
// added. The result points into `_upgradeInfo` and holds only while that vector is unchanged.
const KQPfFoodTruckBase::_KQFoodTruckUpgradePair* KQPfFoodTruckBase::_UpgradeInfoOf(
    int level) const {
    for (const _KQFoodTruckUpgradePair& info : _upgradeInfo)
        if (level > 0 && info.UpgradeLevel == level && info.RootForUpgradeLevel)
            return &info;
    return nullptr;
}

void KQPfFoodTruckBase::_ApplyLevel() {
    _UpdateFoodTruckVisual();
    _BuildStaffReadyPoints();
    TryToApplyCurrentLightMap();
}

void KQPfFoodTruckBase::_UpdateFoodTruckVisual() {
    if (_foodTruckType == KQFoodTruckType::None)
        return;
    for (const _KQFoodTruckUpgradePair& info : _upgradeInfo)
        SetActive(info.RootForUpgradeLevel, info.UpgradeLevel == _currentUpgradeLevel);
    // Worked out from the level rather than added to the last position, so applying a level twice
    // moves nothing. Level 1 gives 0 and level 3 gives -2.05566 with the default depth.
    _foodTruckEnd->SetLocalPosition({0, 0, -_upgradeDepth * float(_currentUpgradeLevel - 1)});
    _ShowOwnedFacilities();
    _navMeshController->UpgradeToLevel(_currentUpgradeLevel);
}

// A facility must be both allowed by the level and owned: a station that needs level 2 stays
// hidden at level 1 even when it has been bought. Needs a type that has records.
void KQPfFoodTruckBase::_ShowOwnedFacilities() {
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(_foodTruckType);
    const auto hasRoomFor = [this](KQType facility) {
        return _currentUpgradeLevel >=
               Tables().FoodTruck.Facility_AvailableFoodTruckLevel(_foodTruckType, facility);
    };
    for (KQPfMachineBase* station : _cookingStations) {
        const KQType type = station->InteractableType();
        station->ShowObject(hasRoomFor(type) && records.StockMachine().IsMachinePurchased(type),
                            false);
    }
    for (KQPfStorageRack* rack : _storageRacks) {
        const KQType type = rack->InteractableType();
        const bool isInUse = hasRoomFor(type) && records.StorageRack().HasStorageRack(type);
        rack->ShowObject(isInUse, false);
        // A rack that is not in use is closed as well as hidden, because the plate searches go by
        // which racks are opened.
        rack->SetFacilityOpened(isInUse);
    }
}

// Unlike the bodies, of which one level's is shown, the points add up: level 3 has those of levels
// 1, 2 and 3. The old ones are cleared first, or each change would add the lower levels again.
void KQPfFoodTruckBase::_BuildStaffReadyPoints() {
    _staffReadyPoints->CleanupPoints();
    for (int level = 1; level <= _currentUpgradeLevel; ++level)
        if (const _KQFoodTruckUpgradePair* info = _UpgradeInfoOf(level))
            _staffReadyPoints->AddReadyPoints(info->ReadyPointInfo);
}

void KQPfFoodTruckBase::TryToApplyCurrentLightMap() {
    // Light maps count from 0, so level 1 uses the first.
    GameManager().LightMapManager().ApplyLightMap(_currentUpgradeLevel - 1,
                                                  GetNode().Get<KQFoodTruckLightmapApplier>());
}

KQPfMenuTag* KQPfFoodTruckBase::MenuTag_FindMenuTag(KQMenuType menu) const {
    for (KQPfMenuTag* tag : Living(_menuTags))
        if (tag->MenuType() == menu)
            return tag;
    return nullptr;
}

// Goes through all of the signs rather than stopping at the first match, since a menu may have
// more than one.
void KQPfFoodTruckBase::MenuTag_RefreshPriceFor(KQMenuType menu) {
    for (KQPfMenuTag* tag : Living(_menuTags))
        if (tag->MenuType() == menu)
            tag->RefreshPrice();
}

void KQPfFoodTruckBase::MenuTag_RefreshLockStatus() {
    for (KQPfMenuTag* tag : Living(_menuTags))
        tag->RefreshUnlockStatus();
}

// The first flap stands for the whole window, as the flaps are opened and closed together. It
// reports the state it is heading for, so a window counts as open from the start of its opening
// move.
bool KQPfFoodTruckBase::DoorOrderWindow_IsOpened() const {
    return !_doorOrderWindow.empty() && _doorOrderWindow.front()->IsOpened();
}

void KQPfFoodTruckBase::DoorOrderWindow_Open(bool withEffect, Action onComplete) {
    // Handing the callback to one flap makes it run once instead of once for each flap. It follows
    // that flap's own duration, whatever the others still have to go, and a window without flaps
    // never runs it.
    for (KQRotatingDoor* flap : _doorOrderWindow)
        flap->OpenDoor(withEffect, flap == _doorOrderWindow.back() ? onComplete : nullptr);
}

void KQPfFoodTruckBase::DoorOrderWindow_Close(bool withEffect, Action onComplete) {
    for (KQRotatingDoor* flap : _doorOrderWindow)
        flap->CloseDoor(withEffect, flap == _doorOrderWindow.back() ? onComplete : nullptr);
}

Node* KQPfFoodTruckBase::Staff_OccupyReadyPoint(KQPfNPCStaffBase* staff) {
    return staff ? _staffReadyPoints->OccupyRandomPoint(staff) : nullptr;
}

Node* KQPfFoodTruckBase::Staff_OccupyNearestReadyPoint(KQPfNPCStaffBase* staff) {
    return staff ? _staffReadyPoints->OccupyNearestPoint(staff, staff->Position()) : nullptr;
}

void KQPfFoodTruckBase::Staff_UnOccupyReadPoint(KQPfNPCStaffBase* staff) {
    _staffReadyPoints->TryToUnoccupytPoint(staff);
}
