/*
 * Registers pictures of the people for looking over: whole casts, faces, single clips, gaits, the
 * queue at a truck and the staff portraits. A picture is a function that fills a root node and,
 * for most, a viewpoint, both handed to AddExhibit when the content module runs. The figures come
 * from AddFigure, and the builders then override its stagger or its detail distances so that a
 * picture shows a chosen moment or form. Clips and gaits also pass through Pinned, which keeps a
 * figure in one state. The queue takes two steps that depend on node names: StageQueue builds the
 * scene, and ShowTheQueueTalking finds the customers in it again.
 */
#include "content/models/palette.h"
#include "content/models/people/people.h"
#include "content/models/store/branches.h"
#include "content/models/store/trucks.h"
#include "content/screens/kit/basics.h"
#include "content/templates/people/animation_graphs.h"
#include "content/templates/people/figure.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalog/menu_type_list.h"
#include "game/people/chat_dialog.h"

namespace {

using namespace DescriptorElement;
using namespace palette;
using namespace shapes;

// Metres between neighbours in a row.
constexpr float kSpacing = 0.95f;

/// Carries its node straight ahead, through where it was built at the moment of the picture.
class Stroller : public Component {
public:
    // The seconds must equal the exhibit's own, or the node is not back at its place when the
    // picture is taken.
    Stroller(float speed, float seconds) : _speed(speed), _seconds(seconds) {}

private:
    // Starts behind the place by speed times seconds: at 1.5 m/s and 0.6 s that is 0.9 m, which
    // the updates then walk off.
    void OnCreate() override { _Go(-_seconds); }
    void OnUpdate() override { _Go(Time::Delta()); }
    void _Go(float seconds) {
        GetNode().SetPosition(GetNode().Position() + GetNode().Forward() * _speed * seconds);
    }

    float _speed;
    float _seconds;
};

// Light and ground for the pictures that are not set in a branch; StageQueue sets up its own
// daylight instead.
void AddFloor(Node& root) {
    CreateNode("Sky").Add<Environment>();
    root.AddChild("Sun", {.rotation = Euler(45, 205, 0)}).Add<Sun>();
    AddScenery(root, "Floor", Patch(Rectangle(200, 200), kPavement));
}

/// The places of a row that reads from left to right when seen from +z.
Node& AddPlace(Node& root, size_t index, size_t count, float yaw = 0) {
    // Centres the row on the origin, with index 0 at the greatest x, which is on the left for an
    // eye at +z. Five people stand at 1.9, 0.95, 0, -0.95 and -1.9.
    const float x = (float(count - 1) / 2 - float(index)) * kSpacing;
    return root.AddChild("Person", {{x, 0, 0}, Yaw(yaw)});
}

// Backs off by 1.1 m a person, a little more than their spacing, so that longer rows still fit:
// five are seen from 7.7 m.
Viewpoint FacingRow(size_t count) { return {{0, 1.7f, 2.2f + 1.1f * float(count)}, {0, 1, 0}, 22}; }

// Works for customers and staff alike, since AddFigure has an overload for either enum. Adds four
// pictures of the whole group and then a close one of each face.
template <class Type>
void AddCastExhibits(Resources& resources, std::string_view group, std::vector<Type> types) {
    struct Side {
        std::string_view name;
        float yaw;
        loft::Detail form;
    };
    for (const auto& [side, yaw, form] : {Side{"", 10, loft::Detail::Near},
                                          {"FromBehind", 140, loft::Detail::Near},
                                          {"Middle", 10, loft::Detail::Mid},
                                          {"Far", 10, loft::Detail::Far}}) {
        // Holds copies, so the builder does not depend on the locals of this call.
        const auto build = [types, yaw, form](Node& root) {
            AddFloor(root);
            for (size_t i = 0; i < types.size(); ++i) {
                const Figure figure = AddFigure(AddPlace(root, i, types.size(), yaw), types[i]);
                // The two distances pin one form whatever the distance of the eye. Near puts both
                // at infinity, so neither coarser mesh takes over; Mid gives 0 and infinity; Far
                // gives 0 and 0.
                figure.renderer.midDistance = form == loft::Detail::Near ? kInfinity : 0;
                figure.renderer.farDistance = form == loft::Detail::Far ? 0 : kInfinity;
            }
        };
        AddExhibit(resources, fmt::format("People/Cast/{}{}", group, side),
                   {.build = build, .view = FacingRow(types.size())});
    }
    for (const Type type : types) {
        const auto build = [type](Node& root) {
            AddFloor(root);
            // Replaces the stagger that AddFigure draws from a running sequence, which would make
            // the pose depend on how many figures were made before.
            AddFigure(root, type).animator.stagger = 0;
        };
        AddExhibit(resources, fmt::format("People/Faces/{}", EnumName(type)),
                   {.build = build, .view = Viewpoint{{0.25f, 1.55f, 1.1f}, {0, 1.42f, 0}, 45}});
    }
}

/// Stand-ins for what a clip is played on or with.
void AddProps(Node& person, const Figure& figure, std::string_view state) {
    // The tests are independent, so a state can get several props: Eat gets a seat, a table and
    // food, but WipeTable only a table. The seat is 0.45 high because that is the height at which
    // a figure sits when its node is on the floor.
    if (state.starts_with("Sit") || state == "Seated" || state == "StandUp" || state == "Eat" ||
        state == "Drink" || state.starts_with("Dr") || state == "PassOutOfCar")
        AddModel(person, "Seat", Block({0.4f, 0.45f, 0.38f}, kWood, 0.02f));
    if (state == "Seated" || state == "Eat" || state == "Drink" || state == "WipeTable")
        AddModel(person, "Table", Span({-0.35f, 0.71f, 0.3f}, {0.35f, 0.75f, 0.75f}, kLightWood));
    if (state == "Cook" || state == "Checkout")
        AddModel(person, "Worktop", Span({-0.35f, 0.86f, 0.42f}, {0.35f, 0.9f, 0.75f}, kSteel));
    // Props for both hands hang from the carry anchor and those for one hand from the hand anchor.
    // Both anchors stay upright, so no offset is needed.
    if (state == "HoldTray")
        AddModel(figure.carry, "Tray", Tub({0.42f, 0.03f, 0.3f}, 0.01f, kRed));
    if (state == "HoldBox")
        AddModel(figure.carry, "Box", Block({0.44f, 0.28f, 0.32f}, kCardboard, 0.01f));
    if (state == "HoldSign")
        AddModel(figure.hand, "Sign", models::Picket());
    if (state == "Eat" || state == "Drink")
        AddModel(figure.hand, "Food", Cylinder(0.05f, 0.08f, kBun, 10, 0.02f));
}

/// A copy of the graph that is in one state from the start, over a seated body where that fits.
AnimationGraphPtr Pinned(const AnimationGraph& graph, size_t layer, AnimationState state) {
    // Eating and drinking are shown over the Seated body, so a graph with either state must have
    // Seated in its first layer: the result of the search is used unchecked.
    const bool seated = state.name == "Eat" || state.name == "Drink";
    const auto& bodies = graph.layers.front().states;
    const AnimationState& body =
        seated ? *std::ranges::find(bodies, "Seated", &AnimationState::name) : bodies.front();
    // Lets the animator's stagger choose the moment of the clip, which is how the callers set it.
    state.staggered = true;
    state.trigger = state.next = "";
    auto pinned = std::make_shared<AnimationGraph>(graph.skeleton, graph.parameters);
    // A state from a higher layer needs a body beneath it, so the body goes in first. A state of
    // layer 0 is the body itself and stands alone.
    if (layer > 0)
        pinned->layers.push_back({.states = {body}});
    pinned->layers.push_back({.states = {state}});
    return pinned;
}

/// One picture a clip, with five moments of it side by side.
void AddClipExhibits(Resources& resources, std::string_view group, const AnimationGraphPtr& graph,
                     const PersonLook& look) {
    constexpr size_t kMoments = 5;
    for (size_t layer = 0; layer < graph->layers.size(); ++layer) {
        for (const AnimationState& state : graph->layers[layer].states) {
            // The test for a missing clip has to come first, since the second test reads the clip.
            if (!state.clip || state.clip->paceAt)
                continue;
            const auto build = [&, layer](Node& root) {
                AddFloor(root);
                for (size_t i = 0; i < kMoments; ++i) {
                    Node& person = AddPlace(root, i, kMoments, 35);
                    const Figure figure = AddFigure(person, look, Pinned(*graph, layer, state));
                    // The middles of five equal parts of the clip: 0.1, 0.3, 0.5, 0.7 and 0.9. The
                    // very start and end are left out, where a looping clip would show the same
                    // pose twice.
                    figure.animator.stagger = (float(i) + 0.5f) / kMoments;
                    AddProps(person, figure, state.name);
                }
            };
            // The path is made of group and state name, so two states of one graph that share a
            // name would also share a path.
            AddExhibit(resources, fmt::format("People/{}/{}", group, state.name),
                       {.build = build, .view = FacingRow(kMoments)});
        }
    }
}

// All speeds use the state named Walk, which must exist in the first layer. The pace comes from
// how fast Stroller moves the node.
void AddGaitExhibit(Resources& resources, std::string_view name, float speed) {
    static constexpr float kSeconds = 0.6f;
    const auto build = [speed](Node& root) {
        AddFloor(root);
        const auto& types = GetAllCustomerTypes();
        const AnimationGraph& graph = *graphs::Customer();
        const auto walk = std::ranges::find(graph.layers[0].states, "Walk", &AnimationState::name);
        for (size_t i = 0; i < types.size(); ++i) {
            Node& person = AddPlace(root, i, types.size(), -80);
            const Figure figure = AddFigure(person, LookOf(types[i]), Pinned(graph, 0, *walk));
            // Spreads the people over a part of the clip that shrinks as the clip gets longer.
            // With ten people and a length of 1 the steps are 0.05, from 0 to 0.45.
            figure.animator.stagger = float(i) / float(types.size()) / walk->clip->length / 2;
            person.Add<Stroller>(speed, kSeconds);
        }
    };
    AddExhibit(resources, fmt::format("People/Gaits/{}", name),
               {.build = build, .view = FacingRow(6), .seconds = kSeconds});
}

// The names Truck, Counter, ServeTable and Customer are what ShowTheQueueTalking searches for, so
// a change here must be made there too. The crew member is named differently and so gets no
// bubble.
void StageQueue(Node& root) {
    constexpr auto kTruck = KQFoodTruckType::FoodTruck_HotDog1;
    models::SetUpBranchDaylight(CreateNode("Sun").Add<Sun>(), CreateNode("Sky").Add<Environment>());
    AddScenery(root, "Branch", models::BranchOf(KQCityType::City1).model);
    Node& truck = root.AddChild(
        "Truck", branch_plan::PlanOf(DescriptorElement::KQCityType::City1).sites[0].GetPose());
    AddModel(truck, "Front", models::TruckFront(kTruck));
    AddScenery(truck, "Body", models::TruckBody(kTruck, 1));
    AddScenery(truck, "End", models::TruckRearEnd(kTruck));
    for (const std::string_view flap : {"OrderFlap", "PickUpFlap"})
        PieceOf(truck, flap).SetLocalEulerAngles(models::kFlapOpenAngles);
    truck.Add<RoomLight>().room = truck_plan::Room(1);

    const auto& types = GetAllCustomerTypes();
    Node& counter = truck.AddChild("Counter", truck_plan::kCounterPlace.GetPose());
    Node& pickUp = truck.AddChild("ServeTable", truck_plan::kServeTablePlace.GetPose());
    // Types 0 to 3 queue at the counter, and 4 and 5 wait for food below, so the catalog must hold
    // at least six customer types.
    for (size_t i = 0; i < 4; ++i) {
        const Pose spot = truck_plan::CounterQueue()[i].GetPose();
        const CustomerFigure customer = AddFigure(counter.AddChild("Customer", spot), types[i]);
        if (i == 0)
            customer.anim.AnimPassOver();
    }
    const std::vector<truck_plan::Spot> waiting = truck_plan::ServeTableWaitSpots();
    AddFigure(pickUp.AddChild("Customer", waiting[1].GetPose()), types[4]).anim.AnimWaitMenuIdle1();
    AddFigure(pickUp.AddChild("Customer", waiting[2].GetPose()), types[5]).anim.AnimWaitMenuIdle2();
    AddFigure(pickUp.AddChild("Crew", truck_plan::kServeTable.Working().GetPose()),
              KQStaffType::FoodTruckCrew_2);
}

/// The queue as the player meets it: the first at the window shows an order beside them, the others
/// talk over their heads.
void ShowTheQueueTalking(Node& root) {
    // The same offset as kOrderBubble in customers.cpp; the two have to change together for the
    // picture to match the game.
    constexpr Vec3 kBesideTheWindow{-0.5f, 1.35f, 0.1f};
    constexpr Vec3 kOverTheHead{0, 1.75f, 0};
    // Looks at direct children only and keeps their order. If none has the name, the list is empty
    // and the loops below simply do nothing.
    const auto childrenNamed = [](const Node& parent, std::string_view name) {
        std::vector<Node*> found;
        for (Node* child : parent.Children())
            if (child->Name() == name)
                found.push_back(child);
        return found;
    };
    bool first = true;
    for (const Node* truck : childrenNamed(root, "Truck"))
        for (const std::string_view place : {"Counter", "ServeTable"})
            for (const Node* spot : childrenNamed(*truck, place))
                for (Node* customer : childrenNamed(*spot, "Customer")) {
                    // True for one customer only. Counter is searched before ServeTable, and
                    // StageQueue adds the customer at the window first, so the order goes to that
                    // one and the other five talk.
                    if (std::exchange(first, false))
                        PopChatDialog(*customer, kBesideTheWindow)
                            ->ShowChatDialogMenu({KQMenuType::HotDog_Classic}, nullptr, 0);
                    else
                        PopChatDialog(*customer, kOverTheHead)
                            ->ShowChatDialogTalk(kit::Term("Talk_NoAvailableCounter4"), nullptr,
                                                 nullptr, 0);
                }
}

void AddQueueExhibits(Resources& resources) {
    // Repeats the chain of poses from Truck to Counter in StageQueue, so that eye and target can
    // be given relative to the counter. If the truck moves to another site there, it must do so
    // here.
    const Pose counter =
        branch_plan::PlanOf(DescriptorElement::KQCityType::City1).sites[0].GetPose() *
        truck_plan::kCounterPlace.GetPose();
    const auto add = [&](std::string_view name, Vec3 eye, Vec3 target) {
        const Viewpoint view{counter.TransformPoint(eye), counter.TransformPoint(target)};
        AddExhibit(resources, fmt::format("People/Queue/{}", name),
                   {.build = StageQueue,
                    .prepare = ShowTheQueueTalking,
                    .view = view,
                    .seconds = 1.5f,
                    .needsGame = true});
    };
    add("FromCounter", {0, 1.55f, -0.5f}, {0.1f, 1.35f, 1.15f});
    add("FromOutside", {4.6f, 1.5f, 4.2f}, {0.6f, 1.15f, 1.6f});
}

void AddPortraitExhibit(Resources& resources) {
    const auto build = [](Node& root) {
        const auto& types = GetAllStaffTypes();
        for (size_t i = 0; i < types.size(); ++i) {
            // Five to a line, the lines going down: index 7 falls in column 2 of the second line,
            // at 2.2 and -1.1 after scaling.
            const Vec3 cell{float(i % 5), -std::floor(float(i) / 5), 0};
            const std::string path = fmt::format("Icons/Staff/{}", EnumName(types[i]));
            // Loaded while the picture is built, so no icon has to exist yet when the exhibit is
            // registered. Each staff type needs an icon under its enum name.
            root.AddChild("Portrait", {.position = cell * 1.1f}).Add<SpriteRenderer>().sprite =
                *GetResources().Load<SpritePtr>(path);
        }
    };
    AddExhibit(resources, "People/Portraits", {.build = build, .yaw = 180, .pitch = 0});
}

const ContentModule kFigureExhibits([](Resources& resources) {
    // A copy of the list, so the two further types can be appended for the picture alone.
    std::vector<KQStaffType> others = Staff_GetAllBusserTypes();
    others.insert(others.end(), {KQStaffType::ADStaff_PRStaff, KQStaffType::ADStaff_Investor});
    AddCastExhibits(resources, "Customers", GetAllCustomerTypes());
    AddCastExhibits(resources, "Crew", Staff_GetAllFoodTruckCrewTypes());
    AddCastExhibits(resources, "Others", others);

    const PersonLook& customer = LookOf(KQCustomerType::Customer1);
    AddClipExhibits(resources, "CustomerClips", graphs::Customer(), customer);
    AddClipExhibits(resources, "StaffClips", graphs::Staff(), LookOf(KQStaffType::FoodTruckCrew_2));
    AddClipExhibits(resources, "DriverClips", graphs::CarDriver(), customer);
    // With 0.6 s of walking, the three gaits start 0.42, 0.9 and 2.1 m behind their places.
    AddGaitExhibit(resources, "Stroll", 0.7f);
    AddGaitExhibit(resources, "Walk", 1.5f);
    AddGaitExhibit(resources, "Run", 3.5f);
    AddQueueExhibits(resources);
    AddPortraitExhibit(resources);
});

}  // namespace
