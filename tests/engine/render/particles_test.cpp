/*
 * Runs particle systems for set times and checks how many particles live and whether the system
 * still counts as playing. The times are chosen to fall clear of a burst or a death, so a frame
 * more or less does not change the result.
 */
#include "engine/render/particle_system.h"
#include "tests/support/engine_test.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Make(ParticleSettings settings) {
        return CreateNode("Particles").Add<ParticleSystem>(std::move(settings));
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndPlaysUntilTheLastHasDied) {
    ParticleSystem& system = Make({.duration = 1, .burst = 5, .rate = 10.5f, .lifetime = {2}});
    RunFor(1.5f);
    // The burst of 5 and 10.5 a second for one second give 15 whole particles. The last is born by
    // 1 s and dead by 3 s, before the check at 3.1 s.
    EXPECT_EQ(system.Particles().size(), 15u);
    EXPECT_TRUE(system.IsPlaying());
    RunFor(1.6f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndItsParticlesUntilCleared) {
    ParticleSystem& system =
        Make({.duration = 0.5f, .loops = true, .burst = 2, .maxParticles = 7, .lifetime = {99}});
    RunFor(1.2f);
    // Bursts of 2 at 0, 0.5 and 1 s make 6; the next would make 8, but the limit holds it at 7.
    EXPECT_EQ(system.Particles().size(), 6u);
    RunFor(2);
    system.Stop();
    EXPECT_EQ(system.Particles().size(), 7u);
    system.Clear();
    RunFor(1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeCanBeClearedAfterTheEnableHook) {
    ParticleSystem& system = Make({.burst = 3});
    system.playOnAwake = false;
    RunFrames(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, AHitEndsAParticle) {
    ParticleSystem& system = Make({.duration = 0, .burst = 3, .speed = {1}, .lifetime = {99}});
    // At a speed of 1 the particles have gone 0.4 at the first check, short of the 0.5 that ends
    // them, and 0.6 at the second.
    system.hitTest = {Owner::Forever(), [](Vec3, Vec3 to) { return to.y > 0.5f; }};
    RunFor(0.4f);
    EXPECT_EQ(system.Particles().size(), 3u);
    RunFor(0.2f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, LeavesTheGamesChanceAlone) {
    // A copy of the generator: both give the same next number provided that the particles drew
    // none from the game's.
    Random untouched = Rng();
    Make({.burst = 50, .spread = 180});
    RunFrames(2);
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

}  // namespace
