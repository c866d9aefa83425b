/*
 * Runs the effects that stand in the world, among them particles, sauce jars and bottles,
 * outlines, debris and doors, on simulated time and checks their pose, materials and end. Pooled
 * ones are popped, started and then watched until they go back, which SecondsUntilReturned
 * measures. The others are built by Make, whose callback fills in the fields a prefab would hold.
 * Some effects are used twice, since a reused object has to start as a new one would.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/effects/cooking_effects.h"
#include "game/effects/liquid_drip.h"
#include "game/effects/model_effects.h"
#include "game/effects/outline.h"
#include "game/effects/particle_effects.h"
#include "game/store/doors/doors.h"
#include "tests/support/game_test.h"

namespace {

class WorldEffectsTest : public GameTest {
protected:
    /// A `T` on a new root, which `wire` sets up before any hook runs.
    template <class T>
    static T& Make(std::function<void(T&, Node&)> wire) {
        // The lambda only borrows `wire`, which is enough because the component it adds is fetched
        // within the same expression.
        return *Instantiate({"Thing", [&](Node& root) { wire(root.Add<T>(), root); }})
                    .template Get<T>();
    }

    // Counts simulated seconds from the call, not from the effect's start. If the effect never
    // goes back, the check fails and the result is merely how long the wait lasted.
    float SecondsUntilReturned(const Lease<KQObjectPoolItemBase>& effect) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return !effect; }));
        return float(Time::Now() - start);
    }
};

TEST_F(WorldEffectsTest, ParticlesReturnedEarlyPlayAndReturnByThemselvesOnTheirNextUse) {
    const auto pop = [] {
        return Pool().PopupObject<KQPfEffectParticleAutoDestroy>(PoolId::KQPfEffectRepackFurniture);
    };
    auto* effect = pop();
    // Popping alone must not play it; only StartEffect does.
    RunFrames(3);
    EXPECT_FALSE(effect->IsPlaying());
    effect->StartEffect();
    RunFor(0.5f);
    effect->DestroySelf();

    // Asserted because the rest proves something only if the pool hands out the very object that
    // was returned early.
    ASSERT_EQ(pop(), effect);
    effect->StartEffect();
    RunFrames();
    EXPECT_FALSE(effect->_particle->Particles().empty());
    // A timer left over from the first use, already half a second old, would end this one too
    // soon.
    EXPECT_NEAR(SecondsUntilReturned(effect), effect->_autoDestroy + 0.2f, 0.05f);
}

TEST_F(WorldEffectsTest, AFryersHeatLastsUntilItsOwnerReturnsIt) {
    // The same class returns by itself in the test above, so whether it does depends on how the
    // pooled object is set up, not on its type.
    const Lease heat =
        Pool().PopupObject<KQPfEffectParticleAutoDestroy>(PoolId::KQPfEffectHeatDistortion);
    heat->StartEffect();
    RunFor(20);
    EXPECT_TRUE(heat && heat->IsPlaying());
}

TEST_F(WorldEffectsTest, AJarPoursStraightDownAndComesBackUprightAndShut) {
    for (int use = 0; use < 2; ++use) {
        auto& jar = *Pool().PopupVisualEffectSaucePouring<KQPfVisualEffectRestockSaucePouring>(
            KQType::Ingredient_Taco_Salsa, nullptr);
        // In the second round this holds only if the first pour's opening of the lid has been
        // undone.
        EXPECT_TRUE(IsNear(jar._lid->Up(), axis::kUp));
        jar.StartVisualEffect({0, 1, 0}, {1, 1, 0}, 0.5f);
        RunFor(0.85f);
        EXPECT_TRUE(IsNear(jar.Position(), {1, 1, 0}));
        EXPECT_TRUE(IsNear(jar._pouringLiquidRoot->Forward(), -axis::kUp));
        // With the 0.85 seconds already run, the whole visit takes about one second, though 0.5
        // was passed in.
        EXPECT_NEAR(SecondsUntilReturned(jar), 0.15f, 0.07f);
    }
}

TEST_F(WorldEffectsTest, AJarOfGuacamoleGlidesUprightIntoItsTrayAndIsGone) {
    const Lease<KQPfVisualEffectRestockBase> jar =
        Pool().PopupVisualEffectSaucePouring(KQType::Ingredient_Taco_Guacamole, nullptr);
    ASSERT_TRUE(jar);
    jar->StartVisualEffect({0, 1, 0}, {1, 1, 0}, 0.5f);
    // Here the 0.5 passed in covers the whole visit: the jar is in place by 0.41 and gone before
    // 0.51.
    RunFor(0.41f);
    ASSERT_TRUE(jar);
    EXPECT_TRUE(IsNear(jar->Position(), {1, 1, 0}));
    EXPECT_TRUE(IsNear(jar->GetNode().Up(), axis::kUp));
    EXPECT_LT(SecondsUntilReturned(jar), 0.1f);
}

TEST_F(WorldEffectsTest, TheKetchupBottleOpensAndDrawsItsStrokeAcrossTheTarget) {
    auto& bottle =
        *Pool().PopupVisualEffectSauceBottleSpread(KQType::Ingredient_HotDog_Ketchup, nullptr);
    // The stroke is centred on the target at the origin: with a length of 0.2 the bottle goes from
    // z -0.1 to z 0.1.
    const Vec3 half = axis::kForward * (bottle._spreadSauceLength / 2);
    bottle.StartVisualEffect({1, 0, 0}, {}, {}, {}, {0, 0, 9}, 0, 0.5f);
    RunFor(0.48f);
    EXPECT_TRUE(bottle._lid->IsOpened());
    EXPECT_TRUE(IsNear(bottle.Position(), -half, 0.04f));
    RunFor(0.3f);
    EXPECT_TRUE(IsNear(bottle.Position(), half));
    SecondsUntilReturned(bottle);
    EXPECT_FALSE(bottle._lid->IsOpened());
}

TEST_F(WorldEffectsTest, TheSideDishBottleFollowsItsDishAndThenHides) {
    auto& pouring = Make<KQPfVisualEffectMakeFoodSaucePouring>(
        [](auto& made, Node& root) { made._pivotMove = root.AddChild("Bottle"); });
    Node& dish = CreateNode("Dish");
    pouring.StartVisualEffect(&dish, axis::kUp, {}, 0.2f, 0.8f, 0);
    // Moved after the start, so the bottle must follow the dish and not keep the place it began
    // with: (2, 0, 0) plus the offset of one up gives (2, 1, 0). It hides after 0.2 + 0.8 seconds,
    // between the samples at 0.9 and 1.1.
    dish.SetPosition({2, 0, 0});
    RunFor(0.9f);
    EXPECT_TRUE(pouring._pivotMove->IsActiveSelf());
    EXPECT_TRUE(IsNear(pouring._pivotMove->Position(), {2, 1, 0}));
    RunFor(0.2f);
    EXPECT_FALSE(pouring._pivotMove->IsActiveSelf());
}

TEST_F(WorldEffectsTest, AStreamFillsItsOwnCopyOfTheMaterialAndHidesWhenItHasDrained) {
    auto& drip = Make<KQPfEffectLiquidDrip>([](auto& made, Node& root) {
        made._pivot = root.AddChild("Stream");
        made._rendererLiquid = made._pivot->template Add<MeshRenderer>();
        made._liquidMaterial = Material::Make(Shading::Liquid);
    });
    drip.SetEuler({40, 0, 0});
    drip.StartLiquidFlow();
    RunFor(1);
    EXPECT_EQ(drip._rendererLiquid->SharedMaterial()->GetFloat(property::kLiquidState), 0.5f);
    // The default of -1 comes back because the property was never set on the source material;
    // writing to it would change everything else that shares it.
    EXPECT_EQ(drip._liquidMaterial->GetFloat(property::kLiquidState, -1), -1);
    EXPECT_TRUE(IsNear(drip._pivot->Up(), axis::kUp));
    drip.StopLiquidFlow();
    RunFor(0.1f);
    EXPECT_TRUE(drip._pivot->IsActiveSelf());
    RunFor(0.15f);
    EXPECT_FALSE(drip._pivot->IsActiveSelf());
}

TEST_F(WorldEffectsTest, AnOutlineAddsItsMaterialsOnceToHiddenPartsTooAndTakesThemBack) {
    const MeshRenderer* part = nullptr;
    auto& outline = Make<KQOutlineMesh>([&](auto&, Node& root) {
        part = &root.AddChild("Lid").Add<MeshRenderer>();
        part->GetNode().SetActive(false);
    });
    // Enabled before its first frames, the outline does not stay on, so the loop below starts from
    // off.
    outline.EnableOutline(true);
    RunFrames();
    EXPECT_FALSE(outline.IsEnabled());
    // The repeated values check that nothing piles up: the part has its own material plus two, not
    // four, after enabling twice, and is back to one after disabling.
    for (const bool enable : {true, true, false, false, true}) {
        outline.EnableOutline(enable);
        EXPECT_EQ(part->materials.size(), enable ? 3u : 1u);
    }
}

TEST_F(WorldEffectsTest, AHitBlinksBackToWhereItBeganAndLeavesNoTraceWhenCleared) {
    auto& hit = Make<KQHitEffectByMaterial>(
        [](auto& made, Node& root) { made._renderer = {root.Add<MeshRenderer>()}; });
    const auto& materials = hit._renderer[0]->materials;
    hit.ShowEffectPermanantly();
    // Three blinks of 0.1 seconds up and 0.1 down peak at 0.1, 0.3 and 0.5 and end at 0.6, so the
    // samples at 0.5 and 1.0 meet the last peak and the rest. Both effects share one overlay,
    // hence two materials and not three.
    hit.ShowHitEffect(Color::White(), 3, 0.1f, 0.2f, 0.9f);
    RunFor(0.5f);
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NEAR(materials[1]->GetColor().a, 0.9f, 0.05f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(materials[1]->GetColor().a, 0.2f);
    hit.ClearOverlayMaterial();
    EXPECT_EQ(materials.size(), 1u);
}

TEST_F(WorldEffectsTest, DebrisRestsUntilItIsBlownApartOnceAndThenDisappears) {
    const Rigidbody* piece = nullptr;
    const Ref explosion = &Make<KQRigidExplosion>([&](auto& made, Node& root) {
        made._rootDebris = root;
        piece = &root.AddChild("Piece").Add<BoxCollider>().GetNode().Add<Rigidbody>();
    });
    // The piece has a rigid body, yet must not fall before the blast.
    RunFor(1);
    EXPECT_TRUE(IsNear(piece->GetNode().Position(), {}));
    explosion->Explode();
    // The second call must do nothing; a blast that added up would throw the piece about twice as
    // fast.
    explosion->Explode();
    RunFor(0.1f);
    EXPECT_NEAR(piece->Velocity().y, 5, 0.5f);
    RunFor(3);
    EXPECT_FALSE(explosion);
}

TEST_F(WorldEffectsTest, ADoorTurnedRoundGoesBackFromWhereItIsAndAnswersBothCallers) {
    auto& door = Make<KQRotatingDoor>([](auto& made, Node&) { made._angleOpened = {0, 90, 0}; });
    std::string log;
    door.OpenDoor(true, {door, [&] { log += "opened "; }});
    RunFor(0.25f);
    door.CloseDoor(true, {door, [&] { log += "closed "; }});
    door.CloseDoor(true, {door, [&] { log += "again "; }});
    RunFor(0.25f);
    // Opening got halfway, to 45 degrees, and closing then covers half of that in the same time:
    // 22.5. Closing from fully open would stand at 45 here.
    EXPECT_NEAR(door.GetNode().LocalEulerAngles().y, 22.5f, 2);
    RunFor(0.3f);
    // The interrupted opening still answers its caller, while closing a door that is already
    // closing adds no answer.
    EXPECT_EQ(log, "opened closed ");
}

}  // namespace
