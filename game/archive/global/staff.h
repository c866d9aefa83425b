#pragma once

#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"

/// Everyone who is hired, and where each works: crew on a truck, bussers in a branch.
class ArchiveGlobalStaff : public FileArchiveBase {
public:
    struct KQStaffInfoData {
        uint64_t StaffID = 0;
        KQStaffType StaffType = KQStaffType::None;
        KQStaffHiringStatus HiringStatus = KQStaffHiringStatus::None;
        int HiredStartDay = 0;  ///< This and the next two are 0 for a permanent hire.
        float HiredStartSecond = 0;
        float HiredDuration = 0;  ///< Game seconds.
        int _StaffLevel_NotUsed = 1;
        KQCityType WorkingBranchType = KQCityType::None;
        KQFoodTruckType WorkingFoodTruckType = KQFoodTruckType::None;
        /// Energy that the hire still has to take, and what the player held before; 0 once paid.
        int UnpaidEnergy = 0;
        int EnergyBeforePayment = 0;
        std::array<int, 3> _reserved{};

        void Transfer(ArchiveStream& io);
    };

    /// By staff id, in the order of hiring. The queries return copies.
    using Staffs = OrderedMap<uint64_t, KQStaffInfoData>;

    ArchiveGlobalStaff() : FileArchiveBase(0x000200A1) {}

    // Both do nothing for the id 0, the type `None` or an id that is here already. The default work
    // place is the owned truck or branch with the fewest staff that still has room.
    void HireStaffPermanantly(uint64_t staffID, KQStaffType staffType,
                              bool assignDefaultWorkPlaceIfPossible, bool updateArchive);
    void HireStaffTemporarily(uint64_t staffID, KQStaffType staffType,
                              bool assignDefaultWorkPlaceIfPossible, bool isFreeHiring,
                              bool updateArchive);

    /// A hire is saved owing its energy, and settled with 0 once the energy record is saved, so
    /// that a kill in between can be mended at start-up. False for an unknown id.
    bool SetUnpaidEnergy(uint64_t staffID, int energy, int energyBeforePayment, bool updateArchive);

    bool RemoveStaff(uint64_t staffID, bool updateArchive);
    void FireAllTemporaryStaff(bool updateArchive);
    void Util_RemoveAllTemporaryHiredStaffs(bool updateArchive) {
        FireAllTemporaryStaff(updateArchive);
    }

    /// False for anyone but hired crew. `None` unassigns.
    bool SetWorkingFoodTruckType(uint64_t staffID, KQFoodTruckType foodTruckType,
                                 bool updateArchive);

    /// False for anyone who is not hired. `None` unassigns.
    bool SetWorkingBranchType(uint64_t staffID, KQCityType branchType, bool updateArchive);

    // An unknown id gives false, `None` or 0, and the start day -1.
    bool IsStaffHired(uint64_t staffID) const;
    bool IsStaffHiredPermanantly(uint64_t staffID) const;
    bool IsStaffHiredTemporarily(uint64_t staffID) const;
    KQStaffType GetStaffTypeOf(uint64_t staffID) const;
    KQStaffHiringStatus GetStaffHiredStatus(uint64_t staffID) const;
    int GetHiredStartDay(uint64_t staffID) const;
    float GetHiredStartSeconds(uint64_t staffID) const;
    float GetTemporarilyStaffHiredDuration(uint64_t staffID) const;
    KQFoodTruckType GetWorkingFoodTruckType(uint64_t staffID) const;
    KQCityType GetWorkingBranchType(uint64_t staffID) const;

    /// Every entry, whatever its status.
    const Staffs& GetAllStaff() const { return _retainedStaffs; }
    Staffs GetAllHiredStaff(bool getPermanantStaff, bool getTemporaryStaff) const;

    // Whether anyone is hired so, of whatever type.
    bool HasStaffHiredPermanantly(KQStaffType staffType) const;
    bool HasStaffHiredTemporarily(KQStaffType staffType) const;

    // A work place of `None` means everyone of the kind, assigned or not.
    Staffs FoodTruckCrew_GetAllStaffWorkingOn(KQFoodTruckType workingFoodTruck,
                                              bool includePermanentOnly) const;
    int FoodTruckCrew_GetAllStaffCountWorkingOn(KQFoodTruckType workingFoodTruck,
                                                bool includePermanentOnly) const;
    Staffs Busser_GetAllStaffWorkingOn(KQCityType workingBranch, bool includePermanentOnly) const;
    int Busser_GetAllStaffCountWorkingOn(KQCityType workingBranch, bool includePermanentOnly) const;

    Staffs FoodTruckCrew_GetAllUnassignedStaffs() const;
    Staffs Busser_GetAllUnassignedStaffs() const;
    int Util_GetAllStaffKindCount(KQStaffKind staffKind, bool includePermanentOnly) const;

    /// A filter of `None` lets everyone through.
    int Staff_GetTotalCount(KQCityType branchType, KQFoodTruckType foodTruckType,
                            KQStaffKind staffKind, bool includePermanently,
                            bool includeTemporarily) const;

    /// The type with the fewest hires, temporary ones too: each type is one person by name, so
    /// whoever works here today is never offered again.
    KQStaffType FoodTruckCrew_CandidateTypeToPurchase() const;
    KQStaffType Busser_CandidateTypeToPurchase() const;

    // The default work place; `None` when all are full.
    KQFoodTruckType FoodTruckCrew_FindOptimalFoodTruckToWork() const;
    KQCityType Busser_FindOptimalBranchToWork() const;

    // The same for one person; false for another kind of staff, and for someone who has a place.
    bool FoodTruckCrew_GetAvailableFoodTruckToWork(uint64_t staffID, KQStaffType staffType,
                                                   KQFoodTruckType& foodTruck) const;
    bool Busser_GetAvailableBranchToWork(uint64_t staffID, KQStaffType staffType,
                                         KQCityType& branch) const;

    int GetStaffLevel(KQStaffType staffType) const;
    int GetTemporaryHireFreeCount(KQStaffType type) const;
    int GetTemporaryHireTotalCount(KQStaffType type) const;

    /// -1 when the promoter was never hired.
    int PRStaff_GetHiredStartDay() const { return _PRStaff_HiredDay; }
    float PRStaff_GetHiredStartSeconds() const { return _PRStaff_HiredStartSecond; }
    bool PRStaff_IsWorking(float workingDuration) const;

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;
    bool _TryToAdd(const KQStaffInfoData& staff);
    void _SetDefaultWorkingPlaceForStaff(uint64_t staffID, KQStaffType staffType,
                                         bool updateArchive);

    Staffs _retainedStaffs;
    OrderedMap<KQStaffType, int> _staffUpgradeLevel;
    OrderedMap<KQStaffType, int> _freeHiredCount;
    OrderedMap<KQStaffType, int> _totalTemporaryHiredCount;
    int _PRStaff_HiredDay = -1;
    float _PRStaff_HiredStartSecond = 0;
};
