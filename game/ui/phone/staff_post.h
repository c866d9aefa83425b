#pragma once

#include "game/archive/global/staff.h"
#include "game/dialogs/staff/hire_staff.h"

/// Where staff work: a truck for crew, or a branch for bussers. It hides which records and tables
/// each of the two has, from the pages that assign people.
class StaffPost {
public:
    using Staffs = ArchiveGlobalStaff::Staffs;

    StaffPost() = default;
    StaffPost(KQFoodTruckType truck) : _truck(truck) {}
    StaffPost(KQCityType branch) : _branch(branch) {}

    /// One of the two is None; both are for a post that is nowhere.
    KQFoodTruckType Truck() const { return _truck; }
    KQCityType Branch() const { return _branch; }
    bool Exists() const { return _IsTruck() || _branch != KQCityType::None; }

    std::string Name() const;
    SpritePtr Icon() const;
    /// Permanent and temporary.
    Staffs Workers() const;
    /// Those who could work here and work nowhere.
    Staffs FreeStaff() const;
    /// At the level that was bought, and at the highest.
    int SlotCount() const;
    int MaxSlotCount() const;
    /// The slots that a day in the store has room for: a branch counts every section that is open
    /// in it, up to the highest level.
    int SlotCountInStore() const;

    /// These two save, and check no limit.
    void Assign(uint64_t staffID) const;
    void Release(uint64_t staffID) const;
    /// Opens the hire dialog with the next candidate for this post; null when there is none.
    KQPfUIQueryHireStaff* OfferHire(KQPfUIQueryHireStaff::ExitCallback onExit,
                                    Action onNotEnoughEnergy) const;
    /// The same for crew or bussers, to be hired for no place: they wait for one.
    static KQPfUIQueryHireStaff* OfferHireForNoPost(bool isCrew,
                                                    KQPfUIQueryHireStaff::ExitCallback onExit,
                                                    Action onNotEnoughEnergy);

private:
    bool _IsTruck() const { return _truck != KQFoodTruckType::None; }
    KQPfUIQueryHireStaff* _OfferHire(bool isCrew, KQPfUIQueryHireStaff::ExitCallback onExit,
                                     Action onNotEnoughEnergy) const;

    KQFoodTruckType _truck = KQFoodTruckType::None;
    KQCityType _branch = KQCityType::None;
};
