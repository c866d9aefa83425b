#pragma once

#include "game/kitchen/interactable.h"

class FreeLookCamera;
class KQPfCharacterPlayer;
class KQPfNPCStaffBase;

/// A place where at most one player and one member of staff work: a counter, a serve table, a
/// machine, a trash can.
class KQPfStaffOccupyFacilityBase : public KQPfInventoryItemBase {
public:
    // Set by the template. Staff face along a point's forward.
    Ref<Node> _posStaffWorking;
    Ref<Node> _posStaffVisiting;  ///< Where they stop to bring something.
    Ref<Node> _posStaffReady;     ///< Where they wait for work.
    /// Where the player stands once they leave, facing along its forward; without it they step
    /// back from the working point.
    Ref<Node> _posPlayerLeaving;
    Ref<FreeLookCamera> _cmFreeLookForPlayer;

    /// Forgets whoever works here, without telling anybody.
    void Cleanup() override;

    virtual bool IsOccupiedByPlayer() const { return _occupiedPlayer; }
    virtual bool IsOccupiedByStaff() const { return _occupiedStaff; }
    virtual bool IsOccupied() const { return _occupiedPlayer || _occupiedStaff; }
    virtual bool IsServiceAvailableForCustomer() const { return IsOccupied(); }
    virtual KQPfNPCStaffBase* GetOccupyingStaff() const { return _occupiedStaff; }
    /// A claim by somebody who is on the way; it ends when anybody leaves.
    virtual void SetOccupyingReserve(bool isReserved) { _isReservedOccupying = isReserved; }
    virtual bool IsOccupyingReserved() const { return _isReservedOccupying; }
    /// Opened, unclaimed and free.
    virtual bool CanStaffOccupy() const;

    /// These check nothing, and replace an earlier occupant of the same side; false only for null.
    virtual bool Occupy(KQPfCharacterPlayer* player);
    virtual bool Occupy(KQPfNPCStaffBase* staff);
    /// False for anybody but the one who works here.
    virtual bool Unoccupy(KQPfCharacterPlayer* player);
    virtual bool Unoccupy(KQPfNPCStaffBase* staff);
    virtual void UnoccupyCurrentStaff(bool yieldToPlayer);

    /// The working point, or else the facility itself.
    virtual Node& GetStaffWorkingPoint() const;
    /// The visiting point, or else the working one.
    virtual Node& GetStaffVisitingPoint() const;
    virtual Node* GetStaffReadyPoint() const { return _posStaffReady; }
    /// All four are zero without the point. With `findGroundPosition` the height is the ground's.
    virtual Vec3 GetStaffWorkingPosition(bool findGroundPosition) const;
    virtual Vec3 GetStaffReadyPosition(bool findGroundPosition) const;
    /// On the ground; zero without the point.
    Vec3 GetPlayerLeavingPosition() const { return _GetStaffPosition(_posPlayerLeaving, true); }
    Vec3 GetStaffWorkingDirection() const;
    /// Whether a point lies on the side where its staff stand, short of its back: nobody works at
    /// a counter or a window from the customers' side, though they can see it from there.
    /// True without a working point.
    bool IsOnWorkingSide(Vec3 point) const;
    Vec3 GetStaffReadyDirection() const;
    FreeLookCamera* GetVirtualCameraForPlayer() const { return _cmFreeLookForPlayer; }

protected:
    // These run before the newcomer is recorded, and before the leaver is forgotten.
    virtual void _OnOccupyingByPlayer(KQPfCharacterPlayer&) {}
    virtual void _OnOccupyingByStaff(KQPfNPCStaffBase&) {}
    virtual void _OnUnoccupyingByPlayer(KQPfCharacterPlayer&) {}
    /// Runs twice for one who yields to the player.
    virtual void _OnUnoccupyingByStaff(KQPfNPCStaffBase&) {}

    Ref<KQPfCharacterPlayer> _occupiedPlayer;
    Lease<KQPfNPCStaffBase> _occupiedStaff;

private:
    static Vec3 _GetStaffPosition(const Node* pointStaff, bool findGroundPosition);

    bool _isReservedOccupying = false;
};
