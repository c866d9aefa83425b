#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/object_types.h"
#include "game/catalog/people_types.h"
#include "game/store/managers/sub_manager.h"

class KQPfContainerBox;
class KQPfNPCStaffBase;
class KQPfNPCStaffFoodTruckCrew;
class KQStaffReadyPoints;

/// The crew and the bussers who are in the branch, by staff id. Once a second it ends the
/// temporary hires whose working time is used up.
class KQGameManagerStaff : public KQGameManagerBase {
public:
    // Set by the template.
    Ref<Node> _rootStaff;
    int _maxSimultaneousCountWorkingAsStockClerkInFoodTruck = 2;

    /// The caller sets the member to work. Null without a spawn point, for an id that is here
    /// already, and for a type that is neither crew nor busser. Crew need no ready points.
    KQPfNPCStaffBase* CreateStaffAt(uint64_t staffID, KQStaffType staffType, Node* spawnPoint,
                                    KQStaffReadyPoints* readyPoints);
    /// Registers a member and sets it to work; false for null and for an id that is here already.
    bool AddStaff(KQPfNPCStaffBase* staff);
    KQPfNPCStaffBase* FindStaff(uint64_t staffID) const { return _allStaffs.ValueOr(staffID); }
    std::vector<KQPfNPCStaffBase*> GetAllStaffs() const;
    /// Gives the member back to the pool.
    void RemoveStaff(uint64_t staffID);

    void Util_StopAllStaffWorking();
    /// Everyone's animation takes up the new speeds.
    void NotifyWorkingSpeedUpgraded();

    bool IsJobSeekerFoodTruckCrewInMap() const;
    bool IsJobSeekerBusserInMap() const;

    int MaxSimultaneousCountWorkingAsStockClerkInFoodTruck() const {
        return _maxSimultaneousCountWorkingAsStockClerkInFoodTruck;
    }
    /// The truck's stock clerks, apart from the member who asks.
    int Util_GetStaffCountWorkingAsStockClerk(KQFoodTruckType foodTruckType,
                                              uint64_t selfStaffID) const;
    /// The truck's whole crew, whatever each is doing.
    std::vector<KQPfNPCStaffFoodTruckCrew*> FindAllStaffWoringAsStockClerk(
        KQFoodTruckType foodTruckType) const;

    /// A clerk is registered for one ingredient at a time; a second registration is ignored.
    void StockClerkBoxToFill_Register(KQPfNPCStaffBase* clerk, KQType ingredientType);
    void StockClerkBoxToFill_Unregister(KQPfNPCStaffBase* clerk, KQType ingredientType);
    /// The box whose contents the fewest clerks are busy with; the first when all are empty.
    KQPfContainerBox* StockClerkBoxToFill_GetHighPriority(
        const std::vector<KQPfContainerBox*>& candidates) const;

    /// Sends everybody back to the pool.
    void Cleanup() override;

private:
    static constexpr float _TempStaffCheckPeriod = 1;

    void _MyUpadate() override;
    void _OnStopGame() override { Cleanup(); }
    void _EndExpiredHires();
    bool _HasJobSeeker(KQStaffKind kind) const;

    OrderedMap<uint64_t, Lease<KQPfNPCStaffBase>> _allStaffs;
    OrderedMap<Lease<KQPfNPCStaffBase>, KQType> _stockClerkBoxToFill;
    float _elapsedFromLastCheck = 0;
};
