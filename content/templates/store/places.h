#pragma once

#include "content/models/store/truck_plan.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/scene/node.h"

class KQStaffReadyPointInfo;

// Turns the spots and boxes of a plan into nodes, colliders and navigation data.

Node& AddPoint(Node& parent, std::string name, const truck_plan::Spot& spot);
/// Children of a new child named `name`.
std::vector<Ref<Node>> AddPoints(Node& parent, std::string name,
                                 std::span<const truck_plan::Spot> spots);
KQStaffReadyPointInfo& AddReadyPointInfo(Node& parent, std::string name,
                                         std::span<const truck_plan::Spot> spots);

/// Solid boxes on a new child named `name`. On the obstacle layer they count as walls.
Node& AddColliders(Node& parent, std::string name, std::span<const Bounds> boxes, int layer);

/// The top of the slab.
void AddFloor(NavMeshSource& source, const Bounds& slab);
void AddBlock(NavMeshSource& source, const Bounds& box);
