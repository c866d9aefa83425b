// Tools for trying the game's pieces by hand, and the finger handlers that levels and menus use.
#include "content/models/palette.h"
#include "engine/mesh/shapes.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_components.h"
#include "engine/render/add_model.h"
#include "engine/render/exhibit.h"
#include "game/devtools/test_scripts.h"
#include "game/player/gestures/gesture_controller.h"
#include "game/player/gestures/pointer_handlers.h"
#include "game/store/truck/truck_navigation.h"

using namespace palette;
using namespace shapes;

namespace {

/// The floor of a truck at its two levels, from its rear door at -x.
constexpr Vec2 kFloorSizes[] = {{4, 2}, {6, 2}};
// Both floors begin at this x and grow towards +x, so the door stays put when the truck changes
// level.
constexpr Vec3 kDoor{-2, 0, 0};
// Must lie on the smaller floor as well as the larger: that one reaches x = 2 and z = 1, and the
// target stands at 1.4 and 0.5.
constexpr Vec3 kTarget{1.4f, 0, 0.5f};

// The source wants the middle of the floor, so half the length is added to the door's x. A length
// of 4 is centred on x = 0 and covers -2 to 2; a length of 6 is centred on 1 and covers -2 to 4.
NavMeshData FloorOf(Vec2 size) {
    NavMeshSource source;
    source.AddFloor({kDoor.x + size.x / 2, 0, 0}, size);
    return NavMeshData(source);
}

// Draws the first level only. The second entry of kFloorSizes gets navigation data but no model
// here.
Model BuildFloor() {
    const Vec2 size = kFloorSizes[0];
    Shape floor =
        Block({size.x, 0.06f, size.y}, kLightGrey, 0.01f).At(kDoor.x + size.x / 2, -0.06f, 0);
    // The strips mark whole metres, starting half a metre in from the door: x = -1.5, -0.5, 0.5
    // and 1.5. The next would be 2.5, past the end at 2.
    for (float x = kDoor.x + 0.5f; x < kDoor.x + size.x; x += 1)
        floor += Block({0.04f, 0.004f, size.y}, kGrey).At(x, 0, 0);
    return Model(floor);
}

/// A crash-test dummy: yellow, with black and yellow targets.
Model BuildDummy() {
    // The yellow disc is a little thicker than the black one, so that their faces do not share a
    // plane and flicker.
    const Shape target = Cylinder(0.07f, 0.01f, kBlack, 10).TurnedX(90) +
                         Cylinder(0.04f, 0.012f, kYellow, 10).TurnedX(90);
    return Model((Capsule(0.22f, 1.2f, kYellow, 10).At(0, 0.82f, 0) +
                  Sphere(0.17f, kYellow).At(0, 1.55f, 0) + target.At(0, 1.55f, -0.17f) +
                  target.At(0, 1.0f, -0.22f))
                     .Shaded());
}

Model BuildFlag() {
    return Model(Cylinder(0.015f, 1.1f, kDarkSteel) +
                 Prism({{0, 0}, {0.3f, 0.1f}, {0, 0.2f}}, 0.01f, kRed).TurnedX(90).At(0, 0.85f, 0));
}

/// The dummy walks to the flag on T; U gives the truck its first floor again.
void BuildTruckWalker(Node& root) {
    AddModel(root, "Floor", Shared<BuildFloor>());
    root.Add<NavMeshSurface>();
    root.Add<NavMeshLink>();
    auto& truck = root.Add<KQPfFoodTruckNavMeshController>();
    Node& door = root.AddChild("Door", {kDoor});
    // One metre behind the door, at x = -3, which is off both floors.
    Node& outside = root.AddChild("Outside", {kDoor - Vec3{1, 0, 0}});
    // The entries keep the order of kFloorSizes, so an index into one is an index into the other.
    // Both levels share the same two nodes, which works because neither floor moves its door edge.
    for (const Vec2& size : kFloorSizes)
        truck._navMeshDataInfo.push_back({FloorOf(size), door, outside});

    // Half a metre inside the door, at x = -1.5, and so on the floor at either level.
    Node& walker = root.AddChild("Walker", {kDoor + Vec3{0.5f, 0, 0}});
    AddModel(walker, "Model", Shared<BuildDummy>());
    auto& agent = walker.Add<NavMeshAgent>();
    // Nothing in this builder switches the agent on again, and the floor data has only been handed
    // to the controller by now.
    agent.SetEnabled(false);
    auto& tool = walker.Add<KQTestNavMeshAgent>();
    tool._foodTruckNavMeshController = truck;
    // The flag hangs under the target node, so moving that node moves what the dummy walks to and
    // what the eye sees together.
    tool._targetPosition = root.AddChild("Target", {kTarget});
    AddModel(*tool._targetPosition, "Flag", Shared<BuildFlag>());
}

/// Every finger handler, each switched on.
void BuildPointerHandlers(Node& root) {
    // The handler type appears only in the return type and cannot be deduced, hence the
    // spelled-out operator() in the calls below. Each handler gets a child node of its own, so one
    // can be switched off or moved without touching its neighbours.
    const auto add = [&]<class Handler>(std::string name) -> Handler& {
        auto& handler = root.AddChild(std::move(name)).Add<Handler>();
        handler._enableAtAwake = true;
        return handler;
    };
    add.template operator()<KQInputHandlerTap>("Tap");
    add.template operator()<KQInputHandlerClick>("Click");
    add.template operator()<KQInputHandlerDragCollect>("DragCollect");
    add.template operator()<KQInputHandlerHoldRelease>("HoldRelease");
    add.template operator()<KQInputHandlerSwipe>("Swipe");
    add.template operator()<KQInputHandlerSwipeAllDirection>("SwipeAllDirection");
    add.template operator()<KQInputHandlerSwipeLeftRight>("SwipeLeftRight");
    add.template operator()<KQInputHandlerTouchMove>("TouchMove");
}

void BuildGestures(Node& root) {
    // Made first because the controller on the same node needs a reference to it.
    auto& input = root.Add<KQPointerInputManager>();
    root.Add<KQGestureController>().inputManager = input;
}

const ContentModule kDevTools([](Resources& resources) {
    // The same builder serves the template and its exhibit, so a change to it shows in both.
    resources.AddTemplate("DevTools/TruckWalker", BuildTruckWalker);
    AddExhibit(resources, "DevTools/TruckWalker",
               {.build = BuildTruckWalker, .yaw = 200, .pitch = 30});
    resources.AddTemplate("Spare/PointerHandlers", BuildPointerHandlers);
    resources.AddTemplate("Spare/Gestures", BuildGestures);
});

}  // namespace
