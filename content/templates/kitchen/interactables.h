#pragma once

#include "content/models/store/truck_plan.h"
#include "engine/camera/virtual_camera.h"
#include "game/core/tag_name.h"
#include "game/kitchen/facility.h"

struct InteractableSettings {
    KQType type = KQType::None;
    Bounds box;                ///< The collider, in the node's space.
    bool interactable = true;  ///< Whether the collider starts switched on.
    bool solid = false;        ///< Whether bodies bump into it; rays hit it either way.
    bool outlined = false;     ///< With all that is under its node at creation.
    int layer = TagName::LayerInteractable;
    std::string hint;  ///< The term that shows while it is aimed at.
};

/// Gives an object its type, and its node a box collider, a rigid body and the layer.
void MakeInteractable(KQPfInteractableObjectBase& object, const InteractableSettings& settings);

template <class T>
T& AddInteractable(Node& node, const InteractableSettings& settings) {
    T& object = node.Add<T>();
    MakeInteractable(object, settings);
    return object;
}

/// The box of a footprint, from the floor up to `height`.
Bounds BoxOf(const truck_plan::Footprint& footprint, float height);

/// Gives a facility the working, visiting and ready points of its footprint.
void AddStaffPoints(KQPfStaffOccupyFacilityBase& facility, const truck_plan::Footprint& footprint);

/// Gives a facility the rig through which the player works at it. Both points are in its space.
FreeLookCamera& AddFacilityCamera(KQPfStaffOccupyFacilityBase& facility, Vec3 eye, Vec3 target,
                                  const Lens& lens = {});
