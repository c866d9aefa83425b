/*
 * Checks the dialogs that hand out rewards: the daily report, the level-up dialog and the
 * achievements. Each fixture first writes what it needs into the static tables and the archive,
 * and only then opens its dialog from the pool. The claims are followed in two places, the archive
 * and the log, because with a counter on screen the energy may be stored well before its arrival
 * is announced. The last part kills a claim at one write after another and compares what is left.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/list_view.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/achievements_item.h"
#include "game/dialogs/daily_report.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/dialogs/dialog_test.h"
#include "tests/support/purchase_kills.h"

namespace {

using enum KQStoreRatingFactorType;

class DailyReportTest : public DialogTest {
protected:
    static void Sell(int customers, float income) {
        // Customers are added one by one, while the income of all their sales goes in as a single
        // sum.
        for (int i = 0; i < customers; ++i)
            Archives().DailyReport().AddCustomerCount(kTruck, false);
        Archives().DailyReport().AddIncomeForSales(kTruck, income, false);
    }
    // Replaces the rating table with two factors that share one range, so the expected stars can
    // be worked out by hand.
    static void SetRanges(float min, float max) {
        EditTables().StoreRating._ratingFactor = {{TotalCustomer, min, max},
                                                  {TotalSales, min, max}};
    }
    KQPfUIDailyReport& Open(KQPfUIMoney* counter = nullptr) {
        auto& report = Pop<KQPfUIDailyReport>(PoolId::KQPfUIDailyReport);
        report.ShowDialogBox(false, true, counter, Exit());
        // The report builds up step by step, and its last button shows when it has finished. The
        // half second after that lets the button settle before it is pressed.
        EXPECT_TRUE(RunUntil([&] { return report._btnStartNextDay->IsVisible(); }));
        RunFor(0.5f);
        return report;
    }
};

// A factor gives 1 star at the lower end of its range or below, and 5 at the upper end or above.
// In the range 10 to 30, 15 customers give 2 stars and sales of 20 give 3, and their mean is 2.5.
// A range that is empty or the wrong way round gives 1 star, however good the day was.
TEST_F(DailyReportTest, StarsFollowTheMeanOfTheFactorsWithinTheirRanges) {
    Sell(15, 20);
    constexpr std::array kFactors{TotalCustomer, TotalSales};
    const struct {
        float min, max, stars;
    } cases[] = {{0, 10, 5}, {10, 30, 2.5f}, {20, 30, 1}, {10, 10, 1}, {30, 10, 1}};
    for (const auto& [min, max, stars] : cases) {
        SetRanges(min, max);
        EXPECT_FLOAT_EQ(RateTheDay(kFactors).finalStarCount, stars) << min << ".." << max;
    }
    // Without factors there is no mean to take, and the result is 0, below the 1 star that a poor
    // day gets.
    EXPECT_EQ(RateTheDay({}).finalStarCount, 0);
}

TEST_F(DailyReportTest, TheFiguresFollowTheChosenBranchAndTheRatingCoversAll) {
    // Adds a second branch that sold nothing, to have something to switch to.
    Archives().GlobalItems().AddRetainedBranch(KQCityType::City2, false);
    SetRanges(0, 10);
    Sell(12, 30);
    Archives().DailyReport().AddExpenseForIngredients(kTruck, 31, false);
    // The profit is 30 for the sales less 31 for the ingredients and 0.25 of extra change, which
    // makes -1.25.
    Archives().DailyReport().AddChangeOverpaidInfo(kTruck, {}, {}, 0.25f, false);
    KQPfUIDailyReport& report = Open();
    EXPECT_EQ(report._textTotalCustomer->Text(), "12");
    EXPECT_EQ(report._textChangeOverpaidTitle->Text(), "Extra change (1)");
    EXPECT_EQ(report._textProfit->Text(), "<#ff0000>-$1.25</color>");
    EXPECT_TRUE(report._imgAssignedFoodTruck[0]->IsEnabled());

    // Switches to the empty branch. Its figures are zero, and zero counts as a profit in green and
    // not as a loss.
    Press(*report._radioBranches->GetRadioButtonAt(1));
    RunFrames();
    EXPECT_EQ(report._textProfit->Text(), "<#00ff00>$0.0</color>");
    EXPECT_EQ(report._textTotalExpense->GetColor(), Color::White());
    EXPECT_FALSE(report._imgAssignedFoodTruck[0]->IsEnabled());

    // 4 stars without tables and 1 for the empty branch make 2.5, of which whole ones pay: the
    // half star that the row shows says so.
    EXPECT_EQ(report._textStarEnergy->Text(), "2.5 stars: ⚡2, one for every full star");
    // Read just before the press, so that the check covers what this one button pays.
    const int before = Energy();
    Press(report._btnStartNextDay);
    RunFor(1);
    EXPECT_EQ(Energy(), before + 2);
}

// Taken one after the other as floats, 0.7 less 0.4 less 0.3 comes out a hair below zero. Unless
// the sum is taken to the cent, that would show as a loss.
TEST_F(DailyReportTest, BreakingEvenToTheCentIsNoLoss) {
    Sell(1, 0.7f);
    Archives().DailyReport().AddExpenseForIngredients(kTruck, 0.4f, false);
    Archives().DailyReport().AddChangeOverpaidInfo(kTruck, {}, {}, 0.3f, false);
    EXPECT_EQ(Open()._textProfit->Text(), "<#00ff00>$0.0</color>");
}

TEST_F(DailyReportTest, NextDayPaysOnceAfterTheStarsHaveFlown) {
    SetRanges(0, 10);
    Sell(10, 10);
    KQPfUIMoney& counter = ShowEnergyCounter();
    // Held by a reference, as the report is gone by the time it is looked at again.
    const Ref<KQPfUIDailyReport> report = Open(&counter);
    EXPECT_TRUE(GetScenes().Find<KQPfUITutorialTap>());

    PressTwice(report->_btnStartNextDay);
    RunFor(1);
    // After one second the stars are still on their way, and neither the new energy nor the exit
    // has been reported.
    EXPECT_EQ(log, "");
    RunFor(5);
    EXPECT_EQ(log, "energy 124;exit;");
    // The counter was put up for this test and shows just the 4 that flew to it, while the archive
    // went from 120 to 124.
    EXPECT_EQ(counter.Money(), 4);
    EXPECT_FALSE(report);

    Relaunch();
    EXPECT_EQ(Energy(), 124);
    Open();
    // The hand on the button belongs to the first report. That it has been shown is remembered
    // over the relaunch.
    EXPECT_FALSE(GetScenes().Find<KQPfUITutorialTap>());
}

class LevelUpTest : public DialogTest {
protected:
    // Stores the level before the dialog is shown, so that the archive and the dialog agree on it.
    KQPfUIStoreLevelUpgraded& Open(int level, int energy, float money) {
        Archives().Status().BusinessLevel_SetCurrentLevel(level, false);
        auto& dialog = Pop<KQPfUIStoreLevelUpgraded>(PoolId::KQPfUIStoreLevelUpgraded);
        dialog.ShowDialogBox(level, energy, money, true, false, Exit());
        return dialog;
    }
};

TEST_F(LevelUpTest, ListsWhatUnlocksAtExactlyThatLevelAndThenTheRewards) {
    // The tip jar and one busser unlock at level 4. The other busser belongs to level 3 and must
    // not be listed, although the store has passed that level too.
    EditTables().TipBox.TipBoxUnlockStoreLevel = 4;
    EditTables().StaffInfo._staffInfo = {
        {.StaffType = KQStaffType::Busser1, .UnlockBusinessLevel = 4},
        {.StaffType = KQStaffType::Busser2, .UnlockBusinessLevel = 3}};
    const Ref<KQPfUIStoreLevelUpgraded> dialog = Open(4, 1, 10);
    std::string names;
    // Keeps what follows the first line break of a name. Where there is none, find gives npos, and
    // npos + 1 wraps round to 0, so the whole name is kept.
    for (const auto& row : dialog->AllUnlockItems())
        names += row.name.substr(row.name.find('\n') + 1) + ";";
    EXPECT_EQ(names, "Tip Jar;Busser;+3.6/h;+1;+$10;");
    EXPECT_EQ(Time::Scale(), 0);

    // A second tap must not report another exit, nor may it disturb the time scale, which goes
    // back to 1 once.
    PressTwice(dialog->_btnOK);
    EXPECT_EQ(log, "exit;");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(dialog);
}

// A card that teaches a button of the HUD may come up while the dialog is open, as the sale that
// raised the level empties the stock: the tap on GREAT still counts, and the card shows itself once
// the dialog has gone, while the confetti still falls.
TEST_F(LevelUpTest, ATapOnGreatCountsThoughAHintCardComesUpMeanwhile) {
    KQPfUIStoreLevelUpgraded& dialog = Open(3, 1, 10);
    // Created after the dialog, so the card comes up while the dialog is still open. Both write
    // the same word to the log, which is why it is taken after each step.
    const Ref hint =
        Pool().CreateObject<KQPfUITutorialMenuButton>(PoolId::KQPfUITutorialMenuButton);
    hint->StartTutorial({50, 60, 0}, Exit());
    RunFor(1);
    Press(dialog._btnOK);
    EXPECT_EQ(TakeLog(), "exit;");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->_textTapToContinue->GetNode().IsActiveSelf()) << "it has not been seen yet";

    RunFor(1);
    // The card is dismissed by a tap in the middle of the screen, but only now that the dialog has
    // gone and the card has shown itself.
    Tap(Vec2(GetPlatform().ScreenSize()) / 2.0f);
    RunFor(1);
    EXPECT_EQ(TakeLog(), "exit;");
    EXPECT_FALSE(hint);
}

TEST_F(LevelUpTest, AtTheCapWithoutRewardsThereIsNoList) {
    // At this level customers come no faster than before, and with no energy and no money there is
    // no reward to list either.
    auto& dialog = Open(Tables().StoreOption.CustomerFasterSpawnMaxBusinessLevel, 0, 0);
    EXPECT_FALSE(dialog._rootUnlockService->IsActiveSelf());
    EXPECT_TRUE(dialog._rootNoUnlockService->IsActiveSelf());
}

class AchievementsDialogTest : public DialogTest {
protected:
    static constexpr int kMoneyRow = 9;

    /// Only the one about money, far down the list, has been worked on.
    void Open(float earned, KQPfUIMoney* counter) {
        // The order matters: the table is filled and initialized first, then progress is recorded
        // against it, and the dialog opens last.
        KQStaticDataAchievements& table = EditTables().Achievements;
        table = {};
        for (int row = 0; row < kMoneyRow; ++row)
            table._achievementInfos.push_back(
                {100 + row, KQAchievementType::ServeCustomers, {}, {{5, 1}}});
        table._achievementInfos.push_back(
            {200, KQAchievementType::EarnMoney, {}, {{100, 10}, {2000, 20}}});
        table.InitializeData();
        Archives().Achievements().TryToUpdateValue(
            KQWorkedBy::ByPlayer, KQAchievementType::EarnMoney, false, earned, {}, false, true);
        dialog = Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
        dialog->ShowDialogBox(false, counter, Exit());
        RunFor(1.5f);
        // A row out of view gives null. That the tenth row can be found shows that the list has
        // scrolled down to the claim by itself.
        ASSERT_TRUE(dialog->_listScrollView->ShownRow(kMoneyRow));
    }
    // Looks the row up at every call instead of keeping it, since the list may have moved in the
    // meantime.
    KQPfUIAchievementsItem& Row() const {
        return *dialog->_listScrollView->ShownRow(kMoneyRow)->Get<KQPfUIAchievementsItem>();
    }
    std::string Progress() const { return Row()._progressBar->_textCustom->Text(); }

    Ref<KQPfUIAchievements> dialog;
};

// A player who claims one row after another finds each next claim where it was; the list moves on
// only when no claim is left in view.
TEST_F(AchievementsDialogTest, AClaimMovesTheListOnlyWhenNoOtherClaimShows) {
    // Row 2 is in view together with the first claim, and the last row is not, so the two passes
    // cover a list that stays and a list that moves.
    for (const int nextClaim : {2, kMoneyRow}) {
        KQStaticDataAchievements& table = EditTables().Achievements;
        table = {};
        for (int row = 0; row <= kMoneyRow; ++row) {
            const bool done = row == 0 || row == nextClaim;
            // The ids differ from one pass to the next, so a claim made in the first pass cannot
            // mark a row of the second as done. The second step, at 50, is out of reach, so row 0
            // has nothing more to claim after its first reward.
            table._achievementInfos.push_back(
                {1000 * nextClaim + row,
                 done ? KQAchievementType::ServeCustomers : KQAchievementType::EarnMoney,
                 {},
                 {{5, 1}, {50, 1}}});
        }
        table.InitializeData();
        Archives().Achievements().TryToUpdateValue(
            KQWorkedBy::ByPlayer, KQAchievementType::ServeCustomers, false, 5, {}, false, true);
        dialog = Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
        dialog->ShowDialogBox(false, &ShowEnergyCounter(), Exit());
        RunFor(1.5f);
        ListView& list = *dialog->_listScrollView;
        ASSERT_TRUE(list.ShownRow(0));
        // Noted before the claim, as the list may have moved by the time of the checks.
        const bool inView = list.ShownRow(nextClaim);
        const float before = inView ? list.ShownRow(nextClaim)->GetNode().Position().y : 0;

        Press(list.ShownRow(0)->Get<KQPfUIAchievementsItem>()->_buttonCollectReward);
        RunFor(3);
        ASSERT_TRUE(list.ShownRow(nextClaim)) << nextClaim;
        if (inView)
            EXPECT_EQ(list.ShownRow(nextClaim)->GetNode().Position().y, before);
        // Makes sure that the layout really gave one case of each kind. If both rows were in view,
        // the moving list would go untested.
        EXPECT_EQ(inView, nextClaim == 2);
        // Sends the dialog back to the pool, so that the next pass opens it anew over the new
        // table.
        dialog->DestroySelf();
        RunFrames();
    }
}

// Moved to a claim, as far as the last row, the list shows its top row whole below its edge, from
// 4:3 to 21:9, and the claim whole.
TEST_F(AchievementsDialogTest, TheListMovesToAClaimWithItsTopRowWhole) {
    constexpr int kRows = 14;
    for (const IVec2& size : {IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2520, 1080}})
        for (const int claim : {3, kRows - 1}) {
            // Set before the dialog is popped, so that the list is laid out for this size.
            platform.screenSize = size;
            KQStaticDataAchievements& table = EditTables().Achievements;
            table = {};
            for (int row = 0; row < kRows; ++row)
                table._achievementInfos.push_back({100 * claim + row,
                                                   row == claim ? KQAchievementType::ServeCustomers
                                                                : KQAchievementType::EarnMoney,
                                                   {},
                                                   {{5, 1}, {50, 1}}});
            table.InitializeData();
            Archives().Achievements().TryToUpdateValue(
                KQWorkedBy::ByPlayer, KQAchievementType::ServeCustomers, false, 5, {}, false, true);
            dialog = Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
            dialog->ShowDialogBox(false, nullptr, Exit());
            RunFor(1.5f);
            const ListView& list = *dialog->_listScrollView;
            const Rect view = ScreenRectOf(list.GetNode());
            constexpr float kSliver = 1;  ///< Pixels.
            // Goes through the rows that the list has built and passes over the others, which give
            // null.
            for (int index = 0; index < kRows; ++index)
                if (const ListRow* row = list.ShownRow(index)) {
                    const Rect rect = ScreenRectOf(row->GetNode());
                    // The y axis points up. A row is out of sight above the list when its lower
                    // edge is at the list's upper edge or higher. Any other row must have its own
                    // upper edge inside, so a row cut by the edge fails both conditions.
                    const bool above = rect.min.y >= view.Max().y - kSliver;
                    EXPECT_TRUE(above || rect.Max().y <= view.Max().y + kSliver)
                        << size.x << "x" << size.y << ": row " << index << " under the edge";
                }
            ASSERT_TRUE(list.ShownRow(claim));
            const Rect claimed = ScreenRectOf(list.ShownRow(claim)->GetNode());
            EXPECT_TRUE(claimed.min.y >= view.min.y && claimed.Max().y <= view.Max().y) << claim;
            dialog->DestroySelf();
            RunFrames();
        }
}

// As the list opens the hand points at the first claim; while claims are left, no hand leads out of
// the list; once the last is claimed, one points at the way out.
TEST_F(AchievementsDialogTest, TheWayOutIsShownOnlyOnceNothingIsLeftToClaim) {
    KQStaticDataAchievements& table = EditTables().Achievements;
    table = {};
    // Five customers are recorded, so rows 0 and 2 have a claim and row 1, with its goal of 50,
    // does not.
    for (int row = 0; row < 3; ++row)
        table._achievementInfos.push_back({100 + row,
                                           KQAchievementType::ServeCustomers,
                                           {},
                                           {{row == 1 ? 50.0f : 5.0f, 1}, {50, 1}}});
    table.InitializeData();
    Archives().Achievements().TryToUpdateValue(
        KQWorkedBy::ByPlayer, KQAchievementType::ServeCustomers, false, 5, {}, false, true);
    dialog = Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
    dialog->ShowDialogBox(false, &ShowEnergyCounter(), Exit());
    RunFor(1.5f);
    ListView& list = *dialog->_listScrollView;
    // The two seconds let the energy fly off and the hand move to its next place before a test
    // looks for it.
    const auto claim = [&](int row) {
        Press(list.ShownRow(row)->Get<KQPfUIAchievementsItem>()->_buttonCollectReward);
        RunFor(2);
    };

    const auto* first = GetScenes().Find<KQPfUITutorialTap>();
    ASSERT_TRUE(first);
    // Compares addresses: the hand has to point at this very node, not merely at a spot near it.
    EXPECT_EQ(first->PointedAt(),
              &list.ShownRow(0)->Get<KQPfUIAchievementsItem>()->GetClaimButtonCenterPoint());
    claim(0);
    EXPECT_FALSE(GetScenes().Find<KQPfUITutorialTap>()) << "another claim is left";
    // The last claim that is left. Row 1 is unfinished, but that must not keep the hand from
    // showing the way out.
    claim(2);
    const auto* hand = GetScenes().Find<KQPfUITutorialTap>();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->PointedAt(), &dialog->_btnExit->GetCenterPoint());
}

/// On a phone's screen and a wide phone's, each in a game of its own.
class AchievementsOnAScreenTest : public AchievementsDialogTest,
                                  public testing::WithParamInterface<IVec2> {};

// The hand on the first claim comes from a side where its body is over no other control, and well
// clear of the close button, so that nobody takes it for a hand on that. On the wide screen it came
// at the claim from under the close button.
TEST_P(AchievementsOnAScreenTest, TheHandOnAClaimKeepsClearOfTheCloseButton) {
    // Gives the wider of the gaps along x and y, which is negative where the two overlap. If one
    // ends at x 10 and the other starts at x 13 on the same height, the result is 3. Across a
    // corner it is less than the true distance, so the check errs on the strict side.
    const auto gapBetween = [](const Rect& a, const Rect& b) {
        const Vec2 apart = glm::max(a.min - b.Max(), b.min - a.Max());
        return std::max(apart.x, apart.y);
    };
    platform.screenSize = GetParam();
    KQStaticDataAchievements& table = EditTables().Achievements;
    table = {};
    // All four rows can be claimed, so there are other claim buttons close by for the hand to
    // cover.
    for (int row = 0; row < 4; ++row)
        table._achievementInfos.push_back(
            {300 + row, KQAchievementType::ServeCustomers, {}, {{5, 1}, {50, 1}}});
    table.InitializeData();
    Archives().Achievements().TryToUpdateValue(
        KQWorkedBy::ByPlayer, KQAchievementType::ServeCustomers, false, 5, {}, false, true);
    dialog = Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
    dialog->ShowDialogBox(false, &ShowEnergyCounter(), Exit());
    RunFor(2);
    // The hand that points: a spare one of the pool may lie idle beside it.
    const KQPfUITutorialTap* hand = nullptr;
    // Takes a hand that has a target, since the first one found might be the idle one.
    for (const KQPfUITutorialTap* each : GetScenes().FindAll<KQPfUITutorialTap>())
        if (each->PointedAt())
            hand = each;
    ASSERT_TRUE(hand);
    const Node* glove = hand->GetNode().FindDescendant("Glove");
    ASSERT_TRUE(glove);
    const Rect claim = TouchRectOf(*hand->PointedAt());
    const Rect close = ScreenRectOf(dialog->_btnExit->GetNode());
    // The glove's size is given in units of the canvas, and the rectangles it is compared with are
    // in pixels.
    const float length = glove::kSize * Canvas::ScaleFactor();
    for (const Quad& part : OutlineOfGlove(*glove)) {
        // Starts from an inside-out box, so that the first corner sets both ends.
        Vec2 min{kInfinity}, max{-kInfinity};
        for (const Vec2& corner : part) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
        const Rect body = Rect::FromCorners(min, max);
        // The box around a slanted part is larger than the part itself, so the glove keeps at
        // least half its length away from the button.
        EXPECT_GT(gapBetween(body, close), length / 2);
        // Tries a grid of 9 by 9 points on each part of the glove, edges included, as 0.125 adds
        // up to exactly 1. Corners 1 and 3 are the neighbours of corner 0, so the two steps span
        // the part even when it is turned, where its box would report controls that it does not
        // touch.
        for (const Rect& control : ControlsOnScreen(claim))
            for (float u = 0; u <= 1; u += 0.125f)
                for (float v = 0; v <= 1; v += 0.125f)
                    EXPECT_FALSE(control.Contains(part[0] + (part[1] - part[0]) * u +
                                                  (part[3] - part[0]) * v))
                        << "over a control at " << control.min.x << "," << control.min.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, AchievementsOnAScreenTest,
                         testing::Values(IVec2{1600, 740}, IVec2{1280, 720}),
                         [](const testing::TestParamInfo<IVec2>& info) {
                             // Names each run after its size, such as 1600x740, so a failure tells
                             // the screen it happened on.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

// The progress shown is capped at the goal of the current step, so 150.5 earned reads as 100 of
// 100 until the claim. The next step then counts the full 150.5 toward 2,000.
TEST_F(AchievementsDialogTest, ScrollsToAClaimWhichPaysOnceAndShowsTheNextStepOnArrival) {
    Open(150.5f, &ShowEnergyCounter());
    EXPECT_EQ(Progress(), "$100 / $100");
    EXPECT_TRUE(GetScenes().Find<KQPfUITutorialTap>());

    PressTwice(Row()._buttonCollectReward);
    // The archive has the reward at once and only once, although the button was pressed twice. The
    // log stays empty until the energy arrives at the counter.
    EXPECT_EQ(Energy(), 130);
    EXPECT_EQ(log, "");
    RunFor(2);
    EXPECT_EQ(log, "energy 130;change 10;");
    EXPECT_EQ(Progress(), "$150.5 / $2,000");
    EXPECT_EQ(Row()._textRewardCount->Text(), "x20");
    EXPECT_FALSE(Row()._buttonCollectReward->GetEnabled());
}

TEST_F(AchievementsDialogTest, ARewardArrivesAlsoAfterClosing) {
    // Earning exactly the 100 of the goal is enough for a claim.
    Open(100, &ShowEnergyCounter());
    Press(Row()._buttonCollectReward);
    PressTwice(dialog->_btnExit);
    // The new total is announced on the way out, before the exit. The energy in flight still
    // arrives later and brings the change of 10 with it, though the dialog is gone.
    EXPECT_EQ(TakeLog(), "energy 130;exit;");
    RunFor(2);
    EXPECT_EQ(log, "energy 130;change 10;");
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(GetScenes().Find<KQPfUITutorialTap>());
}

TEST_F(AchievementsDialogTest, WithoutACounterEveryStepIsPaidAtOnceUntilAllAreDone) {
    // Earns enough for both steps. The first two presses pay 10 and 20, and the third finds
    // nothing more to claim.
    Open(5000, nullptr);
    for (int i = 0; i < 3; ++i)
        Press(Row()._buttonCollectReward);
    EXPECT_EQ(log, "energy 130;change 10;energy 150;change 20;");
    EXPECT_EQ(Progress(), "$2,000 / $2,000");
    EXPECT_TRUE(Row()._rootAllCompleted->IsActiveSelf());
}

/// A claim, killed after each of its writes.
class AchievementKillTest : public PurchaseKills<DialogTest> {
protected:
    static constexpr int kID = 200;

    // The progress is recorded before the start is kept, so each attempt begins with the same
    // single claim waiting. The 150 earned reach the first step but not the second, which leaves
    // exactly one claim to make.
    AchievementKillTest() {
        ListOneAchievement();
        Archives().Achievements().TryToUpdateValue(
            KQWorkedBy::ByPlayer, KQAchievementType::EarnMoney, false, 150, {}, false, true);
        KeepTheStart();
    }
    static void ListOneAchievement() {
        KQStaticDataAchievements& table = EditTables().Achievements;
        table = {};
        table._achievementInfos.push_back(
            {kID, KQAchievementType::EarnMoney, {}, {{100, 10}, {2000, 20}}});
        table.InitializeData();
    }
    // Fills the table again first, so the dialog does not depend on what the table holds at the
    // start of an attempt.
    void OpenTheList() {
        ListOneAchievement();
        dialog = Pop<KQPfUIAchievements>(PoolId::KQPfUIAchievements);
        dialog->ShowDialogBox(false, nullptr, Exit());
        RunFor(1.5f);
        RunFrames();
    }
    // Taps without running frames first, as Press would: the list has already been laid out when
    // it was opened.
    void Claim() {
        TapOn(dialog->_listScrollView->ShownRow(0)
                  ->Get<KQPfUIAchievementsItem>()
                  ->_buttonCollectReward);
    }
    // Both values have to change together. Energy without the step would let the same claim pay
    // again, and the step without the energy would lose the reward.
    static std::pair<int, int> EnergyAndStep() {
        return {Energy(), Archives().Achievements().GetCurrentWorkingStepIndexOf(kID)};
    }

    Ref<KQPfUIAchievements> dialog;
};

TEST_F(AchievementKillTest, AKilledClaimPaysOnceOrNotAtAll) {
    const auto outcome = [this](int writes) {
        BuyFromTheStart([this] { Claim(); }, writes, [this] { OpenTheList(); });
        return EnergyAndStep();
    };
    // No write gives the state before the claim, and a limit that is never reached gives the state
    // after it. These are the two outcomes that any kill in between may leave.
    const auto before = outcome(0);
    const auto whole = outcome(INT32_MAX);
    // Stops here if a claim left alone does not pay 10 and move on by one step, because the
    // comparisons below would then prove nothing.
    ASSERT_EQ(whole, std::pair(before.first + 10, before.second + 1));
    for (int writes = 1; writes <= kMostWrites; ++writes) {
        const auto [energy, step] = outcome(writes);
        EXPECT_TRUE(std::pair(energy, step) == before || std::pair(energy, step) == whole)
            << "killed after " << writes << " writes: energy " << energy << ", step " << step;
    }
}

}  // namespace
