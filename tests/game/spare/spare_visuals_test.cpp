/*
 * Plays spare prefabs and checks them at chosen moments: tutorial hands and pages, a prop that
 * vanishes, particle effects and a bursting crate. The fixture sets up a camera, the tests build
 * their objects through its helpers or by path, and RunFor or RunFrames moves time on between
 * checks. The runs within a test add up, so changing one shifts the later checks. A Ref<Node>
 * turns false once its node is destroyed, while IsActiveSelf tells of a node that is merely
 * switched off.
 */
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/model_effects.h"
#include "game/effects/particle_effects.h"
#include "game/effects/ui_bursts.h"
#include "game/ui/tutorial/gesture_hands.h"
#include "game/ui/tutorial/overlays.h"
#include "tests/support/game_test.h"

namespace {

// The drag hand takes its two ends as IDragPosition, so a bare node needs this component to serve
// as one.
class End : public Component, public IDragPosition {
public:
    Vec3 GetCenterPosition() const override { return GetNode().Position(); }
};

class SpareVisualsTest : public GameTest {
protected:
    SpareVisualsTest() {
        Node& camera = CreateNode("Camera");
        // With the camera at z -5 and the drag ends at z 0, a larger world x is also further right
        // on the screen.
        camera.SetPosition({0, 1.5f, -5});
        camera.Add<Camera>();
    }

    template <class T>
    static T& Make(std::string_view path) {
        // The prefab must hold a T in its tree, because the result is dereferenced at once.
        return *Instantiate(path)->GetInChildren<T>();
    }

    static End& EndAt(Vec3 position) {
        Node& end = CreateNode("End");
        end.SetPosition(position);
        return end.Add<End>();
    }
};

TEST_F(SpareVisualsTest, ADragHandGoesOverAndOverUntilAnEndIsGone) {
    auto& hand = Make<KQPfUITutorialDragAndDrop>("Spare/DragAndDropHand");
    int stops = 0;
    hand.SetOnStopTutorial({Owner::Forever(), [&] { ++stops; }});
    End& to = EndAt({1, 1, 0});
    hand.StartTutorial(&EndAt({-1, 1, 0}), &to, 0.5f);
    RunFor(0.4f);
    EXPECT_FALSE(hand._pivotMove->IsActiveSelf()) << "it waits out its delay";
    RunFor(0.6f);
    EXPECT_TRUE(hand._pivotMove->IsActiveSelf());
    const float early = hand._pivotMove->Position().x;
    RunFor(0.3f);
    EXPECT_GT(hand._pivotMove->Position().x, early + 50) << "it is on its way right";
    RunFor(2);
    EXPECT_TRUE(hand.IsStarted()) << "it starts again after its break";
    // Losing one of the two ends is enough to stop the loop, hide the hand and report the stop
    // once.
    to.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(hand.IsStarted());
    EXPECT_FALSE(hand._pivotMove->IsActiveSelf());
    EXPECT_EQ(stops, 1);
}

TEST_F(SpareVisualsTest, AMultiplePointHandSwipesItsRoundsAlsoWhilePausedAndThenGoes) {
    auto& hand = Make<KQPfUITutorialMoveHandMultiplePoint>("Spare/MultiplePointHand");
    hand.SetDestroyOnMouseTouch(false);
    hand.StartTutorial(0);
    // At a time scale of zero the strokes must still advance, so the hand cannot depend on scaled
    // time.
    Time::SetScale(0);
    RunFor(0.5f);
    const Vec2 screen = GetPlatform().ScreenSize();
    const Vec2 halfWay = Lerp(hand._movement[0].from, hand._movement[0].to, 0.5f) * screen;
    EXPECT_TRUE(IsNear(hand._moveRoot->Position(), {halfWay, 0}, 15));
    // Three rounds of two strokes of 1.2 s, with pauses of 0.5 s between them: 8.2 s.
    RunFor(7.5f);
    // 0.5 s and 7.5 s make 8.0 s, just short of the 8.2 s; the next half second passes it.
    EXPECT_TRUE(hand.GetNode().IsActiveSelf());
    RunFor(0.5f);
    EXPECT_FALSE(hand.GetNode().IsActiveSelf());
}

TEST_F(SpareVisualsTest, AHowToShowsOnePageAtATime) {
    auto& howTo = Make<KQPfUITutorialHowTo>("Spare/HowTo");
    const auto shown = [&] {
        std::string pages;
        // One character for each page, so a single comparison also catches two pages shown
        // together.
        for (const auto& page : howTo._rootStep)
            pages += page->IsActiveSelf() ? '#' : '.';
        return pages;
    };
    EXPECT_TRUE(howTo.StartTutorial());
    EXPECT_EQ(shown(), "#..");
    howTo.GoToNextStep();
    howTo.GoToNextStep();
    EXPECT_EQ(shown(), "..#");
    EXPECT_FALSE(howTo.HasNextStep());
    const Ref<Node> node = howTo.GetNode();
    howTo.DestroySelf();
    RunFrames();
    EXPECT_FALSE(node) << "it is not reused";
}

TEST_F(SpareVisualsTest, ADescriptionStandsAtItsShareOfTheCanvasAndPopsIn) {
    auto& description = Make<KQPfUITutorialDescription>("Spare/Description");
    // The offset counts from the middle of a canvas 1080 high: (0.75 - 0.5) * 1080 = 270. A ratio
    // of 2 is held at 1, which gives 540.
    description.SetYPosRatio(0.75f);
    EXPECT_EQ(description._posFrame->AnchoredPosition().y, 270);
    description.SetYPosRatio(2);
    EXPECT_EQ(description._posFrame->AnchoredPosition().y, 540);
    Time::SetScale(0);
    description.ShowShowupEffect();
    RunFrames();
    EXPECT_LT(description._posFrame->GetNode().LocalScale().x, 1);
    RunFor(1);
    EXPECT_TRUE(IsNear(description._posFrame->GetNode().LocalScale(), Vec3{1}));
}

TEST_F(SpareVisualsTest, APropShrinksAwayAfterItsTime) {
    const Ref<Node> gift = Make<KQAutoDestroy>("Spare/VanishingGift").GetNode();
    RunFor(0.45f);
    EXPECT_EQ(gift->LocalScale(), Vec3{1});
    // This makes 0.8 s in all, when the shrinking has begun; by 1.3 s the node is destroyed.
    RunFor(0.35f);
    EXPECT_LT(gift->LocalScale().x, 0.9f);
    RunFor(0.5f);
    EXPECT_FALSE(gift);
}

TEST_F(SpareVisualsTest, EffectsThatPlayOnceGoBackByThemselves) {
    auto& hit = Make<KQPfEffectBulletHit>("Spare/BulletHit");
    auto& sparkle = Make<KQPfUIEffectParticleAutoDestroy>("Spare/UiSparkle");
    hit.StartEffect();
    sparkle.StartEffect();
    RunFor(0.2f);
    // Restarted at 0.2 s, the hit must outlast the return that its first start had set, so it is
    // still active at 0.5 s.
    hit.StartEffect();
    EXPECT_TRUE(hit.IsPlaying());
    RunFor(0.3f);
    EXPECT_TRUE(hit.GetNode().IsActiveSelf()) << "the second start brings its own return";
    RunFor(1);
    EXPECT_FALSE(hit.GetNode().IsActiveSelf());
    EXPECT_FALSE(sparkle.GetNode().IsActiveSelf());
}

TEST_F(SpareVisualsTest, ABusPuffsUntilItIsStopped) {
    Node& bus = *Instantiate("Spare/Bus");
    auto& exhaust = *bus.Find("Exhaust")->Get<KQPfEffectVehicleExhaust>();
    auto& bump = *bus.Find("Bump")->Get<KQPfEffectVehicleHit>();
    EXPECT_FALSE(exhaust.IsPlaying());
    exhaust.StartEffect(true);
    // Both get the same call, but the bump ends by itself within 2 s while the exhaust goes on
    // until StopEffect.
    bump.StartEffect(true);
    RunFor(2);
    EXPECT_TRUE(exhaust.IsPlaying());
    EXPECT_FALSE(bump.IsPlaying());
    exhaust.StopEffect(true);
    EXPECT_FALSE(exhaust.IsPlaying());
}

TEST_F(SpareVisualsTest, ACrateBurstsOnceAndItsBoardsGoAfterTheirTime) {
    auto& crate = Make<KQRigidExplosion>("Spare/BurstingCrate");
    const Ref<Node> node = crate.GetNode();
    const Node& lid = crate._rootDebris->Child(4);
    const Vec3 start = lid.Position();
    int gone = 0;
    crate.OnAllMeshDestroyed = {Owner::Forever(), [&] { ++gone; }};
    RunFor(0.5f);
    EXPECT_EQ(lid.Position(), start) << "it waits for its cue";
    crate.Explode();
    RunFor(0.3f);
    // This cue falls into a burst already under way and must not start another, or the count would
    // pass 1.
    crate.Explode();
    EXPECT_GT(lid.Position().y, start.y + 0.1f);
    RunFor(3);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(node);
}

}  // namespace
