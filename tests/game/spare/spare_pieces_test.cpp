/*
 * Tests pieces that stand apart from the main game: keyframe animators, capture and developer
 * tools, kitchen spares, timed widgets, mesh helpers and pointer handlers. Each test builds its
 * subject from a prefab path or from a template filled in by code, lets simulated time or input
 * run, and reads the result from nodes and public fields. Many of the times are chosen to fall in
 * the middle of a phase or on either side of a limit, so changing a duration in a component or
 * prefab also changes the numbers expected here.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/mesh/shapes.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/spline_path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/core/util/util_mesh.h"
#include "game/devtools/capture.h"
#include "game/devtools/hand_simulator.h"
#include "game/devtools/test_scripts.h"
#include "game/effects/emoji.h"
#include "game/effects/keyframe_animators.h"
#include "game/effects/sprite_beam.h"
#include "game/kitchen/front/counter_delivery.h"
#include "game/kitchen/front/serve_tray.h"
#include "game/kitchen/spare/beverage_lever.h"
#include "game/kitchen/spare/container_space.h"
#include "game/kitchen/spare/pizza.h"
#include "game/level_mode/level_pieces.h"
#include "game/order_app/delivery_order_app.h"
#include "game/people/customer.h"
#include "game/player/gestures/pointer_handlers.h"
#include "game/services/internet_checker.h"
#include "game/store/delivery.h"
#include "game/store/truck/truck_navigation.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/bars/dot_level.h"
#include "game/ui/kit/bars/hud_progress.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tests/support/game_test.h"

#include <set>
#include <tuple>

namespace {

class SpareTest : public GameTest {
protected:
    template <class T>
    static T& Make(std::string_view path) {
        // The component may sit anywhere in the prefab, but it must be there, as the result is
        // dereferenced unchecked.
        return *Instantiate(path)->GetInChildren<T>();
    }

    template <class T>
    static T& MakeWith(const std::function<void(T&)>& setUp) {
        // The fields are set while the template is being built, so they are in place before the
        // instance runs its first frame.
        return *Instantiate(Template("Subject", [&](Node& node) {
                    setUp(node.Add<T>());
                })).template Get<T>();
    }

    void PressKey(char key) {
        // Press and release go in as one batch, so the key is no longer down when the next
        // PressKey comes.
        platform.next.keys = {{Key{key}, true}, {Key{key}, false}};
        RunFrames();
    }
};

TEST_F(SpareTest, AnAnimatorWalksItsFramesBackAndForthAfterItsDelay) {
    // The first second is the delay, then each frame takes a second. Half a second in, and every
    // second after that, the samples fall mid-frame: waiting, x at 1, y at 1, the same two
    // backwards, and forwards again with no second delay.
    const Node& node = MakeWith<ObstacleMoveByOffset>([](auto& move) {
                           move._delayTime = 1;
                           move._frameOffset = {{.offset = {2, 0, 0}}, {.offset = {0, 2, 0}}};
                       }).GetNode();
    RunFor(0.5f);
    for (Vec3 expected :
         {Vec3{0}, {1, 0, 0}, {2, 1, 0}, {2, 1, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}}) {
        EXPECT_TRUE(IsNear(node.LocalPosition(), expected, 0.1f));
        RunFor(1);
    }
}

TEST_F(SpareTest, TurnsAddUpAndAFrameWithoutDurationPasses) {
    auto& turn = MakeWith<ObstacleRotationByOffset>([](auto& rotation) {
        rotation._isPingPongLoop = false;
        // The first frame turns 90 degrees in its second and the empty one takes no time. After
        // 1.5 seconds the loop is half through the first frame again, and as turns are not reset
        // the angle is 90 + 45 = 135.
        rotation._rotationFrame = {{.rotationAnglePerSecond = {0, 90, 0}, .duration = 1}, {}};
    });
    turn.StartRotation();
    RunFor(1.5f);
    EXPECT_NEAR(turn.GetNode().LocalEulerAngles().y, 135, 3);
    // Setting the flag during a turn is enough to end the play; no stop call is needed.
    turn._rotateOnce = true;
    RunFrames();
    EXPECT_FALSE(turn.IsPlaying());
}

TEST_F(SpareTest, TheBlockerWaitsForEnoughPlayAndLiftsWithTheNetwork) {
    platform.networkReachable = false;
    // Coarser frames keep the long waits short to simulate: 470 seconds take about 4700 of them.
    platform.step = 0.1f;
    auto* checker = &Make<KQPfUIInternetChecker>("Spare/InternetChecker");
    // 470 seconds offline do not bring up the blocker, yet after the relaunch it comes between 39
    // and 41 seconds. Play from the first run must therefore have been carried over.
    RunFor(470);
    EXPECT_FALSE(checker->_pivot->IsActiveSelf());
    platform.inBackground = true;
    RunFrames();
    platform.inBackground = false;
    Relaunch();

    // The relaunch calls for a new instance, which is why the checker is held by a pointer that
    // can be set again.
    checker = &Make<KQPfUIInternetChecker>("Spare/InternetChecker");
    RunFor(39);
    EXPECT_FALSE(checker->_pivot->IsActiveSelf());
    RunFor(2);
    EXPECT_TRUE(checker->_pivot->IsActiveSelf());
    // The network is back before the tap, so the button finds it reachable and lifts the blocker.
    platform.networkReachable = true;
    Tap(checker->_btnTryAgain->GetCenterPosition());
    EXPECT_FALSE(checker->_pivot->IsActiveSelf());
}

TEST_F(SpareTest, TheCaptureToolsSetAShotGoing) {
    Node& camera = CreateNode("Camera");
    camera.Add<Camera>();
    MakeWith<KQCreativeCameraMove>([](auto& move) {
        move._cameraMoveFrom = move.GetNode();
        move._cameraMoveTo = move.GetNode().AddChild("To", {{4, 0, 0}});
        // The tools start from a flag, as a person would tick it, so no method is called on them
        // here.
        move._move = true;
    });
    const auto& install = MakeWith<KQCreativeControllerInstallManyFurniture>([](auto& tool) {
        tool._rootFurnitures = tool.GetNode();
        tool.GetNode().AddChild("Table");
        tool.GetNode().AddChild("Lamp");
        tool._start = true;
    });
    auto& cart = CreateNode("Cart").Add<SplineCart>();
    MakeWith<KQCreative_SetDollyCartSpeed>([&](auto& tool) {
        // The second entry has no cart and must be passed over without harm.
        tool._carts = {{cart, 3}, {}};
        tool._start = true;
    });
    RunFor(1.5f);
    // The furniture is brought in one piece at a time: after 1.5 seconds the first child is shown
    // and the second still hidden.
    EXPECT_TRUE(install.GetNode().Child(0).IsActiveSelf());
    EXPECT_FALSE(install.GetNode().Child(1).IsActiveSelf());
    EXPECT_EQ(cart._speed, 3);
    RunFor(1);
    EXPECT_TRUE(IsNear(camera.Position(), {4, 0, 0}));
}

TEST_F(SpareTest, KeysChooseARigAndShowTheHand) {
    const auto& rigs = MakeWith<KQTest>([](KQTest& tool) {
        for (int i = 0; i < 2; ++i)
            tool._cam.emplace_back(tool.GetNode().AddChild("Rig").Add<FreeLookCamera>());
    });
    const auto& hand = Make<KQPfUIHandSimulator>("Spare/HandSimulator");
    // Keys count from 1 and the list from 0, so '2' raises the priority of _cam[1].
    PressKey('2');
    EXPECT_GT(rigs._cam[1]->Priority(), rigs._cam[0]->Priority());
    PressKey('h');
    platform.Press(0, {300, 200});
    RunFor(0.5f);
    EXPECT_TRUE(hand._pivot->IsActiveSelf());
    EXPECT_TRUE(IsNear(hand._moveObject->GetNode().Position(), {300, 200, 0}, 0.5f));
    // The finger is still down here, and the hand is drawn at 0.8 of its size while it presses.
    EXPECT_NEAR(hand._moveObject->GetNode().LocalScale().x, 0.8f, 1e-3f);
}

TEST_F(SpareTest, ALeverPoursOnceAtATime) {
    auto& lever = Make<KQPfBeverageMachineLeverBase>("Spare/Lever");
    int pours = 0;
    lever.OnIngredientMakingEnd = {Owner::Forever(),
                                   [&](KQPfBeverageMachineLeverBase&) { ++pours; }};
    lever.StartRoutine(lever.StartLeverAction(2));
    // Started while the first pour is running, this one must do nothing; side by side the two
    // would bring the count to 2.
    lever.StartRoutine(lever.StartLeverAction(2));
    RunFor(0.4f);
    EXPECT_EQ(pours, 0);
    RunFor(0.2f);
    EXPECT_EQ(pours, 1);
}

TEST_F(SpareTest, APizzaComesApartAndIsWholeAgainAfterCleanup) {
    auto& pizza = Make<KQPfPizzaCooked>("Spare/Pizza");
    const Node& first = pizza._pizzaPieces[0]->GetNode();
    // A copy, because the piece itself is moved by the slicing and by being taken out.
    const Vec3 place = first.LocalPosition();
    pizza.SetSliceCount(2, false);
    EXPECT_TRUE(IsNear(first.LocalPosition(), place + Vec3{-0.005f, 0, -0.005f}));
    EXPECT_TRUE(pizza.PopupPizzaPiece(0, &CreateNode("Hand")));
    // The piece is already out, so a second request for it is refused.
    EXPECT_FALSE(pizza.PopupPizzaPiece(0, nullptr));
    // Cleanup has to fetch the piece back from under the hand and also undo the slicing offset.
    pizza.Cleanup();
    EXPECT_EQ(first.Parent(), pizza._rootPizzaPiece);
    EXPECT_TRUE(IsNear(first.LocalPosition(), place));
}

TEST_F(SpareTest, AGeneratedSpaceTakesThePatternOfItsFirstItem) {
    constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
    auto& space = Make<KQPfContainerSpace>("Spare/ContainerSpace");
    const auto push = [&](KQType type) {
        // Each call takes a fresh item from the pool, so a refusal depends on the type and not on
        // an item being used twice.
        return space.TryToPushInventoryItem(
            Pool().PopupInteractableItem<KQPfInteractableObjectBase>(type, nullptr), false);
    };
    EXPECT_TRUE(push(kBun));
    // The space had no pattern of its own; the first bun gave it the one its type has in the
    // table.
    EXPECT_EQ(space.SpaceType(), Tables().InventoryItemInfo().GetSpaceTypeOf(kBun));
    EXPECT_FALSE(push(KQType::Ingredient_HotDog_Sausage));
    EXPECT_TRUE(space.TryToPopupInventoryItem(nullptr, false)->IsVisibleInHierarchy());
    // Emptying the space frees its pattern, so the sausage that was refused a moment ago may now
    // set a new one.
    EXPECT_TRUE(push(KQType::Ingredient_HotDog_Sausage));
}

// Bun pairs need two slots for each of their eight sets, and a space holds eight buns: so their
// slots stay at the pivot, where a pattern that fits lays them out.
TEST_F(SpareTest, AGeneratedSpaceLaysOutOnlyAPatternThatItsSlotsFill) {
    auto& space = Make<KQPfContainerSpace>("Spare/ContainerSpace");
    const auto slotPlaces = [&](KQContainerSpaceType type) {
        space.SetSpaceType(type);
        // Slots in the same place merge into one entry, so the size tells how many places are
        // really laid out.
        std::set<std::tuple<float, float, float>> places;
        for (const Node* slot : space._pivot->Children())
            if (slot->IsActiveSelf())
                places.insert(
                    {slot->LocalPosition().x, slot->LocalPosition().y, slot->LocalPosition().z});
        return places;
    };
    using enum KQContainerSpaceType;
    // Nine active slots in nine different places; the second pattern leaves its slots together at
    // the pivot, hence a single entry.
    EXPECT_EQ(slotPlaces(Space3x3Medium).size(), 9u);
    EXPECT_EQ(slotPlaces(SpaceIngredient8Set),
              (std::set<std::tuple<float, float, float>>{{0, 0, 0}}));
}

TEST_F(SpareTest, TimedWidgetsEndByThemselves) {
    auto& gauge = Make<KQPfUIHUDProgress>("Spare/WorldGauge");
    auto& emoji = Make<KQPfUIEffectEmoji>("Spare/Emoji");
    auto& beam = Make<KQPfEffectSpriteBeam>("Spare/SpriteBeam");
    // The value is limited to 1, as the check below shows.
    gauge.SetValue(2, true);
    emoji.StartEffect(1);
    beam.StartEffect();
    // The emoji ends between 2.9 and 3.5 seconds. The gauge is half faded at 3.5 and gone by 4.1.
    RunFor(2.9f);
    EXPECT_TRUE(emoji._pivot->IsActiveSelf());
    EXPECT_EQ(gauge.GetValue(), 1);
    EXPECT_LE(beam.GetNode().ChildCount(), 4) << "its images are reused";
    RunFor(0.6f);
    EXPECT_FALSE(emoji._pivot->IsActiveSelf());
    EXPECT_NEAR(gauge._pivot->Alpha(), 0.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(gauge.IsVisible());
}

TEST_F(SpareTest, DotsAreReused) {
    auto& dots = Make<KQPfUIDotImageLevelProgress>("Spare/DotLevel");
    dots.SetLevel(4, 5);
    // Five dots exist from the first call and only three may show now. The second dot was active
    // before, so it has to be given the other colour again.
    dots.SetLevel(1, 3);
    const auto shown = dots._rootImage->GetAllInChildren<Image>();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->GetColor(), dots._colorActive);
    EXPECT_EQ(shown[1]->GetColor(), dots._colorNonactive);
}

TEST_F(SpareTest, TheDeliveryAppReportsTheOrderThatWasAccepted) {
    const Lease app = Pool().PopupObject<KQPfUIDeliveryOrderApp>(PoolId::KQPfUIDeliveryOrderApp);
    int accepted = 0, exits = 0;
    app->OnButtonAcceptOrder = {Owner::Forever(), [&](const KQDataTypeDeliveryOrderInfo& order) {
                                    accepted = order.OrderNumber;
                                }};
    app->ShowDialog({{.OrderNumber = 7}, {.OrderNumber = 8}}, {Owner::Forever(), [&] { ++exits; }});
    RunFor(1);
    // Row 1 is the second order, the one with number 8, so an app that reported the first row
    // would give 7.
    Tap(app->_listView->ShownRow(1)
            ->Get<KQPfUIDeliveryOrderAppOrderItem>()
            ->_btnAcceptOrder->GetCenterPosition());
    EXPECT_EQ(accepted, 8);
    Tap(app->_btnExit->GetCenterPosition());
    // The dialog is already closing but still there to be tapped; the second tap must not report
    // another exit.
    Tap(app->_btnExit->GetCenterPosition());
    RunFor(1);
    EXPECT_EQ(exits, 1);
    // Once the dialog has closed, the lease no longer holds it, although nothing here let it go.
    EXPECT_FALSE(app);
}

TEST_F(SpareTest, MeshesAreComparedAndMapped) {
    using namespace UtilMesh;
    const auto profileScore = [](const Mesh& a, const Mesh& b) {
        return _MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(a, BaseAxis::AxisY, b,
                                                                    BaseAxis::AxisY);
    };
    Mesh box = *ToMesh(shapes::Box({2, 4, 6}, Color::White()));
    const Mesh thin = *ToMesh(shapes::Box({1, 4, 3}, Color::White()));
    EXPECT_FLOAT_EQ(profileScore(box, box), 1);
    // Same height but half the width and depth, so the profile scores about a half.
    EXPECT_NEAR(profileScore(box, thin), 0.52f, 0.01f);
    // An empty mesh scores 0 and causes no failure.
    EXPECT_EQ(profileScore(box, {}), 0);
    EXPECT_EQ(CalculateMeshSimilarity(box, box), 1);
    EXPECT_TRUE(IsNear(GetMeshBounds(&box).halfSize, {1, 2, 3}));

    // The mapping functions write into the mesh they are given, so each works on its own copy and
    // the box stays as it was for the comparisons.
    Mesh front = box;
    UVMapCreateUVMap(front);
    Mesh unclamped = box;
    _UVMapCreateUVMain2(unclamped);
    EXPECT_EQ(unclamped.vertices[0].uv, front.vertices[0].uv);
    box.name = "Crate";
    const MeshPtr source = std::make_shared<Mesh>(box);
    // Unlike the calls above, this one takes a shared mesh and returns a new one, with the vertex
    // count kept and the name extended.
    const MeshPtr generated = _UVMapCreateUV6(source);
    ASSERT_TRUE(generated);
    EXPECT_NE(generated, source);
    EXPECT_EQ(generated->vertices.size(), source->vertices.size());
    EXPECT_EQ(generated->name, "Crate (Copied Coords)");
    for (const auto [suffix, name] : {std::pair{"", "Crate"}, {"_Copy", "Crate_Copy"}}) {
        const Mesh copy = DuplicateMesh(box, suffix);
        EXPECT_EQ(copy.name, name);
        EXPECT_EQ(copy.indices, box.indices);
    }

    // The maps run in turn on the same box, each overwriting the last one's coordinates. On the
    // sides facing x, u comes from z and v from y in mesh units, so every corner of the 2 by 4 by
    // 6 box gives (3, 2) once signs are dropped.
    for (auto map : {_UVMapCreateUV1, _UVMapCreateUV4, _UVMapCreateUV11}) {
        map(box);
        for (const Vertex& vertex : box.vertices)
            if (std::abs(vertex.normal.x) > 0.9f)
                EXPECT_TRUE(IsNear({glm::abs(vertex.uv), 0}, {3, 2, 0}));
    }
}

TEST_F(SpareTest, APositionFrameWithoutDurationEndsAtOnceAndPasses) {
    const Node& node =
        MakeWith<ObstacleMoveBetweenTwoPoint>([](auto& move) {
            move._isPingPongLoop = false;
            move._initialLocalPositionOffset = {0, 1, 0};
            // The offset is added to every frame, which keeps y at 1. The first frame goes from 0
            // to 1 in a second; the second has no length, so it never shows its start at 5 and
            // appears only at its end, 7.
            move._frame = {{.to = {1, 0, 0}}, {.from = {5, 0, 0}, .to = {7, 0, 0}, .duration = 0}};
        }).GetNode();
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(node.LocalPosition(), {0.5f, 1, 0}, 0.02f));
    // No position of the first frame lies past 2, so this stops on the moment of the jump.
    ASSERT_TRUE(RunUntil([&] { return node.LocalPosition().x > 2; }, 1));
    EXPECT_TRUE(IsNear(node.LocalPosition(), {7, 1, 0}));
    RunFrames();
    EXPECT_LT(node.LocalPosition().x, 0.1f) << "the circle starts again";
}

TEST_F(SpareTest, AResetScaleStartsFromTheFirstSizeAndWaitsAgain) {
    auto& scale = MakeWith<ObstacleScaleByOffset>([](auto& pulse) {
        pulse._delayTime = 0.5f;
        pulse._frameOffset = {{.offset = Vec3{1}}};
    });
    const Node& node = scale.GetNode();
    // Half a second of delay and then half of a one second frame: 1 + 0.5 = 1.5.
    RunFor(1);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 0.05f);
    // Stopping also puts the size back, so a new start does not grow from 1.5.
    scale.StopScale();
    EXPECT_FALSE(scale.IsPlaying());
    EXPECT_TRUE(IsNear(node.LocalScale(), Vec3{1}));
    scale.StartScale();
    RunFor(0.4f);
    EXPECT_TRUE(IsNear(node.LocalScale(), Vec3{1})) << "the delay comes again";
    // 0.4 + 0.6 is one second since the restart, the same point as in the first run.
    RunFor(0.6f);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 0.05f);
}

TEST_F(SpareTest, TurnsAreCountedBothWaysAndTheirLengthKnown) {
    auto& turn = MakeWith<ObstacleRotationByOffset>([](auto& rotation) {
        rotation._rotationFrame = {{.rotationAnglePerSecond = {0, -30, 0}, .duration = 1},
                                   {.duration = 0},
                                   {.rotationAnglePerSecond = {0, 20, 0}, .duration = 2}};
    });
    // The frames last 1 + 0 + 2 = 3 seconds, and there and back makes 6.
    EXPECT_EQ(turn.GetDurationForOneTime(), 6);
    turn._isPingPongLoop = false;
    EXPECT_EQ(turn.GetDurationForOneTime(), 3);
    turn._isPingPongLoop = true;
    turn.StartRotation();
    RunFor(1.02f);
    // One second at -30 degrees a second gives -30, which is read back as 330.
    EXPECT_NEAR(turn.GetNode().LocalEulerAngles().y, 330, 1.5f) << "written within 0..360";
    RunFor(2);
    // Two seconds at 20 add 40, and -30 + 40 = 10. The way back then takes the same 40 off again,
    // which gives 330 once more.
    EXPECT_NEAR(turn.GetNode().LocalEulerAngles().y, 10, 1.5f);
    RunFor(2);
    EXPECT_NEAR(turn.GetNode().LocalEulerAngles().y, 330, 1.5f) << "back the way it came";
}

TEST_F(SpareTest, ALineTrailsAsFarAsItsNodeMovedInAStep) {
    auto& line = MakeWith<KQVerticalLineShake>([](auto&) {});
    // The first frame gives the line a position to measure from, so nothing trails yet.
    RunFrames();
    EXPECT_TRUE(IsNear({line.GetShakePosition(1), 0}, Vec3{0}));
    line.GetNode().SetPosition({0.025f, 0, 0});
    RunFrames();
    // The trail points against the move: the node went right, so the point at 1 lags to the left.
    EXPECT_TRUE(IsNear({line.GetShakePosition(1), 0}, {-0.5f, 0, 0}));
    EXPECT_TRUE(IsNear({line.GetShakePosition(0), 0}, Vec3{0})) << "its top stays";
    // x is left where it was, so only y moves. It moves forty times as far as x did, yet the point
    // at 2 lags by just 1, twice the earlier offset for twice the distance from the top, so the
    // trail is limited.
    line.GetNode().SetPosition({0.025f, 1, 0});
    RunFrames();
    EXPECT_TRUE(IsNear({line.GetShakePosition(2), 0}, {0, -1, 0}));
}

TEST_F(SpareTest, TheSignsAnimatorsStartByThemselves) {
    Node& sign = *Instantiate("Spare/AnimatedSign");
    const Node& board = *sign.Find("Board");
    // The starting values are read before any time runs, as the animators begin without a call.
    const Vec3 hook = board.LocalPosition();
    const Color bulb = sign.Find("Bulb")->Get<MeshRenderer>()->OwnMaterial().GetColor();
    const float hanging = sign.Find("Bulb")->LocalPosition().x;
    RunFor(0.4f);
    EXPECT_GT(sign.Find("Bulb")->LocalPosition().x, hanging + 0.005f) << "it sways";
    EXPECT_GT(board.LocalPosition().y, hook.y);
    EXPECT_GT(sign.Find("Star")->LocalScale().x, 1.2f);
    // 96 degrees in 0.4 seconds is 240 a second.
    EXPECT_NEAR(sign.Find("Pinwheel")->LocalEulerAngles().z, 96, 3);
    EXPECT_NE(sign.Find("Bulb")->Get<MeshRenderer>()->OwnMaterial().GetColor(), bulb);
}

TEST_F(SpareTest, TheDeliveryCounterShelvesBagsAndListsOrders) {
    auto& counter = Make<KQPfCounterDelivery>("Spare/DeliveryCounter");
    const auto& points = counter._deliveryWaitLine->_waitPoints;
    // Four bags are one more than the line has room for, so the last goes to the overflow point.
    for (uint64_t id = 7; id <= 10; ++id)
        counter.DeliveryWaitLine_CreateNewItem({.OrderID = id});
    ASSERT_EQ(counter.DeliveryWaitLine_GetDeliveryBagCount(), 4);
    const auto* last =
        counter._deliveryWaitLine->GetNode().GetAllInChildren<KQPfDeliveryBag>().back();
    EXPECT_EQ(last->GetNode().Parent(), counter._deliveryWaitLine->_overflowPoint);
    EXPECT_EQ(counter.DeliveryWaitLine_PopupDeliveryBag()->OrderID(), 7u);
    // Taking out bag 7 leaves a gap. The refresh moves the others up, and after the 0.6 seconds
    // the last bag has reached the last wait point.
    counter.DeliveryWaitLine_RefreshLayout();
    RunFor(0.6f);
    EXPECT_TRUE(IsNear(last->GetNode().Position(), points.back()->Position()));

    auto& device = *counter.GetNode().Get<KQPfPosDeviceDelivery>();
    const auto& screen = *device._orderScreen;
    using enum KQMenuType;
    device.OrderScreen_SetTotalOrderList({{.OrderID = 1, .OrderedMenu = {HotDog_Classic}},
                                          {.OrderID = 2, .OrderedMenu = {Taco_Cheese}},
                                          {.OrderID = 3, .OrderedMenu = {Burger_Bacon}},
                                          {.OrderID = 4, .OrderedMenu = {Burger_Cheese}}});
    EXPECT_TRUE(screen._rootTotalOrderList->IsActiveSelf());
    EXPECT_TRUE(screen._itemOrder.back()->IsVisible());
    // The screen has fewer rows than there are orders: its last row shows the third, numbered from
    // 1, and the fourth is left out.
    EXPECT_TRUE(screen._itemOrder.back()->_textOrder->Text().starts_with("3. "));
    // Clearing the TV component empties the same screen that the device filled.
    counter.GetNode().Get<KQPfDeliveryOrderTV>()->Cleanup();
    EXPECT_TRUE(screen._rootNoOrders->IsActiveSelf());
    EXPECT_FALSE(screen._itemOrder.front()->IsVisible());

    counter.Notify_OnStoreClosing();
    EXPECT_FALSE(counter.PendingCustomer());
    // The whole run, closing included, must leave no recorded fault.
    EXPECT_EQ(Faults().Take(), std::vector<std::string>{});
}

TEST_F(SpareTest, ScenerySpreadsAlongTheRoadAndIsNeverReused) {
    auto& piece = Make<KQPfEnvironmentBase>("LevelMode/Environment");
    EXPECT_EQ(piece.EnvironmentType(), KQEnvironmentType::Environment1);
    // This reference can still be asked once the node is gone; the piece itself must not be
    // touched after DestroySelf.
    const Ref<Node> node = piece.GetNode();
    piece.DestroySelf();
    RunFrames();
    // The node is destroyed and not kept for another use.
    EXPECT_FALSE(node);
}

TEST_F(SpareTest, TheTruckWalkerGoesToItsFlagOnT) {
    Node& root = *Instantiate("DevTools/TruckWalker");
    auto& truck = *root.Get<KQPfFoodTruckNavMeshController>();
    const Node& walker = *root.Find("Walker");
    const Node& flag = *root.Find("Target");
    RunFor(1);
    EXPECT_GT(glm::distance(walker.Position(), flag.Position()), 2) << "it waits for the key";
    PressKey('t');
    EXPECT_TRUE(
        RunUntil([&] { return glm::distance(walker.Position(), flag.Position()) < 0.2f; }, 10));

    // A point that only the longer truck reaches, so finding it on the navigation mesh tells the
    // two levels apart.
    constexpr Vec3 kFarEnd{3.5f, 0, 0};
    truck.UpgradeToLevel(2);
    RunFrames();
    EXPECT_TRUE(Navigation::SamplePosition(kFarEnd, 0.1f));
    // The key takes the truck back to its first level, and the mesh must shrink with it.
    PressKey('u');
    EXPECT_FALSE(Navigation::SamplePosition(kFarEnd, 0.1f)) << "the first level is shorter";
}

TEST_F(SpareTest, TouchMoveAndHoldFollowAFingerTillItLifts) {
    Node& handlers = *Instantiate("Spare/PointerHandlers");
    std::vector<Vec2> moves;
    std::string holds;
    int releases = 0;
    handlers.Find("TouchMove")->Get<KQInputHandlerTouchMove>()->OnMoving = {
        Owner::Forever(), [&](float, Vec2 position) { moves.push_back(position); }};
    auto& hold = *handlers.Find("HoldRelease")->Get<KQInputHandlerHoldRelease>();
    hold.OnHold = {Owner::Forever(), [&](float, bool touched) { holds += touched ? 'H' : '-'; }};
    hold.OnRelease = {Owner::Forever(), [&] { ++releases; }};
    RunFrames();
    // Drops what was reported before the press, so the string below starts with the press frame.
    holds.clear();

    platform.Press(0, {100, 100});
    RunFrames();
    platform.Move(0, {140, 100});
    RunFrames(2);
    platform.Release(0, {140, 100});
    RunFrames(2);
    // One character for each of the five frames: one for the press, two after the move and two
    // after the release.
    EXPECT_EQ(holds, "-HH--") << "the frames of the press and the release are not held";
    EXPECT_EQ(releases, 1);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves.back(), Vec2(140, 100));
}

}  // namespace
