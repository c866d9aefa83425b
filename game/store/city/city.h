#pragma once

#include "engine/navigation/nav_mesh_data.h"
#include "game/catalog/business_types.h"
#include "game/catalog/people_types.h"
#include "game/store/city/branch_section.h"
#include "game/store/light_maps.h"

class KQNPCSpawnPoints;
class KQPfInteractableObjectBase;
class KQPfTrashCanBase;
class KQStaffReadyPoints;

struct KQStaffSpawnPositionInfo {
    KQStaffType StaffType = KQStaffType::None;
    Ref<Node> SpawnPoint;
};

/// The map of one branch. It has no rules: it answers where things go. An index or a type that it
/// has no place for gives null.
class KQPfCity : public Component {
public:
    using TrashHandler = Callback<void(KQPfTrashCanBase*, KQPfInteractableObjectBase*)>;

    // Set by the template.
    KQCityType _cityType = KQCityType::None;
    NavMeshData _navmeshData;
    KQLightmapConfig _lightMapConfig;  ///< The ground's; it becomes the scene's common set.
    std::vector<Ref<KQPfTrashCanBase>> _outdoorTrashCans;
    /// Their active children are the install areas that belong to no section.
    std::vector<Ref<Node>> _rootFurnitureInstallableArea;
    std::vector<Ref<Node>> _foodTruckPoints;
    std::vector<Ref<KQPfBranchSection>> _sections;  ///< Section level L is at index L - 1.
    Ref<Node> _startPosition;
    float _startRotationAngle = 180;
    Ref<Node> _startPositionBeforeConstructStore;
    float _startRotationAngleBeforeConstructStore = 180;
    Ref<Node> _deliveryPoint;
    Vec3 _deliveryPointHalfSize{0};
    Ref<Node> _staffSpawnGlobalPosition;  ///< For the types that the list below leaves out.
    std::vector<KQStaffSpawnPositionInfo> _staffSpawnPosition;  ///< Of two the later holds.
    Ref<KQNPCSpawnPoints> _customerSpawnPoints;
    Ref<KQStaffReadyPoints> _customerInitialEntrancePoints;  ///< Filled from the open sections.
    Ref<KQStaffReadyPoints> _staffReadyPoints;               ///< Likewise; for the bussers.
    Ref<Node> _posADContainerBoxSpawnPoint;
    Ref<Node> _posADPRStaffSpawnPoint;
    Ref<KQStaffReadyPoints> _posADPRStaffReadyPoint;
    Ref<Node> _posADInvestorSpawnPoint;
    Ref<KQStaffReadyPoints> _posADInvestorReadyPoint;
    std::vector<Ref<Node>> _waypointPRStaffWorking;

    KQCityType CityType() const { return _cityType; }
    const NavMeshData& navMeshData() const { return _navmeshData; }
    KQNPCSpawnPoints* CustomerSpawnPoints() const { return _customerSpawnPoints; }
    void DestroySelf() { GetNode().Destroy(); }

    /// Opens the sections up to that level, and at least the first. Until then only the first is
    /// shown, and there are no entrances.
    void Section_SetBranchSection(int branchSection);
    /// Opens one more section during the day, and registers its install areas.
    void Section_NotifyBranchUpgraded(int upgradeLevel);
    /// The index of the nearest open section, or -1.
    int Section_GetNearestSection(Vec3 posWorldFrom) const;
    /// The next of that section's waiting points.
    Node* Section_GetNearestCustomerMenuWaitPoints(Vec3 posWorldFrom) const;
    int Section_GetStoreMaxCountForMenuWaitingCustomer() const {
        return _maxCustomerMenuWaitingCount;
    }
    int GetBranchSectionCount() const { return int(_sections.size()); }
    KQPfBranchSection* GetBranchSection(int sectionIndex) const;
    /// The last that is open.
    KQPfBranchSection* GetCurrentBranchSection() const;
    InstallableAreas GetCurrentBranchSectionInstallableArea(int sectionIndex) const;
    /// Those that belong to no section.
    InstallableAreas GetAllFurnitureInstallableAreaInStore() const;

    int GetMaximumFoodTruckCount() const { return int(_foodTruckPoints.size()); }
    Node* GetFoodTruckPoint(int siteIndex) const;

    Vec3 GetCharacterStartingPosition() const;
    float GetCharacterStartingRotationAngle() const { return _startRotationAngle; }
    /// The usual start, unless the template has set another.
    Vec3 GetCharacterStartingPositionBeforeConstructStore() const;
    float GetCharacterStartingRotationAngleBeforeConstructStore() const {
        return _startRotationAngleBeforeConstructStore;
    }

    /// A random spot in the delivery area.
    Vec3 GetDeliveryPoint() const;
    Quat GetDeliveryBoxRotation() const;

    const std::vector<Ref<KQPfTrashCanBase>>& GetTrashCansForPlayer() const {
        return _outdoorTrashCans;
    }
    /// Every trash can then tells this handler, and no other, what is thrown into it.
    void RegisterEventTrashed(const TrashHandler& handler);

    Node* GetStaffSpawnPoint(KQStaffType staffType) const;
    KQStaffReadyPoints* GetStaffReadyPointsForBranch() const { return _staffReadyPoints; }
    Node* GetStoreRandomInitialEntrancePointForCustomer() const;

    Node* GetADContainerBoxSpawnPoint() const { return _posADContainerBoxSpawnPoint; }
    Node* GetADPromoter_SpawnPoints() const { return _posADPRStaffSpawnPoint; }
    KQStaffReadyPoints* GetADPromoter_ReadyPoints() const { return _posADPRStaffReadyPoint; }
    Node* GetADInvestor_SpawnPoints() const { return _posADInvestorSpawnPoint; }
    KQStaffReadyPoints* GetADInvestor_ReadyPoints() const { return _posADInvestorReadyPoint; }
    /// Only the promoter has a round to walk.
    std::vector<Ref<Node>> ADStaff_GetWaypointFor(KQStaffType staffType) const;

protected:
    void OnCreate() override;

private:
    void _CheckWiring() const;
    std::vector<KQPfBranchSection*> _OpenSections() const;
    void _SetCurrentSection(int level);
    void _ShowOpenSections();
    void _RebuildStaffReadyPoints();

    int _currentSectionIndex = 0;
    int _maxCustomerMenuWaitingCount = 0;
};
