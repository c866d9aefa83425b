/*
 * Runs nodes, components, events, scenes, quitting and frame timing on a real engine, one frame at
 * a time. Probe components append their hook calls to a trace that the fixture owns, and the tests
 * compare that trace with the expected order. A test can also plant an action in a hook, to
 * destroy, reparent or stall from inside the engine's own calls. Destroying a node and loading a
 * scene take effect at the end of a frame, so the tests check once right after the call and again
 * after RunFrames.
 */
#include "engine/core/event_bus.h"
#include "engine/core/frame_costs.h"
#include "engine/core/log.h"
#include "engine/scene/quit_request.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

#include <thread>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

/// Notes each of its hooks, and then does whatever the test has planned for that hook.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    // Keyed by the hook names that _Note receives, such as "update". A plan can be set inside a
    // template's recipe, before the create hook has run, or at a later point in the test.
    std::map<std::string, std::function<void()>> plans;

private:
    void OnCreate() override { _Note("create"); }
    void OnEnable() override { _Note("enable"); }
    void OnStart() override { _Note("start"); }
    void OnUpdate() override { _Note("update"); }
    void OnDisable() override { _Note("disable"); }
    void OnDestroy() override { _Note("destroy"); }

    // The trace is written before the plan runs, so a hook is on record even when its plan
    // destroys the node. The contains check keeps operator[] from inserting an empty function,
    // which would throw when called.
    void _Note(const std::string& hook) {
        _trace.push_back(GetNode().Name() + " " + hook);
        if (plans.contains(hook))
            plans[hook]();
    }

    // Belongs to the fixture, so it must outlive each probe that can still have a hook to run.
    Trace& _trace;
};

class SceneTest : public EngineTest {
protected:
    // The engine has to go before the trace does. Members of this class are destroyed before those
    // of the base class, so an engine left to the base would run its last destroy hooks into a
    // dead vector.
    ~SceneTest() override { engine.reset(); }

    // The parent gets its probe before the child exists, so a children-first trace comes from the
    // engine's order and not from the order of adding.
    Template Family() {
        return {"parent", [this](Node& root) {
                    root.Add<Probe>(trace);
                    root.AddChild("child").Add<Probe>(trace);
                }};
    }
    // Leaves the trace empty, so the next expectation sees just the hooks that ran since this
    // call.
    Trace TakeTrace() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, HooksRunChildrenFirstOnceTheTemplateIsWhole) {
    Node& root = Instantiate(Family());
    EXPECT_THAT(TakeTrace(),
                ElementsAre("child create", "child enable", "parent create", "parent enable"));
    RunFrames();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("child start", "parent start", "child update", "parent update"));

    // Start is missing from the second activation's trace: it runs once in a component's life,
    // while enable and disable come with each switch. No update appears for the frame spent
    // inactive.
    root.SetActive(false);
    RunFrames();
    root.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("child disable", "parent disable", "child enable",
                                         "parent enable", "child update", "parent update"));
}

TEST_F(SceneTest, HooksWaitUnderAnInactiveNodeAndNeverRunIfItEndsThere) {
    Node& shelf = CreateNode("shelf");
    shelf.SetActive(false);
    Node& taken = Instantiate(Family(), &shelf);
    // This family ends without having been active, so not even its destroy hooks run.
    Instantiate(Family(), &shelf).Destroy();
    RunFrames();
    EXPECT_THAT(trace, IsEmpty());
    // Leaving the inactive shelf makes the family active within this very call: create and enable
    // for two nodes give four entries with no frame in between.
    taken.SetParent(nullptr);
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(SceneTest, AnObjectMayEndItselfFromAnyOfItsHooks) {
    for (const char* hook : {"create", "enable", "start", "update", "disable"}) {
        Ref<Node> node = Instantiate({"it", [&](Node& root) {
                                          // The plan is set while the recipe runs, which is early
                                          // enough for "create", as hooks wait until the recipe
                                          // has returned. The captured reference names the node
                                          // itself and not the recipe's parameter.
                                          root.Add<Probe>(trace).plans[hook] = [&root] {
                                              root.Destroy();
                                              root.SetActive(false);
                                          };
                                      }});
        RunFrames();
        // With "disable" nothing has triggered the plan yet, so the node is still alive here and
        // has to be switched off by hand.
        if (node)
            node->SetActive(false);
        RunFrames();
        EXPECT_FALSE(node) << hook;
        // A node that is destroyed and switched off in the same hook must still get its destroy
        // hook exactly once. Taking the trace also clears it for the next round of the loop.
        EXPECT_EQ(std::ranges::count(TakeTrace(), "it destroy"), 1) << hook;
    }
}

TEST_F(SceneTest, AChildThatIsRescuedByAnEndingHookLivesOn) {
    Node& root = Instantiate(Family());
    const Ref<Node> child = root.Child(0);
    // The parent's destroy hook runs while the child is still alive, unlike create and disable,
    // where children come first. Moving the child to the root at that moment takes it out of the
    // tree that is ending.
    root.Get<Probe>()->plans["destroy"] = [&] { child->SetParent(nullptr); };
    root.Destroy();
    RunFrames();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->Get<Probe>()->IsActiveAndEnabled());
}

TEST_F(SceneTest, AStaleRefReadsAsNullEvenWhenItsSlotIsReused) {
    const Ref<Node> stale = CreateNode("first");
    stale->Destroy();
    // Destroy has only marked the node, which stays reachable through its Ref until the frame has
    // run.
    EXPECT_TRUE(stale);
    RunFrames();
    // The new node may take the place that the first one left. The old Ref must read as null and
    // not as this node.
    CreateNode("second");
    EXPECT_FALSE(stale);
    EXPECT_DEATH(stale->Name(), "stale handle was used as a Node");
}

TEST_F(SceneTest, ALeaseAndItsCallbacksDoNotReachTheNextUse) {
    Probe& probe = CreateNode("pooled").Add<Probe>(trace);
    const Lease<Probe> lease = probe;
    int answers = 0;
    const Action late = {lease, [&] { ++answers; }};
    late();
    // Ends the current use without destroying the component. The old lease, the action tied to it
    // and a Ref made from that lease all go dead, while a lease taken afterwards works.
    probe.GetNode().RaiseUseCount();
    late();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(lease);
    EXPECT_FALSE(Ref<Component>(lease));
    EXPECT_TRUE(Lease(&probe));
}

TEST_F(SceneTest, ListenersMayComeGoAndDieDuringABroadcast) {
    constexpr Event<int> kPing{"PING"};
    Node& first = CreateNode("first");
    Node& second = CreateNode("second");
    Node& third = CreateNode("third");
    Events().Listen(kPing, &first, [&](int) {
        trace.push_back("first");
        // Three changes in the middle of a broadcast: the running listener's node is destroyed,
        // the second is removed before its turn, and a third is added. The third must not get the
        // value 1 that is being sent; it first hears the 2.
        first.Destroy();
        Events().Unlisten(kPing, second);
        Events().Listen(kPing, &third, [&](int n) { trace.push_back(std::to_string(n)); });
    });
    Events().Listen(kPing, &second, [&](int) { trace.push_back("second"); });
    Events().Broadcast(kPing, 1);
    RunFrames();
    Events().Broadcast(kPing, 2);
    EXPECT_THAT(trace, ElementsAre("first", "2"));
    // The one left is the third's: the first listener went with its node and the second was
    // removed.
    EXPECT_EQ(Events().ListenerCount(), 1);
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesKeptRoots) {
    GetResources().AddScene("next", [this](Node& scene) { Instantiate(Family(), &scene); });
    const Ref<Node> kept = CreateNode("kept");
    const Ref<Node> lost = CreateNode("lost");
    kept->KeepAcrossScenes();
    GetScenes().Load("next");
    EXPECT_TRUE(lost);
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    // One probe on the parent and one on the child of the family that the new scene builds.
    EXPECT_EQ(GetScenes().FindAll<Probe>().size(), 2u);

    // An unknown name leaves the current scene in place and records one fault.
    GetScenes().Load("nowhere");
    RunFrames();
    EXPECT_EQ(GetScenes().CurrentName(), "next");
    EXPECT_EQ(Faults().Take().size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Node& truck = CreateNode("truck");
    truck.SetLocalPose({{10, 0, 0}, Yaw(90), Vec3{2}});
    Node& box = CreateNode("box");
    box.SetPosition({12, 0, 0});
    box.SetParent(&truck);
    EXPECT_TRUE(IsNear(box.Position(), {12, 0, 0}));
    // The box is 2 away from the truck along world x. Undoing the yaw of 90 turns that into local
    // z, and undoing the scale of 2 halves it, which gives 1. The local yaw is 0 - 90, read as
    // 270.
    EXPECT_TRUE(IsNear(box.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(box.LocalEulerAngles(), {0, 270, 0}, 0.01f));
    EXPECT_TRUE(IsNear(box.WorldScale(), Vec3{1}));

    truck.SetPosition({0, 0, 0});
    EXPECT_TRUE(IsNear(box.Position(), {2, 0, 0}));
    // With the local pose kept, the local (0, 0, 1) is taken over unchanged as the world position,
    // so the box jumps.
    box.SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(IsNear(box.Position(), {0, 0, 1}));

    // A scale of zero has no inverse, so no local position could keep the box where it was. It
    // ends up at the truck's origin.
    truck.SetLocalScale(0);
    box.SetParent(&truck);
    EXPECT_TRUE(IsNear(box.Position(), {0, 0, 0}));
}

TEST_F(SceneTest, AQuitThatIsPostponedRunsFramesUntilAskedAgain) {
    int quits = 0;
    engine->onQuit.Add(Owner::Forever(), [&] { ++quits; });
    QuitRequest& request = PerEngine<QuitRequest>();
    request.onAsked.Add(Owner::Forever(), [&] { request.Postpone(); });
    platform.next.quit = true;
    RunFrames(3);
    EXPECT_FALSE(engine->HasQuit());
    EXPECT_EQ(Time::Frame(), 3);

    // The second request ends the engine although the listener that postpones is still registered.
    platform.next.quit = true;
    RunFrames(1);
    EXPECT_TRUE(engine->HasQuit());
    EXPECT_EQ(quits, 1);
}

// A stall in a real window must say what held it up, so that it can be found and removed.
TEST_F(SceneTest, AFrameOverTheLimitIsLoggedWithWhatTookItsTime) {
    engine->reportFramesOverMs = 50;
    Probe& probe = *Instantiate(Family()).Get<Probe>();
    // Lets the first frames, with their create and start work, pass before anything is measured.
    RunFrames(2);
    bool stall = false;
    probe.plans["update"] = [&] {
        if (!stall)
            return;
        // The timer's name is what the log line must contain. The sleep of 80 ms lies well above
        // the limit of 50.
        const frame_costs::Timed timed("files written");
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    };

    LogCapture quiet;
    RunFrames(2);
    EXPECT_EQ(quiet.Text(), "");

    stall = true;
    LogCapture log;
    RunFrames(1);
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("a frame took"), HasSubstr(": hooks "),
                                  HasSubstr("files written ")));
}

TEST_F(SceneTest, ASecondEngineStartsCleanAndTheFirstLeavesNothing) {
    struct Score {
        int points = 0;
    };
    // Taken before the family exists, so equality after the replacement means that both nodes and
    // their components are gone.
    const int objectsAtStart = Object::LiveCount();
    PerEngine<Score>().points = 5;
    // Scale, frame count and the score are all moved off their defaults, so that anything carried
    // over into the second engine would show.
    Time::SetScale(0);
    const Ref<Node> node = Instantiate(Family());
    RunFrames(3);
    ReplaceEngine();
    EXPECT_FALSE(node);
    // The trace belongs to the fixture and outlives the first engine, so it shows the destroy
    // hooks that ran as that engine ended, the child's last.
    EXPECT_EQ(trace.back(), "child destroy");
    EXPECT_EQ(Object::LiveCount(), objectsAtStart);
    EXPECT_EQ(PerEngine<Score>().points, 0);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
