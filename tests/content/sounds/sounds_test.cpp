#include "content/sounds/sounds.h"

#include "content/sounds/music.h"
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

namespace {

using Samples = std::span<const float>;

float Loudness(Samples samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return float(std::sqrt(energy / double(samples.size())));
}

TEST(Sounds, EveryEffectIsAudibleUnclippedAndStartsAndEndsInSilence) {
    for (const AudioClip* clip : sounds::All()) {
        if (clip == &sounds::Music())
            continue;
        SCOPED_TRACE(clip->name);
        const synth::Sound sound = clip->Render();
        const Samples samples = sound.Samples();
        EXPECT_GT(Loudness(samples), 0.015f);
        EXPECT_LT(sound.Peak(), 0.9f);
        EXPECT_LT(std::abs(samples.front()), 0.001f);
        EXPECT_LT(std::abs(samples.back()), 0.001f);
    }
}

TEST(Sounds, MusicPlaysQuietlyForAMinuteAndLoopsWithoutAClickOrAGap) {
    const synth::Sound music = sounds::Music().Render();
    const Samples samples = music.Samples();
    ASSERT_GE(samples.size(), 60u * synth::kSampleRate);
    EXPECT_LT(music.Peak(), 0.2f);
    for (size_t at = 0; at + synth::kSampleRate <= samples.size(); at += synth::kSampleRate)
        EXPECT_GT(Loudness(samples.subspan(at, synth::kSampleRate)), 0.01f) << at;

    const Samples ending = samples.last(2000);
    float steepest = 0;
    for (size_t i = 1; i < ending.size(); ++i)
        steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    EXPECT_GT(Loudness(samples.last(synth::kSampleRate / 4)), 0.005f);
}

}  // namespace
