/*
 * Keeps two visiting characters taken from the object pool, each in a lease of its own that tells
 * whether that visitor is present. Both create methods share _Create and differ only in the slot
 * and the pool id they pass. The remove methods hand the slot's visitor back, and Cleanup does so
 * for both.
 */
#include "game/store/managers/npc_manager.h"

#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/people/ad_base.h"
#include "game/store/game_manager.h"

KQPfNPCADBase* KQGameManagerNPC::CreatePRStaff(Node* spawnPoint, KQStaffReadyPoints* readyPoint) {
    return _Create(_adPRStaff, PoolId::KQPfNPCADPRStaff, spawnPoint, readyPoint);
}

KQPfNPCADBase* KQGameManagerNPC::CreateInvestor(Node* spawnPoint, KQStaffReadyPoints* readyPoint) {
    return _Create(_adInvestor, PoolId::KQPfNPCADInvestor, spawnPoint, readyPoint);
}

KQPfNPCADBase* KQGameManagerNPC::_Create(Lease<KQPfNPCADBase>& slot, PoolId id, Node* spawnPoint,
                                         KQStaffReadyPoints* readyPoint) {
    // The slot is tested before the pool is asked, so a second call takes out no object that
    // nobody would hold.
    if (!spawnPoint || !readyPoint || slot)
        return nullptr;
    auto* npc = Pool().PopupObject<KQPfNPCADBase>(id, _rootNPC);
    if (!npc)
        return nullptr;
    npc->SetAgentAvoidancePriority(GameManager().GetNextAvoidancePriority_Staff());
    npc->SetPositionBesideOthers(spawnPoint->Position());
    npc->SetRotation(spawnPoint->Rotation());
    npc->SetPointInfo(spawnPoint, readyPoint);
    npc->SetStaffStatus(KQPfNPCStaffBase::KQStaffStatus::Common_Ready);
    npc->SetActionSpeed(nullptr);
    npc->StartWork();
    // Filled only once the pool has delivered, so after a failed request a later call can try
    // again.
    slot = npc;
    return npc;
}

void KQGameManagerNPC::RemovePRStaff() { ReturnToPool(_adPRStaff); }

void KQGameManagerNPC::RemoveInvestor() { ReturnToPool(_adInvestor); }

KQPfNPCADBase* KQGameManagerNPC::GetCurrentADStaff(KQStaffType staffType) const {
    if (staffType == KQStaffType::ADStaff_PRStaff)
        return _adPRStaff;
    return staffType == KQStaffType::ADStaff_Investor ? _adInvestor.Get() : nullptr;
}

void KQGameManagerNPC::Cleanup() {
    RemovePRStaff();
    RemoveInvestor();
}
