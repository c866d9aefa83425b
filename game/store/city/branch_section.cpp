/*
 * Answers which install areas and waiting points one section of a branch adds, and shows or hides
 * that section. The lookups read what the template has set and cope with a missing root or point
 * set by returning an empty list or null.
 */
#include "game/store/city/branch_section.h"

#include "game/store/city/install_areas.h"
#include "game/store/points/random_points.h"
#include "game/store/points/staff_ready_points.h"

void KQPfBranchSection::OnCreate() {
    // The link is made from this side, so that the wall can lead back to its section.
    if (_installAreaWall)
        _installAreaWall->ConnectedSection = this;
    Wired(_customerInitialEntrancePoints);
    Wired(_staffReadyPointInfo);
    Wired(_customerMenuWaitingPoints);
}

void KQPfBranchSection::ShowSection(bool show) {
    (_rootShow ? *_rootShow : GetNode()).SetActive(show);
}

InstallableAreas KQPfBranchSection::GetAllInstallableAreas() const {
    InstallableAreas areas;
    if (!_rootInstallArea)
        return areas;
    // Children without the area component are skipped.
    for (const Node* child : _rootInstallArea->Children())
        if (auto* area = child->Get<KQPfFurnitureInstallableArea>())
            areas.emplace_back(area);
    return areas;
}

Node* KQPfBranchSection::GetStoreRandomMenuWaitPointForCustomer() const {
    return _customerMenuWaitingPoints ? _customerMenuWaitingPoints->GetNextRandomPoint() : nullptr;
}

Node* KQPfBranchSection::GetStoreMenuWaitPointForCustomer(int pointIndex) const {
    if (!_customerMenuWaitingPoints)
        return nullptr;
    // The index is tried first; when it yields no point, the set picks the next one itself, so a
    // customer beyond the last free point still gets a place.
    Node* point = _customerMenuWaitingPoints->GetPointAt(pointIndex);
    return point ? point : _customerMenuWaitingPoints->GetNextRandomPoint();
}
