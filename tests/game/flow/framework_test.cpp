/*
 * Checks the flow that carries a level: tasks follow each other within a stage, stages within the
 * level, and the level ends in success or failure. Further tests cover switching UI modes,
 * blending between cameras, and a store level whose HUD accessors have no controller behind them.
 * Each subject is a small tree of nodes built from a Template, with its fields wired inside the
 * callback before the test drives it.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "game/core/game_state.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/controller_ui_base.h"
#include "game/flow/framework/level_map_base.h"
#include "game/flow/framework/stage_base.h"
#include "game/flow/framework/task_base.h"
#include "game/flow/store_level.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Writes down each outcome instead of acting on it, so a test sees which one came and how often.
class RecordingLevel : public KQLevelMapBase {
public:
    std::vector<std::string> results;

private:
    void _ProcessLevelSuccess() override { results.emplace_back("success"); }
    void _ProcessLevelFail() override { results.emplace_back("fail"); }
};

class FrameworkTest : public GameTest {
protected:
    /// Two stages: the first has two tasks, the second one.
    FrameworkTest() {
        // The tree is wired first, as PrepareLevel and StartLevel work on the stages and tasks
        // listed here. The few frames afterwards let the first task start.
        Node& root = Instantiate(Template("Subject", [this](Node& node) {
            level = node.Add<RecordingLevel>();
            level->_mapRoot = node;
            // Tasks 0 and 1 belong to the first stage and task 2 to the second; the tests address
            // them by this running number.
            for (int taskCount : {2, 1}) {
                auto& stage = node.AddChild("Stage").Add<KQStageBase>();
                level->_stages.emplace_back(stage);
                for (int i = 0; i < taskCount; ++i)
                    stage._taskList.push_back(tasks.emplace_back(node.Add<KQTaskSample>()));
            }
        }));
        root.Get<RecordingLevel>()->PrepareLevel();
        level->StartLevel();
        RunFrames(5);
    }

    std::vector<bool> Started() const {
        return {tasks[0]->IsTaskStarted(), tasks[1]->IsTaskStarted(), tasks[2]->IsTaskStarted()};
    }

    void Finish(int task, bool success) {
        tasks[task]->InvokeTaskComplete(0, success, success);
        // Leaves time for the next task, stage or outcome to follow before the test looks.
        RunFor(3);
    }

    Ref<RecordingLevel> level;
    std::vector<Ref<KQTaskBase>> tasks;
};

TEST_F(FrameworkTest, TasksAndStagesRunInOrderAndOnlyTheFirstReportCounts) {
    EXPECT_EQ(GameState::Current().gameState, GameState::State::Playing);
    EXPECT_THAT(Started(), ElementsAre(true, false, false));
    Finish(0, true);
    // A second report for the same task, now a failure, must be ignored; if it counted, the
    // results would hold a "fail".
    Finish(0, false);
    EXPECT_THAT(Started(), ElementsAre(false, true, false));
    Finish(1, true);
    // The first stage is complete, but the level must not end while another stage is left.
    EXPECT_THAT(level->results, ElementsAre());
    Finish(2, true);
    EXPECT_THAT(level->results, ElementsAre("success"));
}

TEST_F(FrameworkTest, AFailedTaskFailsTheLevel) {
    Finish(0, false);
    // The failure ends the level at once: neither the next task nor the second stage starts.
    EXPECT_THAT(Started(), ElementsAre(false, false, false));
    EXPECT_THAT(level->results, ElementsAre("fail"));
}

class TwoScreens : public ControllerUIBase {
public:
    std::vector<Ref<Node>> screens;

private:
    // The mode is the index into the screens, so a number past the end, such as 7, has no screen.
    Node* _ObjectOfMode(int mode) const override { return ElementOrDefault(screens, mode); }
};

using UIModeTest = EngineTest;

TEST_F(UIModeTest, AModeReplacesOrCoversTheOthers) {
    Node& root = Instantiate(Template("Subject", [](Node& node) {
        node.Add<TwoScreens>().screens = {node.AddChild("A"), node.AddChild("B")};
    }));
    auto& ui = *root.Get<TwoScreens>();
    const auto shown = [&] {
        return std::vector{ui.screens[0]->IsActiveSelf(), ui.screens[1]->IsActiveSelf()};
    };
    ui.SetUIMode(1);
    ui.SetUIMode(0);
    // A mode without a screen changes nothing: the first screen stays up.
    ui.SetUIMode(7);
    EXPECT_THAT(shown(), ElementsAre(true, false));
    // Pushing lays the second screen over the first, which stays active, whereas setting a mode
    // hides the other.
    ui.PushUIMode(1);
    EXPECT_THAT(shown(), ElementsAre(true, true));
    ui.PopupUIMode();
    EXPECT_THAT(shown(), ElementsAre(true, false));
    ui.SetUIMode(ControllerUIBase::kNoMode);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    // Hiding everything leaves the last mode, 0, as the current one, so this value does not tell
    // whether a screen is showing.
    EXPECT_EQ(ui.GetCurrentUIMode(), 0);
}

using CameraManagerTest = EngineTest;

TEST_F(CameraManagerTest, ABlendThatIsGivenHoldsForThatChangeOnly) {
    Node& camera = Instantiate(Template("Subject", [](Node& node) {
        node.Add<Camera>();
        node.Add<CameraBrain>();
        node.Add<ControllerCameraManager>();
    }));
    // Makes a new camera at x and returns where the view stands half a second after the switch.
    const auto goTo = [&](float x, std::optional<CameraBlend> blend) {
        Node& rig = CreateNode("Rig");
        rig.Add<VirtualCamera>();
        rig.SetPosition({x, 0, 0});
        camera.Get<ControllerCameraManager>()->ActivateNewCamera(rig.Get<VirtualCamera>(), blend);
        RunFor(0.5f);
        return camera.Position().x;
    };
    goTo(0, {});
    EXPECT_NEAR(goTo(10, CameraBlend{BlendStyle::Cut}), 10, 1e-3f);
    // Halfway from 10 to 20 after half a second: the default blend is back, where a cut that
    // lasted would already stand at 20.
    EXPECT_NEAR(goTo(20, {}), 15, 0.4f);
}

using StoreLevelTest = GameTest;

TEST_F(StoreLevelTest, WithoutItsControllerTheHudAccessorsDoNothing) {
    Node& root = Instantiate(Template("Subject", [](Node& node) {
        auto& level = node.Add<KQLevelMapMyGame>();
        level._mapRoot = node;
        auto& stage = node.AddChild("Stage").Add<KQStageMyGame>();
        level._stages.emplace_back(stage);
        stage._taskList.emplace_back(node.Add<KQTaskSample>());
    }));
    KQLevelMapMyGame& level = *root.Get<KQLevelMapMyGame>();
    level.UINextTask_Show(true);
    level.UIOrderButton_Show(true);
    level.UICloseBranchButton_StartEffect();
    level.UIDayAndTime_StoreLevel_Refresh(true, 10);
    level.UIPendingCustomerOrder_RefreshPendingOrders();
    EXPECT_FALSE(level.UIOrderButton_IsVisible());
    EXPECT_FALSE(level.UICloseBranchButton_IsVisible());
    EXPECT_EQ(level.UIOrderButton_Get(), nullptr);
    EXPECT_EQ(level.UIDayAndTime_GetCenterPosition(), Vec3{0});
    // Unlike the zero vector above, the fallback here is a point at the full height of the screen.
    EXPECT_EQ(level.UINextTask_GetPosition(), Vec3(0, float(platform.ScreenSize().y), 0));
}

}  // namespace
