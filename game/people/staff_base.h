#pragma once

#include "game/catalog/people_types.h"
#include "game/people/npc_base.h"

class KQStaffReadyPoints;
class KQWorkSpeedObject;

/// Base of hired staff and of the people who come with an offer.
class KQPfNPCStaffBase : public KQPfNPCBase {
public:
    enum class KQStaffStatus : int32_t { None = 0, Common_Ready = 3, Common_MoveToReadyPoint = 4 };

    KQStaffType StaffType() const;
    KQStaffHiringStatus HiringStatus() const;
    void SetHiringStatus(KQStaffHiringStatus status);
    void SetStaffStatus(KQStaffStatus status);
    void SetPointInfo(Node* spawnPoint, KQStaffReadyPoints* readyPoints);
    /// Null gives the default speeds.
    void SetActionSpeed(std::shared_ptr<const KQWorkSpeedObject> workSpeedObject);
    void UpdateAnimSpeedByActionSpeed();
    void StartWork();
    void StopWork();

    /// The player has taken over the facility at which this one works.
    virtual void YieldToPlayer() {}
};
