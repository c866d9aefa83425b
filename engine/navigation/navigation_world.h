#pragma once

#include "engine/navigation/nav_mesh_components.h"
#include "engine/navigation/placed_nav_mesh.h"
#include "engine/navigation/route.h"

/// What stands behind the Navigation functions and the components. Changes are only noted, and
/// caught up with by the next question.
class NavigationWorld {
public:
    /// With a carrier, that node's pose holds in place of the given one.
    NavMeshHandle AddMesh(const NavMeshData& data, Vec3 position, Quat rotation, Node* carrier);
    void RemoveMesh(NavMeshHandle handle);
    void RemoveAllMeshes();
    void Add(NavMeshLink& link);
    void Remove(NavMeshLink& link);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    void NoteChange() { _isStale = true; }

    /// Differs whenever routes that were found before no longer hold.
    uint32_t Version();
    std::optional<NavPlace> Nearest(Vec3 point, float radius);
    /// Empty when either point is out of reach of every mesh.
    Route FindRoute(Vec3 from, Vec3 to);

private:
    struct Entry {
        std::unique_ptr<PlacedNavMesh> mesh;
        Vec3 position;
        Quat rotation;
        Ref<Node> carrier;
    };

    void _Sync();
    bool _UpdateMesh(const Entry& entry) const;
    std::vector<NavCrossing> _FindCrossings();

    std::vector<Entry> _meshes;
    std::vector<NavMeshLink*> _links;
    std::vector<NavMeshObstacle*> _obstacles;
    std::vector<NavCrossing> _crossings;
    uint32_t _version = 1;
    bool _isStale = false;
};
