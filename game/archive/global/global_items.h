#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"

/// The branches and trucks that the player owns, in the order of buying, and where each truck
/// stands. `None` and a negative site are refused everywhere.
class ArchiveGlobalItems : public FileArchiveBase {
public:
    struct KQAssignedFoodTruckInfo {
        KQCityType AssignedBranch = KQCityType::None;
        int AssignedSiteIndex = -1;

        void Transfer(ArchiveStream& io);
    };
    using Assignments = OrderedMap<KQFoodTruckType, KQAssignedFoodTruckInfo>;

    ArchiveGlobalItems() : FileArchiveBase(0x00DE32F3) {}

    /// A store day is under way, so a launch goes to the store and not to the garage.
    bool IsStartSellingBegun() const { return _isStartSellingBegun; }
    void SetStartSellingBegun(bool isBegun, bool updateArchive);

    KQCityType CurrentBranch() const { return _currentBranch; }
    void SetCurrentBranch(KQCityType branch, bool updateArchive);

    const OrderedSet<KQCityType>& GetAllRetainedBranchTypes() const { return _retainedBranch; }
    bool HasBranch(KQCityType branch) const;
    bool AddRetainedBranch(KQCityType branch, bool updateArchive);

    const OrderedSet<KQFoodTruckType>& GetAllRetainedFoodTruckTypes() const {
        return _retainedFoodTrucks;
    }
    int GetAllRetainedFoodTruckCount() const { return _retainedFoodTrucks.Count(); }
    int Util_GetTotalTruckCount() const { return GetAllRetainedFoodTruckCount(); }
    bool HasFoodTruck(KQFoodTruckType foodTruckType) const;
    bool AddRetainedFoodTruckType(KQFoodTruckType foodTruckType, bool updateArchive);

    const Assignments& GetAllAssignedFoodTruck() const { return _assignedFoodTruck; }
    Assignments GetAllAssignedFoodTruckIn(KQCityType branch) const;
    Assignments GetAllAssignedFoodTruckInCurrentBranch() const {
        return GetAllAssignedFoodTruckIn(_currentBranch);
    }
    int GetAssignedFoodTruckCountInCurrentBranch() const;
    std::vector<KQFoodTruckType> GetAllAssignedFoodTruckByCurrentBranchFirst() const;
    std::vector<KQFoodTruckType> GetAllUnassignedFoodTrucks() const;

    /// `None` for a free site.
    KQFoodTruckType GetAssignedFoodTruckAt(KQCityType branch, int siteIndex) const;

    /// Null for a truck that stands nowhere; an unset entry for `None`.
    const KQAssignedFoodTruckInfo* FindAssignedBranchOfFoodTruck(
        KQFoodTruckType foodTruckType) const;
    bool IsFoodTruckAssigned(KQCityType branch, KQFoodTruckType foodTruckType) const;
    bool IsFoodTruckAssigned(KQFoodTruckType foodTruckType) const;

    /// False for a truck that stands somewhere already. The caller sees to it that the site is
    /// free.
    bool AssignFoodTruck(KQCityType branch, int siteIndex, KQFoodTruckType foodTruckType,
                         bool updateArchive);
    bool UnassignFoodTruck(KQFoodTruckType foodTruckType, bool updateArchive);

    /// The truck that stood there, or `None`.
    KQFoodTruckType UnassignFoodTruck(KQCityType branch, int siteIndex, bool updateArchive);

    /// The first owned truck with fewer crew than facilities; `branchType` `None` looks everywhere.
    KQFoodTruckType Util_GetFirstFoodTruckToAssignCrew(KQCityType branchType) const;
    KQCityType Util_GetFirstBranchToAssignBusser() const;
    KQFoodTruckType Util_GetFirstFoodTruckOfMenu(KQMenuType menuType) const;

    /// The first free site of all owned branches; `None` and -1 when there is none.
    KQCityType Util_GetFirstBranchToAssignFoodTruck(int& siteIndex) const;
    bool Util_TryToAssignFoodTruckAtDefaultLocation(KQFoodTruckType foodTruckType,
                                                    bool updateArchive);
    int Util_GetTotalSiteCount() const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    void _KeepABranch();

    bool _isStartSellingBegun = true;
    OrderedSet<KQCityType> _retainedBranch;
    KQCityType _currentBranch = KQCityType::City1;
    OrderedSet<KQFoodTruckType> _retainedFoodTrucks;
    Assignments _assignedFoodTruck;
};
