#pragma once

#include "engine/navigation/nav_mesh_data.h"
#include "engine/scene/component.h"

class NavMeshLink;
class NavMeshSurface;

/// Swaps the walkable floor inside a truck as it grows, and ties it to the ground outside. Its node
/// carries a NavMeshSurface and a NavMeshLink.
class KQPfFoodTruckNavMeshController : public Component {
public:
    struct _KQNavMeshInfo {
        NavMeshData NavMeshDataByLevel;
        Ref<Node> NavMeshLinkStart;
        Ref<Node> NavMeshLinkEnd;
    };

    // Set by the template.
    std::vector<_KQNavMeshInfo> _navMeshDataInfo;  ///< Entry i is for level i + 1.

    /// A level without an entry counts as the nearest that has one. The link follows once both of
    /// its ends are on a mesh; if that takes over three seconds, it stays where it was.
    void UpgradeToLevel(int level);

    /// The nearest walkable point within `maxDist`, or else `p`.
    static Vec3 _SnapToNavMesh(Vec3 p, float maxDist);
    /// -1 for an unknown name.
    static int _GetAgentTypeIdByName(std::string_view name);

private:
    Routine _CoroutineAnchorLink(Ref<NavMeshLink> link, Ref<Node> start, Ref<Node> end);

    int _currentLevel = -1;
    RoutineHandle _anchoring;
};
