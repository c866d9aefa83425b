/*
 * Keeps track of how many sections of a branch are open and answers where people, deliveries and
 * trucks go. _currentSectionIndex is the state that the rest follows: _SetCurrentSection changes
 * it, sums the waiting places and updates what is shown, and _OpenSections derives the open list
 * from it. The shared entrance and staff point sets are filled from that list, either rebuilt
 * whole by Section_SetBranchSection or extended by Section_NotifyBranchUpgraded. The index must
 * therefore be set before the points are gathered.
 */
#include "game/store/city/city.h"

#include "game/kitchen/front/trash_can_base.h"
#include "game/store/city/install_areas.h"
#include "game/store/game_manager.h"
#include "game/store/points/nearest.h"
#include "game/store/points/staff_ready_points.h"

void KQPfCity::OnCreate() {
    _CheckWiring();
    GameManager().LightMapManager().SetCommonInFront(_lightMapConfig);
    // The index is still 0 here, so this hides all sections but the first.
    _ShowOpenSections();
    _RebuildStaffReadyPoints();
}

void KQPfCity::_CheckWiring() const {
    Wired(_cityType != KQCityType::None);
    Wired(_navmeshData);
    Wired(_outdoorTrashCans);
    Wired(_foodTruckPoints);
    Wired(_sections);
    Wired(_staffReadyPoints);
    Wired(_customerInitialEntrancePoints);
    Wired(_startPosition);
    Wired(_deliveryPoint);
    Wired(_customerSpawnPoints);
    Wired(_posADContainerBoxSpawnPoint);
}

void KQPfCity::Section_SetBranchSection(int branchSection) {
    _SetCurrentSection(branchSection);
    // The set is emptied before it is filled, so that calling this again does not enter the same
    // points twice.
    _customerInitialEntrancePoints->CleanupPoints();
    for (const KQPfBranchSection* section : _OpenSections())
        _customerInitialEntrancePoints->AddReadyPoints(section->CustomerInitialEntrancePoints());
    _RebuildStaffReadyPoints();
}

void KQPfCity::Section_NotifyBranchUpgraded(int upgradeLevel) {
    // A day may start with more sections open than were bought; buying one closes none of them.
    if (upgradeLevel <= _currentSectionIndex + 1)
        return;
    _SetCurrentSection(upgradeLevel);
    const KQPfBranchSection* section = GetCurrentBranchSection();
    if (!section)
        return;
    // Only the section that is now the last is added, which relies on the level rising one step at
    // a time. The points already in both sets stay as they are.
    _customerInitialEntrancePoints->AddReadyPoints(section->CustomerInitialEntrancePoints());
    _staffReadyPoints->AddReadyPoints(section->StaffReadyPointInfo());
    GameManager().Stock().InstallableArea_TryToAdd(section->GetAllInstallableAreas());
}

void KQPfCity::_SetCurrentSection(int level) {
    // With four sections, level 0 gives index 0, level 3 gives index 2 and level 9 gives index 3.
    // Without sections the result is -1, which leaves _OpenSections empty. Here the upper bound is
    // below the lower one, a case that std::clamp does not allow.
    _currentSectionIndex = std::min(std::max(level, 1), GetBranchSectionCount()) - 1;
    // The sum starts afresh, because it covers all open sections and not just the one added: two
    // sections of 10 places each give 20.
    _maxCustomerMenuWaitingCount = 0;
    for (const KQPfBranchSection* section : _OpenSections())
        _maxCustomerMenuWaitingCount += section->GetStoreMaxCountForMenuWaitingCustomer();
    _ShowOpenSections();
}

std::vector<KQPfBranchSection*> KQPfCity::_OpenSections() const {
    std::vector<KQPfBranchSection*> open;
    // Empty entries of the template are left out, so a position in this list can differ from the
    // index in _sections.
    for (int index = 0; index <= _currentSectionIndex; ++index)
        if (KQPfBranchSection* section = GetBranchSection(index))
            open.push_back(section);
    return open;
}

void KQPfCity::_ShowOpenSections() {
    // The loop covers the closed sections as well, so that those above the current level get
    // hidden.
    for (int index = 0; index < GetBranchSectionCount(); ++index)
        if (KQPfBranchSection* section = GetBranchSection(index))
            section->ShowSection(index <= _currentSectionIndex);
}

void KQPfCity::_RebuildStaffReadyPoints() {
    _staffReadyPoints->CleanupPoints();
    for (const KQPfBranchSection* section : _OpenSections())
        _staffReadyPoints->AddReadyPoints(section->StaffReadyPointInfo());
}

int KQPfCity::Section_GetNearestSection(Vec3 posWorldFrom) const {
    KQPfBranchSection* nearest = NearestOf(_OpenSections(), posWorldFrom);
    // The index is looked up in _sections and not in the open list, as callers pass it to
    // GetBranchSection. With nothing open there is no nearest section, and the result is -1.
    return nearest ? IndexOf(_sections, nearest) : -1;
}

Node* KQPfCity::Section_GetNearestCustomerMenuWaitPoints(Vec3 posWorldFrom) const {
    const KQPfBranchSection* section = GetBranchSection(Section_GetNearestSection(posWorldFrom));
    return section ? section->GetStoreRandomMenuWaitPointForCustomer() : nullptr;
}

KQPfBranchSection* KQPfCity::GetBranchSection(int sectionIndex) const {
    return ElementOrDefault(_sections, sectionIndex);
}

KQPfBranchSection* KQPfCity::GetCurrentBranchSection() const {
    return GetBranchSection(_currentSectionIndex);
}

InstallableAreas KQPfCity::GetCurrentBranchSectionInstallableArea(int sectionIndex) const {
    const KQPfBranchSection* section = GetBranchSection(sectionIndex);
    return section ? section->GetAllInstallableAreas() : InstallableAreas{};
}

InstallableAreas KQPfCity::GetAllFurnitureInstallableAreaInStore() const {
    InstallableAreas areas;
    for (const Node* root : _rootFurnitureInstallableArea) {
        for (const Node* child : root->Children()) {
            auto* area = child->Get<KQPfFurnitureInstallableArea>();
            // A child that is switched off does not count here, whereas a section lists its areas
            // whether active or not.
            if (area && child->IsActiveSelf())
                areas.emplace_back(area);
        }
    }
    return areas;
}

Node* KQPfCity::GetFoodTruckPoint(int siteIndex) const {
    return ElementOrDefault(_foodTruckPoints, siteIndex);
}

Vec3 KQPfCity::GetCharacterStartingPosition() const { return _startPosition->Position(); }

Vec3 KQPfCity::GetCharacterStartingPositionBeforeConstructStore() const {
    return _startPositionBeforeConstructStore ? _startPositionBeforeConstructStore->Position()
                                              : GetCharacterStartingPosition();
}

Vec3 KQPfCity::GetDeliveryPoint() const {
    Vec3 point = _deliveryPoint->Position();
    // Each axis gets its own random value, which is stretched to run from -1 to 1: with a half
    // size of 2, a value of 0.75 gives a factor of 0.5 and moves the point by 1. The rotation of
    // the delivery point is not applied to the offset.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] += _deliveryPointHalfSize[axis] * (2 * RandomGenerator::value() - 1);
    return point;
}

Quat KQPfCity::GetDeliveryBoxRotation() const { return _deliveryPoint->Rotation(); }

void KQPfCity::RegisterEventTrashed(const TrashHandler& handler) {
    for (KQPfTrashCanBase* can : _outdoorTrashCans)
        can->OnHandleThrowAway = handler;
}

Node* KQPfCity::GetStaffSpawnPoint(KQStaffType staffType) const {
    Node* point = _staffSpawnGlobalPosition;
    // The loop runs to the end without a break, which is how a later entry overrides an earlier
    // one. An entry without a point overrides nothing, and None keeps the global position even if
    // the list has an entry for it.
    for (const KQStaffSpawnPositionInfo& info : _staffSpawnPosition)
        if (info.StaffType == staffType && staffType != KQStaffType::None && info.SpawnPoint)
            point = info.SpawnPoint;
    return point;
}

Node* KQPfCity::GetStoreRandomInitialEntrancePointForCustomer() const {
    return _customerInitialEntrancePoints->GetRandomPointWithMinimalOverlap();
}

std::vector<Ref<Node>> KQPfCity::ADStaff_GetWaypointFor(KQStaffType staffType) const {
    return staffType == KQStaffType::ADStaff_PRStaff ? _waypointPRStaffWorking
                                                     : std::vector<Ref<Node>>{};
}
