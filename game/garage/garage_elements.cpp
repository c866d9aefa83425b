/*
 * Shows the selected truck with its upgrade level, facilities, cut-out and crew. Refresh runs
 * model, mode and crew in that order, because the cut-out acts on the model that the first step
 * picks. The view keeps one model for each truck kind, and a model looks up its levels and
 * facility places by key. Crew figures come from the pool and stand on numbered points. Levels,
 * facilities and crew are read from the archive during a redraw, so a change there to the truck
 * already shown needs a forced refresh.
 */
#include "game/garage/garage_elements.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/people/staff_base.h"

using Mode = KQPfGarageElementFoodTruck::KQFoodTruckVisibleMode;

namespace {

/// Seconds that a new facility takes to drop into place.
constexpr float kAppearDuration = 0.5f;

/// What a truck owns that its model shows: bought machines and racks, and every storage.
OrderedSet<KQType> FacilitiesOf(ArchiveFoodTruckWrapper& truck) {
    OrderedSet<KQType> facilities;
    // The machine and rack records carry a purchase flag, so being listed is not enough to be
    // shown.
    for (const auto& [type, machine] : truck.StockMachine().GetAllMachines())
        if (machine.IsMachinePurchased())
            facilities.Add(type);
    for (const auto& [type, rack] : truck.StorageRack().GetAllStorageRacks())
        if (rack.IsStoragePurchased)
            facilities.Add(type);
    for (const auto& [type, storage] : truck.IngredientsStorage().GetAllIngredientStorages())
        facilities.Add(type);
    return facilities;
}

}  // namespace

// A facility's place.

void KQPfGarageElementFoodTruck_Facility::OnCreate() {
    // The resting place is taken once, before any drop moves the pivot. Reading it during a tween
    // would make a halfway position the new rest.
    if (_pivot)
        _originalLocalPos = _pivot->LocalPosition();
}

// Stops a drop that is still running, so that it does not go on driving the pivot after this
// component has gone.
void KQPfGarageElementFoodTruck_Facility::OnDestroy() { tween::Kill(_pivot.Get()); }

void KQPfGarageElementFoodTruck_Facility::ShowFacility(bool show) {
    if (_pivot)
        _pivot->SetActive(show);
}

void KQPfGarageElementFoodTruck_Facility::ShowVisual_Appear() {
    // A second call during a drop replaces the first, so two tweens never pull at the same pivot.
    tween::Kill(_pivot.Get());
    // Comes before the visibility test, so the purchase is heard even where the facility is
    // hidden.
    Hub().Audio->PlaySfxFacilityInFoodTruckPurchased();
    if (!_pivot || !_pivot->IsActiveSelf())
        return;
    // The tween starts at the offset and ends at rest. With a rest of (1, 0, 0) and an offset of
    // (0, 2, 0), the facility drops from (1, 2, 0) to (1, 0, 0) in half a second.
    tween::MoveLocal(*_pivot, _originalLocalPos, kAppearDuration)
        .From(_originalLocalPos + _offsetVisual);
}

// A truck kind's model.

void KQPfGarageFoodTruck::_VerifyAwake() {
    // The methods that read the two lookups call this first, so they are filled whichever comes
    // first. The flag goes up before the work, and setup errors are logged once per model.
    if (_awakeVerified)
        return;
    _awakeVerified = true;
    if (!_cutOutTarget || !_cutOutPosNone || !_cutOutPosFull)
        LogError("[KQPfGarageFoodTruck] Cut Out Transforms are not properly assigned!");
    for (const _KQFoodTruckUpgradeLevelInfo& level : _upgradeLevels) {
        // On a duplicate the first entry stays and the later one is only logged. Facilities below
        // follow the same rule.
        if (_upgradeLevelCache.Contains(level.UpgradeLevel))
            LogError("[KQPfGarageFoodTruck] Duplicate Upgrade Level Detected! Level : {}",
                     level.UpgradeLevel);
        else
            _upgradeLevelCache.Add(level.UpgradeLevel, level);
    }
    for (const _KQFacilityInfo& facility : _facilityInfos) {
        if (_facilityCache.Contains(facility.FacilityType))
            LogError("[KQPfGarageFoodTruck] Duplicate Facility Type Detected! Type : {}",
                     EnumName(facility.FacilityType));
        else
            _facilityCache.Add(facility.FacilityType, facility.Facility);
    }
}

// Shows the parts whose level matches exactly. With entries for 1, 2 and 3, level 2 shows the
// second alone, and level 4 would show none.
void KQPfGarageFoodTruck::SetVisible_FoodTruckLevel(int level) {
    _VerifyAwake();
    for (const auto& [upgradeLevel, info] : _upgradeLevelCache) {
        SetActive(info.RootObject.Get(), upgradeLevel == level);
        SetActive(info.RootCutOut.Get(), upgradeLevel == level);
    }
}

// Goes through the places on the model, not the given set: a place whose type is missing from the
// set is hidden, and a type without a place is ignored.
void KQPfGarageFoodTruck::SetVisible_SetFacility(const OrderedSet<KQType>& facilityTypes) {
    _VerifyAwake();
    for (const auto& [type, facility] : _facilityCache)
        if (facility)
            facility->ShowFacility(facilityTypes.Contains(type));
}

void KQPfGarageFoodTruck::SetVisible_SetCutOut(bool showCutOut, float duration) {
    const Node* destination = showCutOut ? _cutOutPosFull.Get() : _cutOutPosNone.Get();
    // Without a duration the target jumps to its end, and clearing the flag stops a move in
    // progress from pulling it away again.
    if (duration <= 0) {
        _cutoutFlag = false;
        if (_cutOutTarget && destination)
            _cutOutTarget->SetPosition(destination->Position());
        return;
    }
    _cutoutElapsed = 0;
    _cutoutDuration = duration;
    // Starts from where the target is now, so reversing halfway continues from that point without
    // a jump, though it takes the full duration.
    if (_cutOutTarget)
        _cutoutPosFrom = _cutOutTarget->Position();
    if (destination)
        _cutoutPosTo = destination->Position();
    _cutoutFlag = true;
}

void KQPfGarageFoodTruck::OnUpdate() {
    if (!_cutoutFlag)
        return;
    _cutoutElapsed += Time::Delta();
    // The share of the way covered, held at 1 when a long frame overshoots. With a duration of 2
    // and 0.5 elapsed it is 0.25, a quarter of the way.
    const float t =
        _cutoutDuration > 0 ? std::clamp(_cutoutElapsed / _cutoutDuration, 0.0f, 1.0f) : 1.0f;
    if (_cutOutTarget)
        _cutOutTarget->SetPosition(_cutoutPosFrom + (_cutoutPosTo - _cutoutPosFrom) * t);
    if (_cutoutElapsed < _cutoutDuration)
        return;
    // Sets the end position itself, so rounding in the interpolation leaves no remainder.
    if (_cutOutTarget)
        _cutOutTarget->SetPosition(_cutoutPosTo);
    _cutoutElapsed = 0;
    _cutoutFlag = false;
}

// The drop needs a visible facility, so SetVisible_SetFacility must have switched it on
// beforehand. Otherwise only the sound plays.
void KQPfGarageFoodTruck::ShowVisual_FacilityPopup(KQType facilityToShowUp) {
    _VerifyAwake();
    if (const auto* facility = _facilityCache.Find(facilityToShowUp); facility && *facility)
        (*facility)->ShowVisual_Appear();
}

// The crew.

void KQPfGarageElementFoodTruck_Crews::_VerifyAwake() {
    // The flag stays down while either root is missing, so a later call tries again.
    if (_awakeVerified || !_rootCrew || !_rootCrewPoints)
        return;
    _awakeVerified = true;
    for (Node* point : _rootCrewPoints->Children())
        if (point)
            _crewPointsCache.emplace_back(*point);
}

void KQPfGarageElementFoodTruck_Crews::ShowCrew(bool show) {
    if (_rootCrew && _rootCrew->IsActiveSelf() != show)
        _rootCrew->SetActive(show);
}

void KQPfGarageElementFoodTruck_Crews::_RemoveAll() {
    for (const auto& [point, figure] : _allCrew)
        if (figure)
            figure->DestroySelf(0, 0);
    _allCrew.Clear();
}

// Rebuilds the crew from nothing. False means only that the roots are not wired; no truck or an
// empty crew is a success that leaves the points bare.
bool KQPfGarageElementFoodTruck_Crews::TryToRefreshFoodTruckCrews(KQFoodTruckType foodTruckType) {
    _VerifyAwake();
    if (!_awakeVerified)
        return false;
    _RemoveAll();
    if (foodTruckType == KQFoodTruckType::None)
        return true;
    const ArchiveGlobalStaff::Staffs crew =
        Archives().Staff().FoodTruckCrew_GetAllStaffWorkingOn(foodTruckType, false);
    if (crew.IsEmpty())
        return true;
    const auto speeds = Archives().WorkSpeed().GetWorkSpeedObject();
    for (const auto& [id, member] : crew) {
        int free = 0;
        // Finds the lowest point number not yet taken. With three points and four members, the
        // first three get 0, 1 and 2, and for the fourth the search ends at 3, past the last
        // point, so that member is not shown.
        while (free < int(_crewPointsCache.size()) && _allCrew.Contains(free))
            ++free;
        if (free >= int(_crewPointsCache.size()) || !_crewPointsCache[free])
            continue;
        auto* figure = Pool().PopupStaff<KQPfNPCStaffBase>(member.StaffType, _rootCrew.Get());
        // The point has not been entered in _allCrew yet, so it stays free for the next member.
        if (!figure)
            continue;
        const Node& point = *_crewPointsCache[free];
        figure->EnableMovable(false);
        figure->SetActionSpeed(speeds);
        figure->GetNode().SetPosition(point.Position());
        figure->GetNode().SetRotation(point.Rotation());
        _allCrew.Add(free, Ref(figure));
    }
    return true;
}

// The truck view.

void KQPfGarageElementFoodTruck::_MyAwake() {
    // Unless all three cameras are wired, the cache stays empty and _RefreshModel finds nothing to
    // show.
    if (!Wired(_camNormal) || !Wired(_camUpgradeTruck) || !Wired(_camShowCrew))
        return;
    for (const _KQFoodTruckElementInfo& info : _allFoodTrucks) {
        // The first model of a kind is kept. A later one of that kind is passed over and its node
        // is not touched.
        if (_foodTruckCache.Contains(info.FoodTruckKind) || !info.FoodTruck)
            continue;
        _foodTruckCache.Add(info.FoodTruckKind, info.FoodTruck);
        const bool isDefault = info.FoodTruckKind == _defaultTruckKind;
        info.FoodTruck->GetNode().SetActive(isDefault);
        if (isDefault)
            _currentVisibleTruck = info.FoodTruck;
    }
    _awakeVerified = true;
}

void KQPfGarageElementFoodTruck::Refresh(bool forceUpdate) {
    // The results go into variables first so that all three steps run. Joined directly with ||, a
    // redrawn model would keep the mode and crew from being refreshed.
    const bool model = _RefreshModel(forceUpdate);
    const bool mode = _RefreshMode(forceUpdate);
    const bool crew = _RefreshCrew(forceUpdate);
    // Moved on only after the steps, since the model and crew steps compare against the previous
    // type. If none of them did anything it stays, and the next call sees the change again.
    if (model || mode || crew)
        _previousFoodTruckType = _currentFoodTruckType;
}

bool KQPfGarageElementFoodTruck::_RefreshModel(bool forceUpdate) {
    if (!forceUpdate && _currentFoodTruckType == _previousFoodTruckType)
        return false;
    if (_currentFoodTruckType == KQFoodTruckType::None)
        return false;
    ArchiveFoodTruckWrapper* records = Archives().FoodTruckDataOf(_currentFoodTruckType);
    if (!records)
        return false;
    const KQFoodTruckKind kind = FoodTruckKindOf(_currentFoodTruckType);
    // Trucks of the same kind share a model, so models are switched only when the kind differs or
    // none shows. Level and facilities are applied in both cases, as they belong to the truck.
    if (kind != FoodTruckKindOf(_previousFoodTruckType) || !_currentVisibleTruck) {
        _currentVisibleTruck = nullptr;
        for (const auto& [cachedKind, truck] : _foodTruckCache) {
            SetActive(truck.Get(), cachedKind == kind);
            if (cachedKind == kind)
                _currentVisibleTruck = truck;
        }
        // No model exists for this kind; by now the others have been hidden.
        if (!_currentVisibleTruck)
            return false;
    }
    _currentVisibleTruck->SetVisible_FoodTruckLevel(
        records->GlobalData().GetFoodTruckUpgradeLevel());
    _currentVisibleTruck->SetVisible_SetFacility(FacilitiesOf(*records));
    return true;
}

bool KQPfGarageElementFoodTruck::_RefreshMode(bool forceUpdate) {
    if (!forceUpdate && _currentVisibleMode == _previousVisibleMode)
        return false;
    bool showCrew = false;
    bool cutOut = false;
    switch (_currentVisibleMode) {
    case Mode::ShowCrew: showCrew = true; break;
    case Mode::ShowUpgradeFacility:
        // Only an owned truck is cut open; the upgrade view of one not yet bought shows it whole.
        cutOut = Archives().GlobalItems().HasFoodTruck(_currentFoodTruckType);
        break;
    case Mode::ShowFull: break;
    // A mode without a case returns before the crew or the cut-out is touched.
    default: return false;
    }
    if (_foodTruckCrewHandler)
        _foodTruckCrewHandler->ShowCrew(showCrew);
    if (_currentVisibleTruck)
        _currentVisibleTruck->SetVisible_SetCutOut(cutOut, kCutOutDuration);
    return true;
}

bool KQPfGarageElementFoodTruck::_RefreshCrew(bool forceUpdate) {
    if ((!forceUpdate && _currentFoodTruckType == _previousFoodTruckType) || !_foodTruckCrewHandler)
        return false;
    // None is passed on too, and it removes the figures, whereas the model step leaves its model
    // standing for None.
    _foodTruckCrewHandler->TryToRefreshFoodTruckCrews(_currentFoodTruckType);
    return true;
}

void KQPfGarageElementFoodTruck::ShowVisual_FacilityPopup(KQFoodTruckType foodTruck,
                                                          KQType facilityToShowUp) {
    // A popup for a truck other than the selected one is ignored, since the visible model does not
    // stand for it.
    if (foodTruck == _currentFoodTruckType && _currentVisibleTruck)
        _currentVisibleTruck->ShowVisual_FacilityPopup(facilityToShowUp);
}
