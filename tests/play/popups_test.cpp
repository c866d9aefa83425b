#include "game/catalog/menu_type_list.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/kitchen/machines/machine.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/popups/ask_yes_no.h"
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

}  // namespace
