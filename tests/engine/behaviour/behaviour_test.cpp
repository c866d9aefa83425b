/*
 * Runs small behaviour trees frame by frame and compares a text trace of what their tasks did.
 * Traced tasks and the fixture write to one shared string: the tasks add their starts, ticks, ends
 * and pauses, and Run adds a bar after each frame. Where the bars fall therefore shows which steps
 * shared a frame. Start installs a tree, and Run returns the trace and clears it.
 */
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/builders.h"
#include "tests/support/engine_test.h"

namespace {

using enum TaskStatus;

/// Writes "(" when it starts, its name on each tick and ")" when it ends.
class Traced : public ActionTask {
public:
    std::string* trace = nullptr;
    char name = 'a';
    int ticks = 1;
    TaskStatus result = Success;

private:
    void OnStart() override {
        *trace += '(';
        // Refilled on each start, so a repeated task gets its full number of ticks again.
        _left = ticks;
    }
    TaskStatus OnTick() override {
        *trace += name;
        // With ticks = 2 the first tick leaves 1 and is Running, the second leaves 0 and gives the
        // result.
        return --_left > 0 ? Running : result;
    }
    void OnEnd() override { *trace += ')'; }
    void OnPause(bool paused) override { *trace += paused ? '<' : '>'; }

    int _left = 0;
};

class RepeatWhilePositive : public DecoratorTask {
public:
    SharedVariable<int> count;

private:
    bool CanRunChild() override { return count.Value() > 0; }
    // Counts down whether the child succeeded or failed, so a count of 2 means two runs.
    void OnChildFinished(TaskStatus) override { count.SetValue(count.Value() - 1); }
};

class BehaviourTest : public EngineTest {
protected:
    TaskPtr Task(char name, int ticks = 1, TaskStatus result = Success) {
        return bt::Leaf<Traced>([&](Traced& task) {
            task.trace = &trace;
            task.name = name;
            task.ticks = ticks;
            task.result = result;
        });
    }

    void Start(TaskPtr root) {
        tree = CreateNode("Npc").Add<BehaviourTree>();
        // Setting the root starts nothing by itself; Restart does, and the first tick comes with
        // the next frame.
        tree->_root = std::move(root);
        tree->Restart();
    }

    /// What has happened since the last call, with "|" after each frame.
    std::string Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            trace += '|';
        }
        return std::exchange(trace, "");
    }

    std::string trace;
    Ref<BehaviourTree> tree;
};

TEST_F(BehaviourTest, InstantTasksChainAndRunningOnesResume) {
    Start(bt::Selector(bt::Sequence(Task('a'), Task('b', 2), bt::Invert(Task('c')), Task('x')),
                       bt::AlwaysFail(Task('d')), bt::AlwaysSucceed(Task('e', 1, Failure)),
                       Task('y')));
    // Inverting c makes the sequence fail before x. The selector then tries d, which fails, and e,
    // which counts as a success, so y isn't reached. All of this happens in the second frame.
    EXPECT_EQ(Run(3), "(a)(b|b)(c)(d)(e)||");
    EXPECT_FALSE(tree->IsRunning());
}

TEST_F(BehaviourTest, RepeatersRunTheirChildOnceAFrame) {
    // Both countdowns share this one cell. The first uses it up, so x never runs.
    SharedVariable<int> count = 2;
    const auto countdown = [&](TaskPtr child) {
        return bt::Decorate<RepeatWhilePositive>(std::move(child),
                                                 [&](auto& task) { task.count = count; });
    };
    int tries = 0;
    Start(bt::Sequence(countdown(Task('a')), countdown(Task('x')),
                       bt::UntilSuccess(bt::Check([&] { return ++tries == 2; })),
                       bt::Repeat(Task('b', 2, Failure))));
    // The check fails in frame two, right after the second a, and succeeds in frame three, where b
    // starts. The failure of b doesn't end the repeat.
    EXPECT_EQ(Run(6), "(a)|(a)|(b|b)|(b|b)|");
}

TEST_F(BehaviourTest, WhileAbortsItsChildWhenTheConditionEnds) {
    bool isOpen = true;
    Start(bt::Selector(bt::While(bt::Check([&] { return isOpen; }), bt::Sequence(Task('a', 9))),
                       Task('b')));
    EXPECT_EQ(Run(2), "(a|a|");
    isOpen = false;
    // The condition is asked before the child ticks, so a ends without another tick and b runs in
    // the same frame.
    EXPECT_EQ(Run(1), ")(b)|");
}

TEST_F(BehaviourTest, TaskMayStopRestartOrDeactivateItsOwnTree) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { tree->Stop(); }, "(a)||"},
        {[&] { tree->Restart(); }, "(a)|(a)|"},
        {[&] { tree->GetNode().SetActive(false); }, "(a)||"},
    };
    for (const auto& [action, expected] : cases) {
        Start(bt::Repeat(bt::Sequence(Task('a'), bt::Do(action), Task('x'))));
        EXPECT_EQ(trace, "");
        EXPECT_EQ(Run(2), expected);
        // The next case makes a new tree, and this one must not go on writing to the shared trace.
        tree->Stop();
    }
}

TEST_F(BehaviourTest, DisablingPausesTasksAndWaits) {
    platform.step = 0.0625f;
    Start(bt::Sequence(Task('a', 2), bt::Wait(0.125f), Task('b', 9)));
    const auto pause = [&] {
        tree->SetEnabled(false);
        RunFor(1);
        tree->SetEnabled(true);
    };
    EXPECT_EQ(Run(1), "(a|");
    pause();
    // The wait begins in the first of these frames and has 0.0625 s behind it after the second. It
    // ends on the first frame after the pause, so pausing doesn't start it over.
    EXPECT_EQ(Run(2), "<>a)||");
    pause();
    EXPECT_EQ(Run(1), "(b|");
    tree->Restart();
    EXPECT_EQ(Run(1), ")(a|");
}

TEST_F(BehaviourTest, VariablesShareACellOrAProperty) {
    SharedVariable<int> first;
    // Copying a variable shares its cell instead of duplicating the value.
    SharedVariable<int> second = first;
    second.SetValue(4);
    EXPECT_EQ(first.Value(), 4);

    const auto unbound = SharedVariable<int>::Unbound();
    unbound.SetValue(4);
    EXPECT_EQ(unbound.Value(), 0);

    Node& node = CreateNode("Npc");
    const auto layer = SharedVariable<int>::Bind(node, &Node::Layer, &Node::SetLayer);
    layer.SetValue(3);
    EXPECT_EQ(node.Layer(), 3);
    node.SetLayer(7);
    EXPECT_EQ(layer.Value(), 7);
    node.Destroy();
    RunFrames();
    // With its node gone, a bound variable drops what is written and reads as 0.
    layer.SetValue(1);
    EXPECT_EQ(layer.Value(), 0);
}

}  // namespace
