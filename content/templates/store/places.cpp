/*
 * Turns the spots and boxes of plans into scene nodes, colliders and navigation sources for the
 * city and truck templates. The point helpers build on one another: AddReadyPointInfo uses
 * AddPoints, which uses AddPoint.
 */
#include "content/templates/store/places.h"

#include "engine/physics/collider.h"
#include "game/core/tag_name.h"
#include "game/store/points/staff_ready_points.h"

using truck_plan::Spot;

Node& AddPoint(Node& parent, std::string name, const Spot& spot) {
    return parent.AddChild(std::move(name), spot.GetPose());
}

std::vector<Ref<Node>> AddPoints(Node& parent, std::string name, std::span<const Spot> spots) {
    Node& group = parent.AddChild(std::move(name));
    std::vector<Ref<Node>> points;
    // The name is made before the point is appended, so numbering starts at Point0. The list keeps
    // the order of the spots, and no spots leave an empty group.
    for (const Spot& spot : spots)
        points.emplace_back(AddPoint(group, fmt::format("Point{}", points.size()), spot));
    return points;
}

KQStaffReadyPointInfo& AddReadyPointInfo(Node& parent, std::string name,
                                         std::span<const Spot> spots) {
    Node& node = parent.AddChild(std::move(name));
    auto& info = node.Add<KQStaffReadyPointInfo>();
    info._internalPoints = AddPoints(node, "Points", spots);
    return info;
}

Node& AddColliders(Node& parent, std::string name, std::span<const Bounds> boxes, int layer) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLayer(layer);
    if (TagName::IsLayerObstacle(layer))
        node.SetTag(TagName::TagWall);
    for (const Bounds& box : boxes)
        node.Add<BoxCollider>(box.Size(), box.Center());
    return node;
}

void AddFloor(NavMeshSource& source, const Bounds& slab) {
    // Only the top counts: a slab from y -0.1 to 0 gives a floor at y 0.
    source.AddFloor({slab.Center().x, slab.max.y, slab.Center().z}, {slab.Size().x, slab.Size().z});
}

void AddBlock(NavMeshSource& source, const Bounds& box) {
    source.AddBlock(box.Center(), box.Size());
}
