/*
 * Plays through the pooled popups, the banners and the scene fade as a player would, with taps and
 * elapsed time. Popups are taken from the object pool, shown with a callback, answered, and
 * expected back in the pool, so many checks look at what a reused object still carries from its
 * last use. The dialogs share the global time scale, which they stop and must restore.
 */
#include "engine/ui/canvas.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/kit/popups/confirm_dialog.h"
#include "game/ui/kit/popups/scene_fade.h"
#include "tests/game/ui/kit_test.h"

namespace {

using namespace kit;
using Confirm = KQPfUIConfirmDialogBox;

class KitPopupsTest : public KitTest {
protected:
    static KQPfUIAskYesNo& PopBox(Node* parent = nullptr) {
        return *Pool().PopupObject<KQPfUIAskYesNo>(PoolId::KQPfUIAskYesNo, parent);
    }
    static Confirm& PopConfirm() {
        return *Pool().PopupObject<Confirm>(PoolId::KQPfUIConfirmDialogBox);
    }

    std::vector<bool> answers;
    // Appends every answer, so a test can tell one answer from two and not only see the latest.
    const Callback<void(bool)> note{Owner::Forever(), [this](bool yes) { answers.push_back(yes); }};
};

TEST_F(KitPopupsTest, AMessageBoxBlocksAnswersOnceAndGoesBackToThePool) {
    auto& behind =
        Show([](Node& root) -> auto& { return AddButton(root, at::TopLeft(kButtonSize), {}); });
    int clicksBehind = 0;
    behind.OnClick(Owner::Forever(), [&] { ++clicksBehind; });

    Hub().UtilShowMessageBox("Closed", "Come back tomorrow.", note);
    auto& box = *GetScenes().Find<KQPfUIAskYesNo>();
    // This tap falls on the button while the box is up. It is judged further down, where
    // clicksBehind must still be 0.
    TapOn(behind);
    RunFor(0.6f);
    EXPECT_EQ(box._btnYes->MainTitle(), "OK");
    EXPECT_FALSE(box._btnNo->IsVisibleInHierarchy());
    // The position is taken once, because the first tap already sends the box on its way out. The
    // second tap hits the same spot and must not give a second answer.
    const Vec2 ok = box._btnYes->Position();
    Tap(ok);
    Tap(ok);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(clicksBehind, 0);
    TapOn(behind);
    EXPECT_EQ(clicksBehind, 1);

    // The pool hands out the same object again, so what follows shows that the hidden No button,
    // the OK caption and the message were all reset.
    ASSERT_EQ(&PopBox(), &box);
    EXPECT_FALSE(box.IsShown());
    EXPECT_TRUE(box._btnNo->GetNode().IsActiveSelf());
    // Joining the two texts checks both at once: the caption is YES again and the message is
    // empty.
    EXPECT_EQ(box._btnYes->MainTitle() + box._textMessage->Text(), "YES");
}

// Refusing an early close has nothing to put in the title.
TEST_F(KitPopupsTest, AMessageBoxWithoutATitleShowsNoEmptyBand) {
    KQPfUIAskYesNo& box = PopBox();
    box.SetTitle("");
    box.ShowDialogBox(false, note);
    RunFrames();
    EXPECT_FALSE(box._textTitle->GetNode().IsActiveInHierarchy());
    TapOn(box._btnYes);

    PopBox().SetTitle("Empty the grill?");
    // The title's parent is the band that was hidden for the empty title. Setting a text on the
    // reused box has to bring it back.
    EXPECT_TRUE(box._textTitle->GetNode().Parent()->IsActiveSelf());
}

TEST_F(KitPopupsTest, TwoFingersOnTwoAnswersGiveOne) {
    KQPfUIAskYesNo& box = PopBox();
    box.ShowDialogBox(false, note);
    RunFrames();
    platform.Press(1, box._btnNo->Position());
    // No frame is run between this release and the tap on Yes. The first answer stands and the
    // second is dropped.
    platform.Release(1, box._btnNo->Position());
    TapOn(box._btnYes);
    EXPECT_EQ(answers, std::vector{false});
}

TEST_F(KitPopupsTest, ABoxUnderAMachineIsOnTheScreenAndCanBeWithdrawnOrReopenedByItsListener) {
    Node& grill = CreateNode("Grill");
    grill.SetLocalPose({{3, 1, 8}, Yaw(70)});
    PopBox(&grill).ShowDialogBox(true, note);
    // Withdrawing a box gives no answer; the list at the end of the test holds only the one from
    // the exit button.
    GetScenes().Find<KQPfUIAskYesNo>()->DestroySelf();

    KQPfUIAskYesNo& box = PopBox(&grill);
    // The listener returns the box and opens one again while the tap is still being handled. It
    // gets the same object back, so whatever the box does after calling its listener must not
    // close the new dialog.
    box.ShowDialogBox(false, {Owner::Forever(), [&](bool) {
                                  box.DestroySelf();
                                  PopBox(&grill).ShowDialogBox(false, note);
                              }});
    RunFrames();
    TapOn(box._btnYes);
    EXPECT_TRUE(box.IsShown());
    TapOn(box._btnExit);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_TRUE(box.IsObjectPooled());
}

TEST_F(KitPopupsTest, EachStyleAnswersWithItsOwnValuesAfterThePauseHasEnded) {
    using Style = Confirm::KQButtonStyle;
    using Answer = Confirm::KQButtonValue;
    const struct {
        Style style;
        bool second;
        const char* caption;
        Answer answer;
    } cases[] = {{Style::Button_OK, false, "OK", Answer::IDOK},
                 {Style::Button_OKCancel, true, "CANCEL", Answer::IDCancel},
                 {Style::Button_YesNo, false, "YES", Answer::IDYes},
                 {Style::Button_YesNo, true, "No", Answer::IDNo}};
    // A scale other than 1 shows that the dialog restores what it found instead of setting normal
    // speed.
    Time::SetScale(2);
    for (const auto& c : cases) {
        std::optional<std::pair<Answer, float>> heard;
        Confirm& dialog = PopConfirm();
        dialog.ShowDialogBox(c.style, true, true, {Owner::Forever(), [&](Answer answer) {
                                                       // The scale is recorded inside the callback, so the
                                                       // pause must have ended before the listener is
                                                       // called.
                                                       heard = {answer, Time::Scale()};
                                                   }});
        RunFor(0.6f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(dialog._btnCancel->IsVisible(), c.style != Style::Button_OK);
        const KQPfUISimpleButton& button = c.second ? *dialog._btnCancel : *dialog._btnOK;
        EXPECT_EQ(button.MainTitle(), c.caption);
        TapOn(button);
        EXPECT_EQ(heard, std::pair(c.answer, 2.0f));
    }

    Confirm& unheard = PopConfirm();
    unheard.ShowDialogBox(Style::Button_OK, true, true, nullptr);
    // Without a listener the dialog goes straight back to the pool and leaves time running.
    EXPECT_TRUE(unheard.IsObjectPooled());
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(KitPopupsTest, ABannerStaysFiveSecondsFromItsLastTextAndCatchesNoFinger) {
    auto& banner = *KQPfUIPaymentErrorMessage::Instance();
    banner.ShowErrorMessage("Too little");
    RunFor(5.2f);
    banner.ShowErrorMessage("Too much");
    RunFor(4.9f);
    // 10.1 seconds have passed since the first text but only 4.9 since the second, so the new text
    // must restart the wait and bring back the full alpha.
    EXPECT_EQ(banner._textErrorMessage->Alpha(), banner._alphaForShow);
    EXPECT_FALSE(banner._imgFrameBackground->Catches(banner._pivot->Position()));
    RunFor(0.7f);
    EXPECT_FALSE(banner._pivot->IsActiveSelf());

    auto& hint = *KQPfUIWhatToDo::Instance();
    hint.ShowWhatToDo("Tap the grill");
    hint.HideWhatToDo(0);
    EXPECT_FALSE(hint._pivot->IsActiveSelf());
    const Ref<Node> duplicate = Instantiate("Startup/60_HintBanner");
    RunFrames();
    // A second copy of the banner removes itself within a frame, and Instance() keeps pointing at
    // the first.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(KQPfUIWhatToDo::Instance(), &hint);
}

TEST_F(KitPopupsTest, AFadeThatWasReturnedEarlyPlaysAgain) {
    const auto start = [] {
        auto* fade = Pool().PopupObject<KQPfUISceneFadeInOut>(PoolId::KQPfUISceneFadeInOut);
        fade->StartEffect(true);
        return fade;
    };
    // The first fade goes back to the pool before a frame has run. Starting again must not be
    // hindered by state left over from it.
    start()->DestroySelf();
    KQPfUISceneFadeInOut& fade = *start();
    // The loading screen's look covers the screen, and clears with the colour.
    EXPECT_EQ(fade._imgFade->Alpha(), 1);
    EXPECT_EQ(fade._grpOver->Alpha(), 1);
    RunFor(1.2f);
    EXPECT_EQ(fade._imgFade->Alpha(), 1) << "still holding";
    RunFor(0.6f);
    // Called 1.8 seconds in, with the fade half done. A restart would put alpha back to 1, so 0.5
    // shows that a running effect ignores the call.
    fade.StartEffect(true);
    EXPECT_NEAR(fade._imgFade->Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(fade._grpOver->Alpha(), 0.5f, 0.03f);
    RunFor(0.7f);
    EXPECT_TRUE(fade.IsObjectPooled());
}

}  // namespace
