/*
 * Tracks who works at a facility, the player or a member of staff, and tells where staff stand and
 * look. CanStaffOccupy is to be asked beforehand, as Occupy itself refuses only null. The hooks
 * run before the occupant is stored and, on leaving, before it is cleared; leaving also ends the
 * reservation.
 */
#include "game/kitchen/facility.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/tag_name.h"
#include "game/people/staff_base.h"
#include "game/player/character_player.h"

namespace {
constexpr float kGroundProbeLift = 0.2f;
constexpr int kIdleCameraPriority = 1;
}  // namespace

void KQPfStaffOccupyFacilityBase::Cleanup() {
    KQPfInventoryItemBase::Cleanup();
    if (_cmFreeLookForPlayer)
        _cmFreeLookForPlayer->SetPriority(kIdleCameraPriority);
    _isReservedOccupying = false;
    _occupiedPlayer = nullptr;
    _occupiedStaff = nullptr;
}

bool KQPfStaffOccupyFacilityBase::CanStaffOccupy() const {
    return IsFacilityOpened() && !IsOccupyingReserved() && !IsOccupied();
}

bool KQPfStaffOccupyFacilityBase::Occupy(KQPfCharacterPlayer* player) {
    if (!player)
        return false;
    _OnOccupyingByPlayer(*player);
    _occupiedPlayer = player;
    return true;
}

bool KQPfStaffOccupyFacilityBase::Occupy(KQPfNPCStaffBase* staff) {
    if (!staff)
        return false;
    _OnOccupyingByStaff(*staff);
    _occupiedStaff = staff;
    return true;
}

bool KQPfStaffOccupyFacilityBase::Unoccupy(KQPfCharacterPlayer* player) {
    // Only the present occupant can release the place, so a late call from another leaves occupant
    // and reservation as they are.
    if (!player || player != _occupiedPlayer)
        return false;
    _OnUnoccupyingByPlayer(*player);
    _occupiedPlayer = nullptr;
    _isReservedOccupying = false;
    return true;
}

bool KQPfStaffOccupyFacilityBase::Unoccupy(KQPfNPCStaffBase* staff) {
    if (!staff || staff != _occupiedStaff)
        return false;
    UnoccupyCurrentStaff(false);
    return true;
}

void KQPfStaffOccupyFacilityBase::UnoccupyCurrentStaff(bool yieldToPlayer) {
    KQPfNPCStaffBase* staff = _occupiedStaff;
    if (!staff)
        return;
    _OnUnoccupyingByStaff(*staff);
    // The staff member is told while the facility still names it as its occupant.
    if (yieldToPlayer)
        staff->YieldToPlayer();
    _occupiedStaff = nullptr;
    _isReservedOccupying = false;
}

Node& KQPfStaffOccupyFacilityBase::GetStaffWorkingPoint() const {
    return _posStaffWorking ? *_posStaffWorking : GetNode();
}

Node& KQPfStaffOccupyFacilityBase::GetStaffVisitingPoint() const {
    return _posStaffVisiting ? *_posStaffVisiting : GetStaffWorkingPoint();
}

Vec3 KQPfStaffOccupyFacilityBase::GetStaffWorkingPosition(bool findGroundPosition) const {
    return _GetStaffPosition(_posStaffWorking, findGroundPosition);
}

Vec3 KQPfStaffOccupyFacilityBase::GetStaffReadyPosition(bool findGroundPosition) const {
    return _GetStaffPosition(_posStaffReady, findGroundPosition);
}

Vec3 KQPfStaffOccupyFacilityBase::GetStaffWorkingDirection() const {
    return _posStaffWorking ? _posStaffWorking->Forward() : Vec3{0};
}

bool KQPfStaffOccupyFacilityBase::IsOnWorkingSide(Vec3 point) const {
    const Vec3 facing = Flat(GetStaffWorkingDirection());
    // Without a working point there is no direction to judge by, and every point passes.
    if (facing == Vec3{0})
        return true;
    // The far side begins where the facility ends: one who stands beside it, level with its
    // worktop, is still on the staff's side.
    const Vec3 origin = GetNode().Position();
    // The limit is the farthest reach of the solid colliders along the facing, and never less than
    // the facility's origin. Facing +z from an origin at 0, with a collider from z -0.4 to 0.6,
    // the limit is 0.6: a point at 0.5 is on the working side, one at 0.6 is not.
    float back = 0;
    for (const Collider* collider : GetNode().GetAllInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->IsActiveAndEnabled())
            continue;
        const Bounds bounds = collider->WorldBounds();
        for (int corner = 0; corner < 4; ++corner) {
            // Height plays no part, so four corners are enough: bit 1 picks the x side and bit 2
            // the z side.
            const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, 0,
                          corner & 2 ? bounds.max.z : bounds.min.z};
            back = std::max(back, glm::dot(Flat(at - origin), facing));
        }
    }
    return glm::dot(Flat(point - origin), facing) < back;
}

Vec3 KQPfStaffOccupyFacilityBase::GetStaffReadyDirection() const {
    return _posStaffReady ? _posStaffReady->Forward() : Vec3{0};
}

Vec3 KQPfStaffOccupyFacilityBase::_GetStaffPosition(const Node* pointStaff,
                                                    bool findGroundPosition) {
    if (!pointStaff)
        return Vec3{0};
    const Vec3 position = pointStaff->Position();
    if (!findGroundPosition)
        return position;
    // The ray starts a little above the point, so that one level with the ground or just under it
    // still finds it. Only the height is taken over: a point at 0.05 over ground at 0 comes down
    // to 0. Without a hit on the ground the point's own position is returned.
    for (const RaycastHit& hit :
         Physics::RaycastAll({position + axis::kUp * kGroundProbeLift, -axis::kUp})) {
        if (!hit.collider->IsTrigger() && hit.collider->GetNode().Tag() == TagName::TagGround)
            return {position.x, hit.point.y, position.z};
    }
    return position;
}
