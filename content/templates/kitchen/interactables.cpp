/*
 * Turns plain nodes into things that can be tapped, and gives facilities their staff places and
 * their camera. The helpers fill fields of a component that already exists and add what it needs
 * to the same node or below it.
 */
#include "content/templates/kitchen/interactables.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/effects/outline.h"

// Call it once for a node, as each call adds another collider and body. A box that isn't solid
// becomes a trigger, which reports contact but blocks nothing, and the kinematic body is moved by
// code and not by forces.
void MakeInteractable(KQPfInteractableObjectBase& object, const InteractableSettings& settings) {
    Node& node = object.GetNode();
    node.SetLayer(settings.layer);
    node.Add<BoxCollider>(settings.box.Size(), settings.box.Center()).SetTrigger(!settings.solid);
    node.Add<Rigidbody>().SetKinematic(true);
    if (settings.outlined)
        node.Add<KQOutlineMesh>();
    object._interactableType = settings.type;
    object._setInteractableAtAwake = settings.interactable;
    object._keyWhatToDo = settings.hint;
}

Bounds BoxOf(const truck_plan::Footprint& footprint, float height) {
    // Half the height as the centre makes the box stand on the floor: at 1.2 m it is centred at
    // 0.6 and reaches from 0 to 1.2.
    return Bounds::FromCenter({0, height / 2, 0}, {footprint.size.x, height, footprint.size.z});
}

void AddStaffPoints(KQPfStaffOccupyFacilityBase& facility, const truck_plan::Footprint& footprint) {
    Node& root = facility.GetNode();
    facility._posStaffWorking = root.AddChild("StaffWorking", footprint.Working().GetPose());
    facility._posStaffVisiting = root.AddChild("StaffVisiting", footprint.Visiting().GetPose());
    facility._posStaffReady = root.AddChild("StaffReady", footprint.Ready().GetPose());
}

FreeLookCamera& AddFacilityCamera(KQPfStaffOccupyFacilityBase& facility, Vec3 eye, Vec3 target,
                                  const Lens& lens) {
    Node& root = facility.GetNode();
    auto& rig = root.AddChild("PlayerCamera").Add<FreeLookCamera>();
    // The target node faces away from the eye. The direction is taken from the line between them,
    // so the eye must not be straight above the target.
    rig.follow = rig.lookAt =
        root.AddChild("PlayerCameraTarget", {target, Yaw(YawOf(target - eye))});
    // An eye at (0, 1.8, -1) and a target at (0, 1, 0.5) give a height of 0.8 and a radius of 1.5.
    // With all three orbits equal, tilting the rig changes neither.
    rig.middleOrbit = {.height = eye.y - target.y, .radius = Length(Flat(eye - target))};
    rig.topOrbit = rig.bottomOrbit = rig.middleOrbit;
    rig.lens = lens;
    facility._cmFreeLookForPlayer = rig;
    return rig;
}
