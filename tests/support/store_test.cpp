/*
 * Brings a store to the point where a test can play it: the records of guidance are completed
 * first, then the scene is loaded and frames run until play is on and orders flow.
 */
#include "tests/support/store_test.h"

#include "game/core/afx_global.h"
#include "game/flow/framework/stage_base.h"
#include "game/ui/tutorial/tutorial_base.h"

void StoreTest::SkipGuidance() {
    using enum TutorialID;
    for (TutorialID id : {InitialIntroductionGameScreen, InitialIntroductionTaskScreen,
                          MenuButton_OrderApp, MenuButton_CloseBranch})
        TryToCountTutorial(id);
    ArchivePlayerTask& tasks = Archives().PlayerTask();
    while (!tasks.Play_IsAllTaskCleared())
        tasks.Play_SetCurrentTaskComplete(true);
}

void StoreTest::StartDay() {
    KQSceneManager::LoadPlay();
    RunFrames(2);
    // A failed ASSERT returns from StartDay alone, so the caller's next lines still run.
    ASSERT_TRUE(RunUntil([] {
        return GameState::Current().IsGamePlaying &&
               !GameManager().Order().IsOrderProcessingPaused();
    }));
}

void StoreTest::ResumeDay() {
    Relaunch();
    StartDay();
}

ControllerGame& StoreTest::Controller() { return *AfxGlobal::GetControllerGame(); }

KQTaskMyGameMain& StoreTest::Day() {
    // Needs a loaded level, as the day is looked up as the first task of its first stage.
    return *As<KQTaskMyGameMain>(Controller().CurrentLevel()->_stages.at(0)->_taskList.at(0));
}
