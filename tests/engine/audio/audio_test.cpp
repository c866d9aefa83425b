/*
 * Checks audio sources in two ways: by their playing state alone, and by capturing the mix and
 * comparing how loud its left and right sides are. Synthesized sounds are tested without an
 * engine, by counting cycles and measuring peaks. Listen needs a capture that has been started.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/synth.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

using namespace synth;

constexpr AudioClip kHum = {"Hum", 1, 0.5f, [](Sound& sound) { sound.Mix(Tone({.length = 1})); }};
// Its maker fails the test when called, which proves that only the stated length of 0.5 s is used
// for timing.
constexpr AudioClip kNeverMade = {"NeverMade", 0.5f, 0.5f, [](Sound&) { ADD_FAILURE(); }};

/// The mean size of the next samples, left and right.
Vec2 Listen() {
    const std::vector<Vec2> mix = PerEngine<AudioOutput>().Capture(0.1f);
    Vec2 sum{0};
    // Only the second half counts, so that gains still settling after a change don't skew the
    // mean.
    for (const Vec2& sample : std::span(mix).subspan(mix.size() / 2))
        sum += glm::abs(sample);
    return sum / float(mix.size() / 2);
}

class AudioTest : public EngineTest {
protected:
    AudioSource& source = CreateNode("Source").Add<AudioSource>();
};

TEST_F(AudioTest, HeadlessSourcesKeepTimeWithoutMakingTheirClips) {
    source.clip = &kNeverMade;
    source.Play();
    // Sources must ignore the time scale: with the game frozen, the clip still plays at 0.4 s and
    // is over at 0.6 s.
    Time::SetScale(0);
    RunFor(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PositionalSourceMovesFromLeftToRightAndFadesWhileAFlatOneDoesNot) {
    ASSERT_TRUE(PerEngine<AudioOutput>().StartCapture());
    // Facing +x puts +z on the listener's left and -z on the right.
    CreateNode("Camera").Add<Camera>().GetNode().SetRotation(Yaw(90));
    const auto listenAt = [&](Vec3 position) {
        source.GetNode().SetPosition(position);
        return Listen();
    };
    source.clip = &kHum;
    source.loop = source.positional = true;
    source.Play();
    const Vec2 left = listenAt({0, 0, 1});
    const Vec2 right = listenAt({0, 0, -1});
    EXPECT_GT(left.x, 3 * left.y);
    EXPECT_GT(right.y, 3 * right.x);
    // Ten times the distance gives a tenth of the loudness.
    EXPECT_NEAR(listenAt({0, 0, -10}).y, right.y / 10, 0.005f);

    source.positional = false;
    const Vec2 flat = listenAt({0, 0, -100});
    EXPECT_GT(flat.x, 0.1f);
    EXPECT_NEAR(flat.x, flat.y, 0.005f);

    source.GetNode().Destroy();
    RunFrames();
    EXPECT_LT(Listen().x, 0.001f);
}

TEST(Synth, TonesAreInTuneAndFiltersKeepTheirBand) {
    const Sound tone = Tone({.frequency = Pitch(81), .length = 1});
    int rises = 0;
    // A tone rises through zero once per cycle, so the count over one second is its frequency,
    // give or take one at the ends.
    for (size_t i = 1; i < tone.Samples().size(); ++i)
        rises += tone.Samples()[i - 1] < 0 && tone.Samples()[i] >= 0;
    EXPECT_NEAR(rises, 880, 1);

    using enum Filter::Kind;
    const std::tuple<Filter::Kind, float, float> cases[] = {{LowPass, 8000, 1}, {LowPass, 100, 0},
                                                            {HighPass, 100, 1}, {HighPass, 8000, 0},
                                                            {BandPass, 880, 1}, {BandPass, 20, 0}};
    // Filtering works on a copy, so the cases don't add up.
    for (const auto& [kind, frequency, level] : cases)
        EXPECT_NEAR(Sound(tone).Apply({kind, frequency}).Peak(), level, 0.05f) << frequency;
}

}  // namespace
