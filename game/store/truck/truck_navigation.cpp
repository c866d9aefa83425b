/*
 * Puts the floor mesh for a truck's level in place, then ties the ends of its link to the mesh.
 * The second part is a routine that tries again from frame to frame, since the ends may not be on
 * a mesh at once. It starts after the new data has been added, because it looks for the ends on
 * the mesh.
 */
#include "game/store/truck/truck_navigation.h"

#include "engine/core/containers.h"
#include "engine/navigation/nav_mesh_components.h"

namespace {
constexpr float kLinkReach = 0.2f;
constexpr float kLinkPatience = 3;
}  // namespace

void KQPfFoodTruckNavMeshController::UpgradeToLevel(int level) {
    if (!Wired(_navMeshDataInfo) || level == _currentLevel)
        return;
    // With three entries, level 5 becomes 3 and uses entry 2, and level 0 becomes 1 and uses entry
    // 0.
    _currentLevel = Clamp(level, 1, CountOf(_navMeshDataInfo));
    const _KQNavMeshInfo& info = _navMeshDataInfo[_currentLevel - 1];
    auto* surface = GetNode().Get<NavMeshSurface>();
    auto* link = GetNode().Get<NavMeshLink>();
    if (!Wired(surface) || !Wired(info.NavMeshDataByLevel) || !Wired(info.NavMeshLinkStart) ||
        !Wired(info.NavMeshLinkEnd))
        return;

    surface->_data = info.NavMeshDataByLevel;
    surface->AddData();
    // A truck without a link to the ground still gets its floor.
    if (!link)
        return;
    // The previous level's search could still succeed, and would put the link back at its door.
    _anchoring.Stop();
    _anchoring =
        StartRoutine(_CoroutineAnchorLink(link, info.NavMeshLinkStart, info.NavMeshLinkEnd));
}

Routine KQPfFoodTruckNavMeshController::_CoroutineAnchorLink(Ref<NavMeshLink> link, Ref<Node> start,
                                                             Ref<Node> end) {
    co_await NextFrame();
    const double since = Time::Now();
    while (true) {
        const auto from = Navigation::SamplePosition(start->Position(), kLinkReach);
        const auto to = Navigation::SamplePosition(end->Position(), kLinkReach);
        if (from && to) {
            // The samples are in world space and are converted to the space of this node. Both
            // ends are set together, so a link is never left half moved.
            link->SetStartPoint(GetNode().InverseTransformPoint(*from));
            link->SetEndPoint(GetNode().InverseTransformPoint(*to));
            co_return;
        }
        // The time is checked after sampling, so a long frame still gets its try before the
        // routine gives up.
        if (Time::Now() - since > kLinkPatience)
            co_return;
        co_await NextFrame();
    }
}

Vec3 KQPfFoodTruckNavMeshController::_SnapToNavMesh(Vec3 p, float maxDist) {
    return Navigation::SamplePosition(p, maxDist).value_or(p);
}

int KQPfFoodTruckNavMeshController::_GetAgentTypeIdByName(std::string_view name) {
    for (const Navigation::AgentType& type : Navigation::kAgentTypes)
        if (type.name == name)
            return type.id;
    return -1;
}
