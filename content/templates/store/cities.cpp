/*
 * Builds a pooled template for each of three city types: a root with a KQPfCity and the nodes it
 * refers to. BuildCity works in order through the town with its colliders and navigation, the
 * branch sections, the points for people and trucks, and the trash cans. The helpers hang nodes
 * under the parent they are given, and the city's fields keep the references. Models, obstacles
 * and light come from the city's Branch and positions from its Plan, both looked up by the city
 * type.
 */
#include "content/models/palette.h"
#include "content/models/store/branches.h"
#include "content/templates/front/facilities.h"
#include "content/templates/pooled.h"
#include "content/templates/store/places.h"
#include "engine/mesh/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/add_model.h"
#include "game/core/pool_ids.h"
#include "game/core/tag_name.h"
#include "game/people/spawn_points.h"
#include "game/store/city/city.h"
#include "game/store/city/install_areas.h"
#include "game/store/points/random_points.h"
#include "game/store/points/staff_ready_points.h"

#include <map>

namespace {

using namespace branch_plan;

// Bakes a city's ground on the first request and returns the cached data afterwards: an entry that
// operator[] has just made is still empty and so triggers the bake. Entries of a std::map stay in
// place, so a returned reference survives the baking of another city.
const NavMeshData& GroundNavigation(KQCityType city) {
    static std::map<KQCityType, NavMeshData> baked;
    NavMeshData& data = baked[city];
    if (!data) {
        NavMeshSource source;
        for (const Bounds& slab : WalkableGround())
            AddFloor(source, slab);
        for (const Bounds& obstacle : models::BranchOf(city).obstacles)
            AddBlock(source, obstacle);
        data = NavMeshData(std::move(source));
    }
    return data;
}

void AddTown(KQPfCity& city) {
    Node& root = city.GetNode();
    const models::Branch& branch = models::BranchOf(city._cityType);
    // Index 0 is the first entry of LightMapTextures, filled below with the branch's ground light.
    SetLightMapIndex(PieceOf(AddScenery(root, "Town", branch.model), "Ground"), 0);
    models::AddTraffic(root.AddChild("Traffic"), branch.traffic);
    city._lightMapConfig.LightMapTextures = {
        {.TextureDirection = branch.groundLight, .TextureColor = branch.groundLight}};
    city._navmeshData = GroundNavigation(city._cityType);

    // AddColliders sets a tag on obstacle layers only, so the ground gets its own here.
    AddColliders(root, "Ground", WalkableGround(), TagName::LayerDefault)
        .SetTag(TagName::TagGround);
    AddColliders(root, "Obstacles", branch.obstacles, TagName::LayerObstacle);
    // The fences are not part of GroundNavigation: they hold back bodies but cut nothing out of
    // the navigation mesh, and rays pass them by default.
    AddColliders(root, "Fences", PlayerFences(), Physics::kIgnoreRaycastLayer);
}

/// A carpet with a dashed edge, just above the paving; blue, so that green and red show on it.
Model TableFloorGuide(Vec2 size) {
    constexpr float kDash = 0.45f;
    constexpr float kDashWidth = 0.16f;
    const auto patch = [](Vec2 extent, float height, Color color) {
        const Vec2 half = extent / 2.0f;
        return shapes::Patch({-half, {-half.x, half.y}, half, {half.x, -half.y}}, color)
            .At(0, height, 0);
    };
    const auto dashes = [&](float length) {
        // Dashes stand about 0.72 apart, then are spread so that the row exactly fills the length:
        // 7.2 gives 10 dashes, 0.75 apart. The step divides by count - 1, so a side has to be long
        // enough for two dashes, at least about 1.1.
        const int count = RoundToInt(length / (kDash * 1.6f));
        return patch({kDash, kDashWidth}, 0.03f, palette::kWhite)
            .Row(count, {(length - kDash) / float(count - 1), 0, 0});
    };
    // Strong enough to tell from the grey of the paving under it, from across the square.
    Shape guide = patch(size, 0.02f, Color::Hex(0x2f8cff, 0.62f));
    // Moved in by half a dash's width, so that the outer edge of the dashes meets the edge of the
    // carpet.
    guide += dashes(size.x).At(0, 0, (size.y - kDashWidth) / 2).PairZ();
    guide += dashes(size.y).TurnedY(90).At((size.x - kDashWidth) / 2, 0, 0).PairX();
    return Model(guide, {.surface = Surface::Veil});
}

void AddTableFloor(Node& parent, const Rect& floor) {
    // A hair above the ground, so that a ray from above meets the area first.
    constexpr float kTop = 0.004f;
    constexpr float kThickness = 0.04f;
    Node& node = parent.AddChild("TableFloor", {{floor.Center().x, 0, floor.Center().y}});
    node.SetLayer(TagName::LayerFurnitureInstallable);
    // The centre lies at 0.004 - 0.02 = -0.016, so the box reaches from -0.036 up to 0.004. As a
    // trigger it blocks no body.
    node.Add<BoxCollider>(Vec3{floor.size.x, kThickness, floor.size.y},
                          Vec3{0, kTop - kThickness / 2, 0})
        .SetTrigger(true);
    auto& area = node.Add<KQPfFurnitureInstallableArea>();
    area._acceptableKinds = {KQInteractableKind::InventoryTable};
    area._rootGuide = AddModel(node, "Guide", TableFloorGuide(floor.size)).GetNode();
}

// The section's node stands at the plan's centre, and Places undoes that offset: with the centre
// at x 4, a spot planned at x 5 ends up at 4 - 4 + 5 = 5.
KQPfBranchSection& AddSection(Node& parent, const Section& plan) {
    Node& node = parent.AddChild(fmt::format("Section{}", parent.ChildCount() + 1), {plan.centre});
    // The plan's spots are in the branch's space.
    Node& places = node.AddChild("Places", {-plan.centre});
    auto& section = node.Add<KQPfBranchSection>();
    section._customerInitialEntrancePoints = AddReadyPointInfo(places, "Entrances", plan.entrances);
    section._staffReadyPointInfo = AddReadyPointInfo(places, "StaffReady", plan.staffReady);
    section._customerMenuWaitingPoints = places.Add<KQRandomPoints>();
    section._customerMenuWaitingPoints->_randomPoints =
        AddPoints(places, "MenuWaiting", plan.menuWaiting);
    section._customerMenuWaitingMaxCount = CountOf(plan.menuWaiting);
    section._rootInstallArea = places.AddChild("InstallAreas");
    // InstallAreas hangs under Places, so the floor's rectangle is read in the branch's space too.
    AddTableFloor(*section._rootInstallArea, plan.tableFloor);
    return section;
}

KQNPCSpawnPoints& AddRoutes(Node& parent) {
    Node& node = parent.AddChild("Routes");
    auto& routes = node.Add<KQNPCSpawnPoints>();
    // Both ends of a route go into one entry. The nodes of different routes share their names, so
    // the list is what keeps the pairs together.
    for (const Route& route : Routes()) {
        routes._spawnPoints.push_back(
            {AddPoint(node, "Spawn", route.spawn), AddPoint(node, "Exit", route.exit)});
    }
    return routes;
}

// Puts the KQStaffReadyPoints on the same node as its one initial point info. Without spots, as
// for BusserReady and Entrances, that info starts with an empty list of points.
KQStaffReadyPoints& AddReadyPoints(Node& parent, std::string name,
                                   std::span<const Spot> spots = {}) {
    KQStaffReadyPointInfo& info = AddReadyPointInfo(parent, std::move(name), spots);
    auto& points = info.GetNode().Add<KQStaffReadyPoints>();
    points._initialReadyPointInfo = {info};
    return points;
}

void AddPeoplesPoints(KQPfCity& city, Node& points, const Plan& plan) {
    city._startPosition = AddPoint(points, "PlayerStart", plan.playerStart);
    city._startRotationAngle = plan.playerStart.yaw;
    city._staffSpawnGlobalPosition = AddPoint(points, "StaffSpawn", plan.staffSpawn);
    city._staffReadyPoints = AddReadyPoints(points, "BusserReady");
    city._customerSpawnPoints = AddRoutes(points);
    city._customerInitialEntrancePoints = AddReadyPoints(points, "Entrances");

    city._posADPRStaffSpawnPoint = AddPoint(points, "PromoterSpawn", plan.promoter.spawn);
    city._posADPRStaffReadyPoint = AddReadyPoints(points, "PromoterReady", plan.promoter.ready);
    city._waypointPRStaffWorking = AddPoints(points, "PromoterRound", plan.promoterRound);
    city._posADInvestorSpawnPoint = AddPoint(points, "InvestorSpawn", plan.investor.spawn);
    city._posADInvestorReadyPoint = AddReadyPoints(points, "InvestorReady", plan.investor.ready);
}

void BuildCity(Node& root, KQCityType type) {
    auto& city = root.Add<KQPfCity>();
    // Has to come before AddTown, which reads the type from the city to choose the branch and its
    // navigation.
    city._cityType = type;
    AddTown(city);
    const Plan& plan = PlanOf(type);

    Node& sections = root.AddChild("Sections");
    for (const Section& section : plan.sections)
        city._sections.emplace_back(AddSection(sections, section));

    Node& points = root.AddChild("Points");
    city._foodTruckPoints = AddPoints(points, "Sites", plan.sites);
    city._deliveryPoint = AddPoint(points, "Delivery", plan.delivery);
    city._deliveryPointHalfSize = plan.deliveryHalfSize;
    city._posADContainerBoxSpawnPoint = AddPoint(points, "AdvertisedBox", plan.advertisedBox);
    AddPeoplesPoints(city, points, plan);

    Node& cans = root.AddChild("TrashCans");
    for (const Spot& spot : plan.trashCans) {
        KQPfTrashCan& can = AddTrashCan(cans, spot.GetPose());
        city._outdoorTrashCans.emplace_back(can);
        // The can is already in the list, so the IDs run from 1 in the plan's order.
        can.SetID(city._outdoorTrashCans.size());
    }
}

const ContentModule kCities([](Resources& resources) {
    // The type is captured by value, so each builder keeps its own after the loop has ended.
    for (const KQCityType type : {KQCityType::City1, KQCityType::City2, KQCityType::City3})
        AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildCity(root, type); });
});

}  // namespace
