#include "content/models/store/trucks.h"

#include "content/templates/front/facilities.h"
#include "content/templates/kitchen/equipment.h"
#include "content/templates/pooled.h"
#include "content/templates/store/places.h"
#include "engine/navigation/nav_mesh_components.h"
#include "engine/physics/physics.h"
#include "engine/render/add_model.h"
#include "engine/render/enclosure.h"
#include "engine/render/lighting.h"
#include "game/core/pool_ids.h"
#include "game/core/tag_name.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/kitchen/storage/storage_rack.h"
#include "game/store/doors/doors.h"
#include "game/store/doors/doorway.h"
#include "game/store/food_truck.h"
#include "game/store/light_maps.h"
#include "game/store/points/staff_ready_points.h"
#include "game/store/truck/truck_navigation.h"

namespace {

using namespace truck_plan;
using enum KQType;

struct Kitchen {
    KQFoodTruckType firstType;  ///< Whose paint the template wears until it is given a type.
    std::array<KQType, 2> mainStations;
    std::array<KQType, 2> sideStations;
    KQType mainRack;
    KQType sideRack;
};

constexpr Kitchen kKitchens[] = {
    {.firstType = KQFoodTruckType::FoodTruck_HotDog1,
     .mainStations = {HotDogMachine_HotDogMachine_1, HotDogMachine_HotDogMachine_2},
     .sideStations = {HotDogFryerMachine_Fryer_1, HotDogFryerMachine_Fryer_2},
     .mainRack = StorageRackMain_HotDog,
     .sideRack = StorageRackSide_HotDog},
    {.firstType = KQFoodTruckType::FoodTruck_Taco1,
     .mainStations = {TacoMachine_TacoMachine_1, TacoMachine_TacoMachine_2},
     .sideStations = {TacoSideMachine_SideStation_1, TacoSideMachine_SideStation_2},
     .mainRack = StorageRackMain_Taco,
     .sideRack = StorageRackSide_Taco},
    {.firstType = KQFoodTruckType::FoodTruck_Burger1,
     .mainStations = {BurgerMachine_BurgerMachine_1, BurgerMachine_BurgerMachine_2},
     .sideStations = {BurgerSideMachine_SideStation_1, BurgerSideMachine_SideStation_2},
     .mainRack = StorageRackMain_Burger,
     .sideRack = StorageRackSide_Burger},
};

/// The branch's ground comes first in the scene's list.
constexpr int kFloorLightMap = 1;
/// Each truck type has this many ids to itself, so that two trucks of one kind can share a branch.
constexpr int kIdsPerTruck = 20;
constexpr float kFlapDuration = 1.4f;

/// The aisle. It keeps clear of every facility's place, bought or not.
NavMeshData BakeKitchenFloor(int level) {
    NavMeshSource source{.cellSize = 0.05f, .agentRadius = 0.25f};
    AddFloor(source, FloorSlab(level));
    for (const Bounds& box : Colliders(level))
        if (box.min.y < kSill)
            AddBlock(source, box);
    for (const Place& place : PlacesAt(level))
        AddBlock(source, place.GetBounds());
    return NavMeshData(std::move(source));
}

const NavMeshData& KitchenFloor(int level) {
    static const std::array<NavMeshData, kLevelCount> floors{
        BakeKitchenFloor(1), BakeKitchenFloor(2), BakeKitchenFloor(3)};
    return floors[level - 1];
}

void AddFront(KQPfFoodTruckBase& truck, KQFoodTruckType paint) {
    MeshRenderer& front = AddModel(truck.GetNode(), "Front", models::TruckFront(paint));
    for (const std::string_view name : {"OrderFlap", "PickUpFlap"}) {
        auto& flap = PieceOf(front, name).Add<KQRotatingDoor>();
        flap._angleOpened = models::kFlapOpenAngles;
        flap._durationOpen = flap._durationClose = kFlapDuration;
        flap._curvePatternOpen = flap._curvePatternClose = Curve({{0, 0}, {1, 1}});
        truck._doorOrderWindow.emplace_back(flap);
    }
}

/// Metres between the truck's walls and the middle of anyone who walks round its rear corners, and
/// so of the line on the ground that leads the player along the customers' side to the doorway: a
/// body and a half of room beside the player's body, so that a player who follows the line with a
/// slight drift never meets the side. Along a line that hugged the side and turned close round the
/// open door's leaf, the player met the side at a slant by the rear corner, the eye a hand's width
/// from the menu board.
constexpr float kWayRoom = 0.8f;

/// What people outside walk round, in the truck's space: all of it that stands on the ground, and a
/// lane behind each open leaf of the door and along the customers' side up to the windows. Along
/// the windows the way keeps only to the ledge, so that customers still stand at them; outside the
/// doorway it keeps only to the truck, so that the crew coming and going there can step aside.
std::vector<Bounds> GroundBlocks(int level) {
    const float lane = kWayRoom - NavMeshSource{}.agentRadius;
    const Bounds hull = Exterior(level);
    const float rear = RearWall(level) - kWall - lane;
    const float windowsFrom = kServeTablePlace.GetBounds().min.z;
    return {hull,
            {{hull.min.x, 0, rear}, {kAisleMiddle - kDoorWidth / 2, hull.max.y, hull.min.z}},
            {{kAisleMiddle + kDoorWidth / 2, 0, rear},
             {kOuterHalfWidth + lane, hull.max.y, windowsFrom}}};
}

void AddLevel(KQPfFoodTruckBase& truck, KQFoodTruckType paint, int level) {
    Node& root = truck.GetNode().AddChild(fmt::format("Level{}", level));
    root.SetActive(level == 1);
    MeshRenderer& body = AddScenery(root, "Body", models::TruckBody(paint, level));
    // The price signs stand on the menu board instead.
    PieceOf(body, "MenuChalk").SetActive(false);
    for (const Renderer* floor : PieceOf(body, "Floor").GetAllInChildren<Renderer>()) {
        floor->GetNode().Add<KQLightMapSetter>()._lightMapData = {
            {.PresetIndex = level - 1, .LightMapIndex = kFloorLightMap}};
    }
    root.Add<RoomLight>().room = Room(level);
    auto& walls = root.Add<Enclosure>();
    // From the top of the floor, which is open underneath.
    walls.room = Room(level);
    walls.room.min.y = kFloor;
    walls.openings = Openings(level);
    AddColliders(root, "Walls", Colliders(level), TagName::LayerObstacle);
    AddColliders(root, "Ground", std::array{FloorSlab(level)}, TagName::LayerDefault)
        .SetTag(TagName::TagGround);
    for (const Bounds& block : GroundBlocks(level))
        root.Add<NavMeshObstacle>(block.Size(), block.Center())._sparesOwnSurface = true;

    truck._upgradeInfo.push_back(
        {.UpgradeLevel = level,
         .RootForUpgradeLevel = root,
         .ReadyPointInfo = AddReadyPointInfo(truck.GetNode(), fmt::format("CrewReady{}", level),
                                             CrewReadySpots(level))});
}

void AddNavigation(Node& root) {
    root.Add<NavMeshSurface>();
    auto& link = root.Add<NavMeshLink>();
    link.SetStartPoint(DoorInside(1).position);
    link.SetEndPoint(DoorOutside(1).position);
    auto& controller = root.Add<KQPfFoodTruckNavMeshController>();
    Node& doors = root.AddChild("DoorPoints");
    for (int level = 1; level <= kLevelCount; ++level) {
        controller._navMeshDataInfo.push_back(
            {.NavMeshDataByLevel = KitchenFloor(level),
             .NavMeshLinkStart = AddPoint(doors, fmt::format("Inside{}", level), DoorInside(level)),
             .NavMeshLinkEnd =
                 AddPoint(doors, fmt::format("Outside{}", level), DoorOutside(level))});
    }
}

void AddFacilities(KQPfFoodTruckBase& truck, const Kitchen& kitchen) {
    Node& builtIn = truck.GetNode().AddChild("Facilities");
    truck._parentDefaultFacilities = {builtIn};
    for (size_t i = 0; i < kitchen.mainStations.size(); ++i) {
        truck._cookingStations.emplace_back(
            AddStation(builtIn, kitchen.mainStations[i], kMainStationPlaces[i].GetPose()));
    }
    for (size_t i = 0; i < kitchen.sideStations.size(); ++i) {
        truck._cookingStations.emplace_back(
            AddStation(builtIn, kitchen.sideStations[i], kSideStationPlaces[i].GetPose()));
    }
    truck._counterFront = AddCounter(builtIn, truck._foodTruckKind, kCounterPlace.GetPose());
    truck._menuServeTableFront =
        AddServeTable(builtIn, truck._foodTruckKind, kServeTablePlace.GetPose());
    Node& leaving = AddPoint(builtIn, "PlayerLeaving", kWindowLeaving);
    truck._counterFront->_posPlayerLeaving = leaving;
    truck._menuServeTableFront->_posPlayerLeaving = leaving;
    truck._storageIngredients =
        AddIngredientStorage(builtIn, truck._foodTruckKind, kStoragePlace.GetPose());

    truck._menuTags = AddMenuBoard(truck.GetNode(), truck._foodTruckKind,
                                   GetAllMenuTypesFor(truck._foodTruckKind),
                                   models::TruckBody(kitchen.firstType, 1).PoseOf("MenuBoard"));

    // A rack among the built-in facilities would count as bought.
    Node& racks = truck.GetNode().AddChild("Racks");
    truck._storageRacks = {AddRack(racks, kitchen.mainRack, kMainRackPlace.GetPose()),
                           AddRack(racks, kitchen.sideRack, kSideRackPlace.GetPose())};
}

/// Swaps the meshes of a model that was added as `body` for those of its twin.
void Repaint(Node& body, const Model& twin) {
    for (const Model::Piece& piece : twin.Pieces()) {
        Node& node = &piece == &twin.Pieces().front() ? body : PieceOf(body, piece.name);
        if (auto* renderer = node.Get<MeshRenderer>())
            renderer->mesh = piece.mesh;
    }
}

void TakeOnType(KQPfFoodTruckBase& truck, KQFoodTruckType type) {
    Repaint(*truck.GetNode().Find("Front"), models::TruckFront(type));
    Repaint(*truck._foodTruckEnd, models::TruckRearEnd(type));
    for (const auto& level : truck._upgradeInfo) {
        Repaint(*level.RootForUpgradeLevel->Find("Body"),
                models::TruckBody(type, level.UpgradeLevel));
    }
    uint64_t id = uint64_t(ToInt(type)) * kIdsPerTruck;
    for (KQPfInventoryItemBase* facility : truck.GetAllDefaultInventories())
        facility->SetID(id++);
    for (KQPfStorageRack* rack : truck._storageRacks)
        rack->SetID(id++);
}

/// Metres beyond the player's body that it keeps from the open door's leaves, which stand out from
/// the rear wall beside the doorway: on the way to the doorway, the eye stays far enough off for a
/// leaf to leave most of the view to the way in. Walls keep no such room, or the player could not
/// reach the worktops through the windows; a room much wider held players up behind the truck.
constexpr float kLeafRoom = 0.3f;

/// Behind each open leaf, and round its free edge as a post, so that a player who comes round the
/// truck's corner towards the doorway slides round the edge and along the back of the leaf to the
/// doorway, where a square corner beyond the edge would have pushed them along the truck's side.
/// None of it reaches into the doorway. Only the player's body meets it; rays by default and the
/// aim's obstacles do not.
void AddDoorLeafRoom(Node& end) {
    Node& room = end.AddChild("DoorLeafRoom");
    room.SetLayer(Physics::kIgnoreRaycastLayer);
    for (Bounds leaf : OpenDoorLeaves()) {
        const float edge = leaf.Center().x < kAisleMiddle ? leaf.min.x : leaf.max.x;
        room.Add<CapsuleCollider>(kLeafRoom, kDoorTop + 2 * kLeafRoom,
                                  Vec3{edge, kDoorTop / 2, leaf.min.z});
        leaf.min.z -= kLeafRoom;
        room.Add<BoxCollider>(leaf.Size(), leaf.Center());
    }
}

/// The ledge under the windows stands out from the truck's side, and at each end of the windows
/// the two would make a square corner: a player who walked into one at a slant would be held there
/// with the eye a hand's width from the window's frame, the side filling half the view. A slope at
/// each end, from the side out to the ledge's corner, turns such a walk along the ledge or the
/// side, unless it heads almost straight into the side. It stays under the ledge and within the
/// truck's side and outline; rays by default and the aim pass through it.
void AddLedgeEnds(Node& truck) {
    constexpr float kReach = kLedgeEdge - kOuterHalfWidth;
    /// Metres along the side: three times the reach, so that only a walk at more than about 70
    /// degrees into the side stops at its foot.
    constexpr float kLength = 3 * kReach;
    constexpr float kThickness = kWall;
    constexpr float kTop = kSill - 0.01f;
    Node& ends = truck.AddChild("LedgeEnds");
    const struct {
        float edge;     ///< The z of that end of the windows.
        float outward;  ///< The way along the side away from the windows.
    } windowEnds[] = {{kServeTablePlace.GetBounds().min.z, -1},
                      {kCounterPlace.GetBounds().max.z, 1}};
    for (const auto& [edge, outward] : windowEnds) {
        const Vec3 foot{kOuterHalfWidth, 0, edge + outward * kLength};
        const Vec3 corner{kLedgeEdge, 0, edge};
        const Vec3 along = Normalized(corner - foot);
        // Into the truck, behind the slope's face.
        const Vec3 inwards = Vec3{-along.z, 0, along.x} * (along.z > 0 ? 1.0f : -1.0f);
        const Vec3 middle =
            (foot + corner) / 2.0f + inwards * (kThickness / 2) + axis::kUp * (kTop / 2);
        Node& slope = ends.AddChild("Slope", {.position = middle, .rotation = Yaw(YawOf(along))});
        slope.SetLayer(Physics::kIgnoreRaycastLayer);
        slope.Add<BoxCollider>(Vec3{kThickness, kTop, Length(corner - foot)});
    }
}

void BuildTruck(Node& root, const Kitchen& kitchen) {
    auto& truck = root.Add<KQPfFoodTruckBase>();
    truck._foodTruckKind = FoodTruckKindOf(kitchen.firstType);
    truck._onTypeSet = {truck, [&truck](KQFoodTruckType type) { TakeOnType(truck, type); }};
    truck._staffReadyPoints = root.Add<KQStaffReadyPoints>();
    root.Add<KQFoodTruckLightmapApplier>();

    AddFront(truck, kitchen.firstType);
    for (int level = 1; level <= kLevelCount; ++level)
        AddLevel(truck, kitchen.firstType, level);
    truck._foodTruckEnd =
        AddScenery(root, "End", models::TruckRearEnd(kitchen.firstType)).GetNode();
    AddColliders(*truck._foodTruckEnd, "DoorLeaves", OpenDoorLeaves(), TagName::LayerObstacle);
    AddDoorLeafRoom(*truck._foodTruckEnd);
    AddLedgeEnds(root);
    truck._doorway = truck._foodTruckEnd->AddChild("Doorway", {{kAisleMiddle, kFloor, RearWall(1)}})
                         .Add<KQDoorway>();
    truck._doorway->_width = kDoorWidth;
    truck._upgradeDepth = kLevelLength;
    AddNavigation(root);
    AddFacilities(truck, kitchen);
}

const ContentModule kTrucks([](Resources& resources) {
    for (const Kitchen& kitchen : kKitchens) {
        AddPooled(resources, PoolIdOf(kitchen.firstType),
                  [&kitchen](Node& root) { BuildTruck(root, kitchen); });
    }
});

}  // namespace
