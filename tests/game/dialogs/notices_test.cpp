/*
 * Checks the dialogs that put a question or an offer to the player: closing a branch, running out
 * of energy or money, boosts, tips and new counters. A test pops a dialog from the pool, shows it
 * with a callback that writes to the shared log, presses its buttons and compares the log, so both
 * the number of answers and their order count. Several tests show the same pooled object twice, to
 * prove that nothing of the first showing leaks into the second.
 */
#include "engine/core/localization.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/ad_screen.h"
#include "game/catalog/pool_id_list.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/queries.h"
#include "tests/game/dialogs/dialog_test.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class NoticeTest : public DialogTest {
protected:
    KQPfUIQueryCollectTipBox& OpenTips() {
        auto& query = Pop<KQPfUIQueryCollectTipBox>(PoolId::KQPfUIQueryCollectTipBox);
        // The tip box is dropped and the answer alone goes into the log, in the same form as for
        // the other dialogs.
        const auto onExit = [this](bool collected, KQPfTipBox*) { Answer()(collected); };
        query.ShowDialogBox(12.5f, 100, nullptr, false, false, {Owner::Forever(), onExit});
        return query;
    }
};

TEST_F(NoticeTest, TheCloseQuestionAnswersOnceByEveryWayOut) {
    using Query = KQPfUIDialogQueryCloseBranch;
    const auto open = [this]() -> Query& {
        auto& query = Pop<Query>(PoolId::KQPfUIDialogQueryCloseBranch);
        query.ShowDialogBox(false, Answer());
        return query;
    };
    // The second tap lands on the same point after the answer has been given, so a dialog that
    // answered twice would add a word to the log.
    PressTwice(open()._btnYes);
    PressTwice(open()._btnNo);
    PressTwice(open()._btnExit);
    open();
    RunFrames();
    // A tap in the corner of the screen, beside the dialog, counts as a no.
    Tap({5, 5});
    EXPECT_EQ(log, "yes;no;no;no;");
    EXPECT_FALSE(GetScenes().Find<Query>());
}

TEST_F(NoticeTest, ADialogWithoutATemplateFailsItsTestByName) {
    EXPECT_THAT(
        [] { Pop<DialogBase>(PoolId::KQPfUIDialogDailyQuest); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("Prefabs/UI/KQPfUIDialogDailyQuest")));
    Faults().Take();
}

TEST_F(NoticeTest, TheRefundKeepsItsCentsInATranslationThatHasNoPlaceForIt) {
    auto& question = *Pool().CreateObject<KQPfUIDialogConfirmCloseStoreWithRefund>(
        PoolId::KQPfUIDialogConfirmCloseStoreWithRefund);
    GetLocalization().AddTerm("xx", "TextCloseBranchPendingOrderDlgDesc1", "{0} wait");
    // This text has no {0}, so the amount has nowhere to go and has to be added to the sentence.
    GetLocalization().AddTerm("xx", "TextCloseBranchPendingOrderDlgDesc2", "Refund them");
    GetLocalization().SetCurrentLanguage("xx");
    question.ShowDialogBox(3, 17.75f, false, Answer());
    EXPECT_EQ(question._textDescription1->Text(), "3 wait");
    EXPECT_THAT(question._textDescription2->Text(), HasSubstr("a total of $17.75"));
    PressTwice(question._btnYes);
    EXPECT_EQ(log, "yes;");
}

TEST_F(NoticeTest, TheGuideForgetsTheReasonOfItsLastShowing) {
    auto& guide = Pop<KQPfUIGuideNotEnoughEnergy>(PoolId::KQPfUIGuideNotEnoughEnergy);
    guide.SetReasonText("To hire");
    guide.ShowDialogBox(true, false, Answer());
    EXPECT_TRUE(guide._rootEnergy->IsActiveSelf());
    Press(guide._btnExit);

    // The pool must hand out the same object again, or the checks below would look at a fresh
    // guide that never had a reason.
    ASSERT_EQ(&Pop<KQPfUIGuideNotEnoughEnergy>(PoolId::KQPfUIGuideNotEnoughEnergy), &guide);
    guide.ShowDialogBox(false, false, Answer());
    EXPECT_EQ(guide._textReason[0]->Text(), "");
    EXPECT_EQ(guide._textTitle->Text(), "Out of money");
    EXPECT_FALSE(guide._rootEnergy->IsActiveSelf());
    PressTwice(guide._btnMoveToBank);
    EXPECT_EQ(log, "no;yes;");
}

TEST_F(NoticeTest, AnOfferStaysOpenUntilItsVideoIsWatchedToTheEnd) {
    WaitForAVideoToLoad();
    auto& boost = Pop<KQPfUIQueryXPBoost>(PoolId::KQPfUIQueryXPBoost);
    boost.ShowDialogBox(false, Answer());
    Press(boost._btnWatchAD);
    RunFor(1);
    // Closes the video after about a second. The time that follows would have been enough to see
    // it to the end, yet the offer stays and no boost is stored.
    Press(GetAdMediation().Screen()->_close);
    WatchTheVideo();
    EXPECT_TRUE(boost.IsShown());
    EXPECT_EQ(Archives().RVStatus().DayToApplyXPBoost, 0);

    PressTwice(boost._btnWatchAD);
    WatchTheVideo();
    EXPECT_EQ(log, "yes;");
    Relaunch();
    EXPECT_EQ(Archives().RVStatus().DayToApplyXPBoost, 1);
}

TEST_F(NoticeTest, AVideoOfAnEarlierShowingCollectsNoTips) {
    WaitForAVideoToLoad();
    KQPfUIQueryCollectTipBox& query = OpenTips();
    Press(query._btnCollectByAD);
    // Sends the query back to the pool while its video still runs, and the next showing gets the
    // same object. The end of that video must not be taken for an answer to the new showing.
    query.DestroySelf();
    ASSERT_EQ(&OpenTips(), &query);
    WatchTheVideo();
    EXPECT_EQ(log, "");

    Press(query._btnCollectByAD);
    WatchTheVideo();
    EXPECT_EQ(log, "yes;");
}

TEST_F(NoticeTest, UnlockingACounterIsReportedBeforeThePauseEnds) {
    auto& query = Pop<KQPfUIQueryUnlockNewCounter>(PoolId::KQPfUIQueryUnlockNewCounter);
    // Writes the time scale at the moment of the call: 0 shows that the day was still paused when
    // the unlocking was reported.
    query.OnButtonUnlock = {Owner::Forever(),
                            [this](auto&) { log += fmt::format("unlock at {};", Time::Scale()); }};
    query.ShowDialogBox(KQType::Counter_FrontDesk1, true, false, Exit());
    PressTwice(query._btnUnlock);
    EXPECT_EQ(log, "unlock at 0;exit;");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
