/*
 * Checks when the introduction screens accept a tap and when they report that they are done. Each
 * screen comes from the pool, is shown with an action that counts exits, and is held by a
 * reference that turns false once the screen is gone. The tests move time on in small steps, since
 * the same tap is ignored, ends the typing or closes the screen depending on when it comes.
 */
#include "game/dialogs/introductions.h"

#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/ui/kit/popups/scene_fade.h"
#include "tests/support/game_test.h"

namespace {

class Introduction : public GameTest {
protected:
    void TapAnywhere() { Tap({100, 100}); }

    int exits = 0;
    const Action onExit{Owner::Forever(), [this] { ++exits; }};
};

TEST_F(Introduction, TheWelcomeClosesOnlyOnceItHasGrown) {
    const Ref screen = Pool().CreateObject<KQPfUIInitialIntroductionScreen>(
        PoolId::KQPfUIInitialIntroductionScreen);
    screen->ShowScreen(0, onExit);
    RunFor(0.5f);
    TapAnywhere();
    // The first tap, half a second in, is lost and not kept for later: a second one is needed
    // after the screen has grown.
    RunFor(0.5f);
    EXPECT_EQ(exits, 0);
    TapAnywhere();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(screen);
}

TEST_F(Introduction, TheWelcomeTakesNoTapWhileTheLoadingScreensFadeCoversIt) {
    auto& fade = *Pool().PopupObject<KQPfUISceneFadeInOut>(PoolId::KQPfUISceneFadeInOut);
    fade.StartEffect(true);
    const Ref screen = Pool().CreateObject<KQPfUIInitialIntroductionScreen>(
        PoolId::KQPfUIInitialIntroductionScreen);
    screen->ShowScreen(0, onExit);
    // Five taps spread over two seconds all fall under the fade, and none may count.
    for (int i = 0; i < 5; ++i) {
        RunFor(0.4f);
        TapAnywhere();
    }
    EXPECT_EQ(exits, 0) << "closed under the fade";
    RunFor(1.5f);
    TapAnywhere();
    EXPECT_EQ(exits, 1);
}

TEST_F(Introduction, OneTapEndsTheTypingAndTheNextSendsThePanelToTheHud) {
    constexpr Vec3 kHudPlace{640, 650, 0};
    for (const PoolId id :
         {PoolId::KQPfUIInitialIntroductionTaskScreen, PoolId::KQPfUIInitialIntroductionTapTask}) {
        // Both kinds of screen share the counter, so it starts again for each.
        exits = 0;
        const Ref screen = Pool().CreateObject<TaskIntroductionBase>(id);
        screen->ShowScreen(kHudPlace, onExit);
        RunFor(0.6f);
        TapAnywhere();
        RunFrames(2);
        ASSERT_TRUE(screen->_rootTextTapToContinue->IsActiveSelf());

        TapAnywhere();
        // The extra tap must neither cut the flight short nor add a second exit.
        TapAnywhere();
        // The panel has reached its place after 0.85 seconds, but the exit is reported only in the
        // 0.2 seconds that follow.
        RunFor(0.85f);
        ASSERT_EQ(exits, 0);
        EXPECT_TRUE(IsNear(screen->_rootUINextTask->Position(), kHudPlace, 5));
        RunFor(0.2f);
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(screen);
    }
}

}  // namespace
