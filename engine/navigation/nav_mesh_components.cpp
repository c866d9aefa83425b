/*
 * Ties surfaces, links and obstacles to the engine's NavigationWorld: enabling registers them,
 * disabling takes them out, and a move only marks the world as out of date.
 */
#include "engine/navigation/nav_mesh_components.h"

#include "engine/core/services.h"
#include "engine/navigation/navigation_world.h"

namespace {
NavigationWorld& World() { return PerEngine<NavigationWorld>(); }
}  // namespace

void NavMeshSurface::AddData() {
    // Comes before the check, so that a second call never leaves two copies in the world.
    RemoveData();
    if (IsActiveAndEnabled())
        _handle = World().AddMesh(_data, {}, {}, &GetNode());
}

void NavMeshSurface::RemoveData() { World().RemoveMesh(_handle); }

void NavMeshSurface::OnMoved() {
    // The handle is null while nothing is added, and a move then concerns nobody.
    if (_handle)
        World().NoteChange();
}

void NavMeshLink::SetStartPoint(Vec3 local) {
    _start = local;
    OnMoved();
}

void NavMeshLink::SetEndPoint(Vec3 local) {
    _end = local;
    OnMoved();
}

void NavMeshLink::OnEnable() { World().Add(*this); }

void NavMeshLink::OnDisable() { World().Remove(*this); }

void NavMeshLink::OnMoved() {
    if (IsActiveAndEnabled())
        World().NoteChange();
}

void NavMeshObstacle::OnEnable() { World().Add(*this); }

void NavMeshObstacle::OnDisable() { World().Remove(*this); }

void NavMeshObstacle::OnMoved() {
    if (IsActiveAndEnabled())
        World().NoteChange();
}
