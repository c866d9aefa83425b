#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/machines/machine.h"
#include "game/order_app/order_app.h"
#include "game/people/customer.h"
#include "game/services/rate_my_app.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/kit/bars/gliding_bars.h"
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

    static int Level() { return Archives().Status().BusinessLevel_GetCurrentLevel(); }

    /// The number that the HUD's level bar shows, and how far its bar is going.
    struct LevelBar {
        int level = 0;
        float fill = 0;
        bool operator==(const LevelBar&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const LevelBar& bar) {
            return out << "level " << bar.level << " with the bar going to " << bar.fill;
        }
    };
    static LevelBar ShownLevelBar() {
        const auto& widget = *sight::Find<KQPfUIDayAndTime>();
        const std::string& caption = widget._textCafeLevel->Text();
        const size_t number = caption.find("<#ffff00>") + std::string_view("<#ffff00>").size();
        return {std::stoi(caption.substr(number)), widget._progressCafeLevel->GetValue()};
    }

    /// As a player does, once it has popped in; the robot's own taps would close it unasked.
    void CloseTheLevelUp() {
        const Lease<const KQPfUIStoreLevelUpgraded> dialog =
            sight::Find<KQPfUIStoreLevelUpgraded>();
        robot.Wait(1);
        robot.Tap(*sight::TouchPointOf(dialog->_btnOK->GetNode()));
        ASSERT_TRUE(robot.TryWaitUntil([&] { return !dialog || !dialog->IsShown(); }, 1));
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

// While the news of a level waits for free hands, the crew's servings go on filling a full bar at
// the level before: the new level shows first in its news, and on the bar once that is closed. Two
// levels reached at the station come one after the other, each on the bar as its news is closed.
TEST_F(Popups, TheLevelBarShowsANewLevelOnlyOnceItsNewsIsRead) {
    EnterStore();
    const int level = Level();
    KQTaskMyGameMain& day = *GetScenes().Find<KQTaskMyGameMain>();
    jobs::WorkAt(robot, Station());

    RaiseTheLevel();
    day.AddStoreExpByServing(KQWorkedBy::ByStaff, 1);
    robot.Wait(kPopupPatience);
    EXPECT_EQ(ShownLevelBar(), (LevelBar{level, 1})) << "a serving while the news waits";
    RaiseTheLevel();
    day.AddStoreExpByServing(KQWorkedBy::ByStaff, 1);
    ASSERT_EQ(Level(), level + 2);
    EXPECT_EQ(ShownLevelBar(), (LevelBar{level, 1}));

    jobs::Leave(robot);
    ASSERT_TRUE(robot.TryWaitUntil(LevelUpShows, kPopupPatience));
    EXPECT_EQ(ShownLevelBar(), (LevelBar{level, 1})) << "under the news";
    CloseTheLevelUp();
    EXPECT_EQ(ShownLevelBar(), (LevelBar{level + 1, 1})) << "the news of the next level waits";
    ASSERT_TRUE(robot.TryWaitUntil(LevelUpShows, kPopupPatience));
    CloseTheLevelUp();
    const LevelBar read = ShownLevelBar();
    EXPECT_EQ(read.level, level + 2);
    EXPECT_LT(read.fill, 1);
}

// A player who stays at the till meets the news between customers: never over a card or cash that
// is held out for a tap, nor over the keypad or the drawer.
TEST_F(Popups, AtTheTillALevelUpComesBetweenCustomers) {
    for (const KQType type : {KQType::Ingredient_HotDog_Bun, KQType::Ingredient_HotDog_Sausage,
                              KQType::Ingredient_HotDog_Ketchup})
        Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage, type, 20,
                                                              true);
    EnterStore();
    KQPfCounterBase& counter = *Truck()._counterFront;
    jobs::WorkAt(robot, counter);
    robot.WaitUntil(
        "a customer holding out the payment",
        [&] {
            const KQPfNPCCustomer* customer = counter.PendingCustomer();
            return customer && customer->PaymentMethod_IsHeldOut();
        },
        120);

    RaiseTheLevel();
    EXPECT_FALSE(robot.TryWaitUntil(LevelUpShows, kPopupPatience)) << "over the payment held out";
    const Bill bill = jobs::OpenPayment(robot, counter);
    EXPECT_FALSE(robot.TryWaitUntil(LevelUpShows, kPopupPatience)) << "over the payment's panel";
    jobs::EnterAmount(robot, jobs::AmountDue(bill));
    EXPECT_TRUE(robot.TryWaitUntil(LevelUpShows, kPopupPatience)) << "once the payment is taken";
}

// A thumb that rests on the stick, or a finger that drags the view, is a hand at work.
TEST_F(Popups, ALevelUpWaitsForTheFingerOnTheScreenToLift) {
    EnterStore();
    robot.Wait(kPopupPatience);
    RaiseTheLevel();
    robot.Stick({0, 0}, 2 * kPopupPatience);
    EXPECT_FALSE(LevelUpShows());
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
