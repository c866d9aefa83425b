/*
 * Decides which furniture an area accepts and where on it a piece stands, and sets up the hidden
 * footprint and the trigger collider that placing works with.
 */
#include "game/store/city/install_areas.h"

#include "engine/core/containers.h"
#include "engine/physics/collider.h"

bool KQPfFurnitureInstallableArea::CanInteractableTypeBeInstalled(KQType type) const {
    const KQInteractableKind kind = InteractableKindOf(type);
    // Either list is enough. The checks against None keep an unset entry in the template from
    // matching an unset type or kind.
    return (type != KQType::None && Contains(_accetableTypes, type)) ||
           (kind != KQInteractableKind::None && Contains(_acceptableKinds, kind));
}

void KQPfFurnitureInstallableArea::SetInstallableSpot(Vec3 position, Space space) {
    // Kept in local space whichever space it came in, since GetInstallablePointInWorld transforms
    // it back on each call.
    _installableSpotInLocal =
        space == Space::World ? WorldPositionToLocalPosition(position) : position;
}

Quat KQPfFurnitureInstallableArea::GetInstallableRotationWith(KQRotationType rotationType) const {
    return RotationOf(GetNode().Rotation(), rotationType);
}

void KQPfInstallArea::OnCreate() {
    if (Wired(_areaEdges))
        ShowObject(false, false);
}

void KQPfUnInstallableArea::OnCreate() {
    auto* collider = GetNode().Get<Collider>();
    if (Wired(collider))
        collider->SetTrigger(true);
}
