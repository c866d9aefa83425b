#include "game/catalog/menu_type_list.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/kitchen/machines/machine.h"
#include "game/order_app/order_app.h"
#include "game/services/rate_my_app.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "tests/play/play_test.h"

namespace {

constexpr KQMenuType kHotDog = KQMenuType::HotDog_Classic;
/// Longer than a popup that nobody asked for waits for the fingers to rest.
constexpr float kPopupPatience = 2;

class Popups : public PlayTest {
protected:
    Popups() { SkipGuidance(); }

    /// As the crew's serving does while the player is busy elsewhere.
    static void RaiseTheLevel() {
        KQTaskMyGameMain& day = *GetScenes().Find<KQTaskMyGameMain>();
        const int level = Archives().Status().BusinessLevel_GetCurrentLevel();
        while (Archives().Status().BusinessLevel_GetCurrentLevel() == level)
            day.AddStoreExpByServing(KQWorkedBy::ByStaff, 1);
    }

    static bool LevelUpShows() {
        const auto* dialog = sight::Find<KQPfUIStoreLevelUpgraded>();
        return dialog && dialog->IsShown();
    }

    static bool RatingShows() { return sight::Find<KQPfUIRateMyApp>() != nullptr; }
    static bool ClosingLessonShows() { return sight::Find<KQPfUITutorialMenuButton>() != nullptr; }

    /// Counts the close button's lesson as never shown, so that it comes at the closing hour.
    static void ShowTheClosingLessonAgain() {
        auto& tutorial = Archives().Tutorial();
        tutorial.AddTutorialShowCountForTutorialID(
            TutorialID::MenuButton_CloseBranch,
            -tutorial.GetTutorialShowCountForTutorialID(TutorialID::MenuButton_CloseBranch), true);
    }

    /// Whichever box the close button opens at this hour.
    static bool CloseBranchAnswers() {
        const auto* refused = sight::Find<KQPfUIAskYesNo>();
        const auto* asked = sight::Find<KQPfUIDialogQueryCloseBranch>();
        return (refused && refused->IsShown()) || (asked && asked->IsShown());
    }
};

TEST_F(Popups, ALevelUpWaitsUntilTheRecipeUnderWayIsDone) {
    EnterStore();
    jobs::WorkAt(robot, Station());
    const int finished = Records().CompletedMenu_GetCount(kHotDog);

    RaiseTheLevel();
    EXPECT_FALSE(robot.TryWaitUntil(LevelUpShows, kPopupPatience));
    jobs::Assemble(robot, Station(), kHotDog);
    EXPECT_EQ(Records().CompletedMenu_GetCount(kHotDog), finished + 1);
    EXPECT_FALSE(LevelUpShows());

    jobs::Leave(robot);
    EXPECT_TRUE(robot.TryWaitUntil(LevelUpShows, kPopupPatience));
}

// The rating prompt comes once, when the task to reach a level begins: here with the dish that
// ends the task before it.
TEST_F(Popups, TheRatingPromptWaitsUntilThePlayerLeavesTheStation) {
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    tasks.push_back(
        {.TaskType = KQTask::Task_CookMenu, .TotalCount = 1, .TargetRecipeType = kHotDog});
    tasks.push_back({.TaskType = KQTask::Task_UpgradeStoreLevel, .TotalCount = 1, .TargetInt = 99});
    EnterStore();
    jobs::WorkAt(robot, Station());
    jobs::Assemble(robot, Station(), kHotDog);
    ASSERT_EQ(jobs::CurrentTask(), KQTask::Task_UpgradeStoreLevel);

    EXPECT_FALSE(robot.TryWaitUntil(RatingShows, kPopupPatience));
    const int finished = Records().CompletedMenu_GetCount(kHotDog);
    jobs::Assemble(robot, Station(), kHotDog);
    EXPECT_EQ(Records().CompletedMenu_GetCount(kHotDog), finished + 1);
    EXPECT_FALSE(RatingShows());

    jobs::Leave(robot);
    EXPECT_TRUE(robot.TryWaitUntil(RatingShows, kPopupPatience));
}

TEST_F(Popups, ALevelUpDueAsTheCloseButtonIsTappedLeavesTheTapToTheButton) {
    EnterStore();
    robot.Wait(kPopupPatience);
    const KQPfUISimpleButton& close = *sight::Find<KQLevelMapMyGame>()->UICloseBranchButton_Get();
    const Vec2 point = *sight::TouchPointOf(close.GetNode());

    RaiseTheLevel();
    robot.Tap(point);
    EXPECT_TRUE(robot.TryWaitUntil(CloseBranchAnswers, 1));
    EXPECT_FALSE(robot.TryWaitUntil(LevelUpShows, kPopupPatience));

    // At opening time the button only says how long to stay open; once that is read, the news
    // comes.
    robot.TapOn(*robot.WaitFor<KQPfUIAskYesNo>("the answer to the close button")._btnYes);
    EXPECT_TRUE(robot.TryWaitUntil(LevelUpShows, kPopupPatience));
}

// The close button's lesson covers the whole screen and ends on any tap. Due as the player taps the
// phone, it leaves that tap to the phone and comes once the phone is put away.
TEST_F(Popups, TheClosingLessonDueAsThePhoneIsTappedLeavesTheTapToThePhone) {
    ShowTheClosingLessonAgain();
    EnterStore();
    robot.Wait(kPopupPatience);
    const Vec2 phone =
        *sight::TouchPointOf(sight::Find<KQLevelMapMyGame>()->UIOrderButton_Get()->GetNode());

    GameManager().DayAndNight().ResetElapsedSecondsWith(
        float(Tables().StoreOption.ClosingHour) * 3600 - 0.5f);
    ASSERT_TRUE(
        robot.TryWaitUntil([] { return GameManager().DayAndNight().IsStoreClosingTime(); }, 1));
    robot.Tap(phone);
    const auto phoneShows = [] { return sight::Find<KQPfUIOrderApp>() != nullptr; };
    EXPECT_TRUE(robot.TryWaitUntil(phoneShows, 1)) << "the tap opened the phone";
    EXPECT_FALSE(robot.TryWaitUntil(ClosingLessonShows, kPopupPatience));

    robot.TapOn(*robot.WaitFor<KQPfUIOrderApp>("the phone")._btnExit);
    EXPECT_TRUE(robot.TryWaitUntil(ClosingLessonShows, kPopupPatience));
}

}  // namespace
