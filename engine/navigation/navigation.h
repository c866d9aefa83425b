#pragma once

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_data.h"

#include <optional>
#include <string_view>

class PlacedNavMesh;

/// Names a data set in the world; it is null by default, and once the set has been removed.
using NavMeshHandle = Ref<PlacedNavMesh>;

/// The walkable world: any number of data sets, joined by links, less the obstacles. Every answer
/// takes in what was added, moved or switched a moment before.
namespace Navigation {

/// How far off the mesh the start or the end of a path may lie.
inline constexpr float kPathReach = 3;

struct AgentType {
    int id;
    std::string_view name;
};
/// All meshes are baked for people.
inline constexpr AgentType kAgentTypes[] = {{0, "Humanoid"}};

/// It stays, across scene loads too, until it is removed. No data gives a null handle.
NavMeshHandle AddData(const NavMeshData& data, Vec3 position = {}, Quat rotation = {});
/// Harmless for a null handle.
void RemoveData(NavMeshHandle handle);
void RemoveAllData();

/// The nearest walkable point, if there is one within the radius.
std::optional<Vec3> SamplePosition(Vec3 point, float radius);
/// The corners of the way, with its start and its end. Where `to` cannot be reached it ends as near
/// as one can get; it is empty when either point is farther than kPathReach from any mesh.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace Navigation
