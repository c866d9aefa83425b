/*
 * Holds the placed meshes, links and obstacles, and answers questions about them. Changes only set
 * a flag; Version and Nearest go through _Sync, which first updates the meshes and then looks up
 * the links' ends on them. FindRoute is brought up to date by its calls to Nearest.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/core/containers.h"

namespace {
constexpr float kLinkReach = 0.5f;
}

NavMeshHandle NavigationWorld::AddMesh(const NavMeshData& data, Vec3 position, Quat rotation,
                                       Node* carrier) {
    if (!data)
        return nullptr;
    NoteChange();
    _meshes.push_back({std::make_unique<PlacedNavMesh>(data), position, rotation, carrier});
    return _meshes.back().mesh.get();
}

void NavigationWorld::RemoveMesh(NavMeshHandle handle) {
    const PlacedNavMesh* mesh = handle;
    if (!mesh)
        return;
    std::erase_if(_meshes, [mesh](const Entry& entry) { return entry.mesh.get() == mesh; });
    // _Sync visits only meshes that are still here and would not notice the loss, so the version
    // is raised at once.
    ++_version;
    NoteChange();
}

void NavigationWorld::RemoveAllMeshes() {
    while (!_meshes.empty())
        RemoveMesh(_meshes.back().mesh.get());
}

void NavigationWorld::Add(NavMeshLink& link) {
    _links.push_back(&link);
    NoteChange();
}

void NavigationWorld::Remove(NavMeshLink& link) {
    RemoveFirst(_links, &link);
    NoteChange();
}

void NavigationWorld::Add(NavMeshObstacle& obstacle) {
    _obstacles.push_back(&obstacle);
    NoteChange();
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle) {
    RemoveFirst(_obstacles, &obstacle);
    NoteChange();
}

uint32_t NavigationWorld::Version() {
    _Sync();
    return _version;
}

std::optional<NavPlace> NavigationWorld::Nearest(Vec3 point, float radius) {
    _Sync();
    std::optional<NavPlace> nearest;
    for (const Entry& entry : _meshes) {
        if (const auto found = entry.mesh->Nearest(point, radius)) {
            nearest = {entry.mesh.get(), *found};
            // Each later mesh has to be at least as near: after a find at 1.2, the next is
            // searched within 1.2.
            radius = Distance(point, *found);
        }
    }
    return nearest;
}

Route NavigationWorld::FindRoute(Vec3 from, Vec3 to) {
    const auto start = Nearest(from, Navigation::kPathReach);
    const auto goal = Nearest(to, Navigation::kPathReach);
    // Nearest has synced by now, so _crossings is current.
    return start && goal ? ::FindRoute(*start, *goal, _crossings) : Route{};
}

void NavigationWorld::_Sync() {
    // The flag is cleared before the work, because _FindCrossings calls Nearest, which calls _Sync
    // again; with the flag still set that would never end.
    if (!std::exchange(_isStale, false))
        return;
    bool changed = false;
    for (const Entry& entry : _meshes)
        changed = _UpdateMesh(entry) || changed;
    std::vector<NavCrossing> crossings = _FindCrossings();
    if (changed || crossings != _crossings)
        ++_version;
    _crossings = std::move(crossings);
}

bool NavigationWorld::_UpdateMesh(const Entry& entry) const {
    const Node* carrier = entry.carrier;
    std::vector<NavBlock> blocks;
    // An obstacle with _sparesOwnSurface is left out only for a mesh whose carrier is its own node
    // or an ancestor; other meshes are still cut by it.
    for (const NavMeshObstacle* obstacle : _obstacles)
        if (!(obstacle->_sparesOwnSurface && carrier && obstacle->GetNode().IsInside(*carrier)))
            blocks.push_back(obstacle->WorldBlock());
    return carrier ? entry.mesh->Update(carrier->Position(), carrier->Rotation(), blocks)
                   : entry.mesh->Update(entry.position, entry.rotation, blocks);
}

std::vector<NavCrossing> NavigationWorld::_FindCrossings() {
    std::vector<NavCrossing> crossings;
    for (const NavMeshLink* link : _links) {
        const auto start = Nearest(link->GetNode().TransformPoint(link->StartPoint()), kLinkReach);
        const auto end = Nearest(link->GetNode().TransformPoint(link->EndPoint()), kLinkReach);
        // A link counts only if both ends find a mesh, and not if they find the same place.
        if (!start || !end || *start == *end)
            continue;
        // One crossing for each direction, as the route search uses a crossing only from entry to
        // exit.
        crossings.push_back({*start, *end, link->_width});
        crossings.push_back({*end, *start, link->_width});
    }
    return crossings;
}
