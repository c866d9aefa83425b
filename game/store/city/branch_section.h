#pragma once

#include "engine/scene/component.h"

class KQPfFurnitureInstallableArea;
class KQRandomPoints;
class KQStaffReadyPointInfo;

using InstallableAreas = std::vector<Ref<KQPfFurnitureInstallableArea>>;

/// One of the parts by which a branch grows, with the places that it adds.
class KQPfBranchSection : public Component {
public:
    // Set by the template.
    Ref<Node> _rootShow;         ///< Shown while the section is open; its own node when unset.
    Ref<Node> _rootInstallArea;  ///< Its children, active or not, are the install areas.
    /// The outer wall that this section opens, if any. Furniture on it is saved in its space.
    Ref<KQPfFurnitureInstallableArea> _installAreaWall;
    Ref<KQStaffReadyPointInfo> _customerInitialEntrancePoints;
    Ref<KQStaffReadyPointInfo> _staffReadyPointInfo;
    Ref<KQRandomPoints> _customerMenuWaitingPoints;
    int _customerMenuWaitingMaxCount = 10;

    KQPfFurnitureInstallableArea* InstallAreaWall() const { return _installAreaWall; }
    KQStaffReadyPointInfo* CustomerInitialEntrancePoints() const {
        return _customerInitialEntrancePoints;
    }
    KQStaffReadyPointInfo* StaffReadyPointInfo() const { return _staffReadyPointInfo; }
    KQRandomPoints* CustomerMenuWaitingPoints() const { return _customerMenuWaitingPoints; }

    void ShowSection(bool show);
    InstallableAreas GetAllInstallableAreas() const;

    int GetStoreMaxCountForMenuWaitingCustomer() const { return _customerMenuWaitingMaxCount; }
    Node* GetStoreRandomMenuWaitPointForCustomer() const;
    /// Counts in the points that have not been handed out yet; beyond them it hands out the next.
    Node* GetStoreMenuWaitPointForCustomer(int pointIndex) const;

protected:
    void OnCreate() override;
};
