#pragma once

#include "game/catalog/people_types.h"
#include "game/catalog/pool_id.h"
#include "game/store/managers/sub_manager.h"

class KQPfNPCADBase;
class KQStaffReadyPoints;

/// Keeps the day's two visitors who are hired for a video: the promoter and the investor.
class KQGameManagerNPC : public KQGameManagerBase {
public:
    // Set by the template.
    Ref<Node> _rootNPC;

    /// Sends one on the way to a ready point. Null when an argument is, or when there is one.
    KQPfNPCADBase* CreatePRStaff(Node* spawnPoint, KQStaffReadyPoints* readyPoint);
    KQPfNPCADBase* CreateInvestor(Node* spawnPoint, KQStaffReadyPoints* readyPoint);
    void RemovePRStaff();
    void RemoveInvestor();

    /// Null for every other type of staff.
    KQPfNPCADBase* GetCurrentADStaff(KQStaffType staffType) const;
    bool HasADStaffInMap(KQStaffType type) const { return GetCurrentADStaff(type) != nullptr; }

    void Cleanup() override;
    /// The same as Cleanup: sends the visitors away.
    void _ClearNPC() { Cleanup(); }

private:
    void _OnStopGame() override { Cleanup(); }
    KQPfNPCADBase* _Create(Lease<KQPfNPCADBase>& slot, PoolId id, Node* spawnPoint,
                           KQStaffReadyPoints* readyPoint);

    Lease<KQPfNPCADBase> _adPRStaff;
    Lease<KQPfNPCADBase> _adInvestor;
};
