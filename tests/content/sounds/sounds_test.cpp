/*
 * Renders the clips to samples and holds them to limits on the waveform, so a sound may change
 * freely while it stays within them. Loudness and peak judge the level, and TonalShare sorts the
 * output of PowerSpectrum to judge the pitch. The music has a test of its own because it repeats,
 * so the seam between its last sample and its first matters.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/music.h"
#include "engine/audio/spectrum.h"
#include "engine/audio/synth.h"
#include "engine/core/containers.h"

#include <gtest/gtest.h>

namespace {

using Samples = std::span<const float>;

// The root mean square of the samples. It needs at least one, since the sum is divided by their
// number.
float Loudness(Samples samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return float(std::sqrt(energy / double(samples.size())));
}

/// The power of each frequency over the whole sound, from 0 Hz to half the sample rate.
std::vector<float> PowerSpectrum(Samples samples) {
    // The smallest power of two that is at least twice the number of samples: 3 samples give 8.
    // The values after the samples stay zero.
    size_t count = 1;
    while (count < samples.size() * 2)
        count *= 2;
    std::vector<std::complex<float>> values(count);
    std::ranges::copy(samples, values.begin());
    synth::FourierTransform(values);
    // The input is real, so the upper half of the transform mirrors the lower and is left out.
    std::vector<float> power(count / 2);
    for (size_t bin = 0; bin < power.size(); ++bin)
        power[bin] = std::norm(values[bin]);
    return power;
}

/// The share of the power that lies in the strongest 2 % of the audible spectrum: near 1 for a
/// sound of a few clear pitches, and a small fraction for a hiss.
float TonalShare(Samples samples) {
    std::vector<float> power = PowerSpectrum(samples);
    const float binHz = float(synth::kSampleRate) / float(2 * power.size());
    // The top is cut before the bottom, since erasing first would shift the bins and put this
    // index at a higher frequency.
    power.resize(size_t(16000 / binHz));
    power.erase(power.begin(), power.begin() + ptrdiff_t(60 / binHz));
    std::ranges::sort(power, std::greater{});
    double total = 0, strongest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        total += power[i];
        if (i < power.size() / 50)
            strongest += power[i];
    }
    return float(strongest / total);
}

TEST(Sounds, TheTillAndTheCardReaderRingWithPitchesRatherThanHiss) {
    constexpr std::string_view kPayment[] = {"TakeCash",     "TakeCard",      "OpenDrawer",
                                             "BillFlick",    "CoinDrop",      "RingTill",
                                             "WakeTerminal", "TerminalKey",   "CardAccepted",
                                             "CardDeclined", "MoneyObtained", "CashCollected"};
    for (const AudioClip* clip : sounds::All())
        if (Contains(kPayment, clip->name))
            EXPECT_GT(TonalShare(clip->Render().Samples()), 0.6f) << clip->name;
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
    // Whole seconds only; what is left over at the end is covered by the check of the last quarter
    // of a second.
    for (size_t at = 0; at + synth::kSampleRate <= samples.size(); at += synth::kSampleRate)
        EXPECT_GT(Loudness(samples.subspan(at, synth::kSampleRate)), 0.01f) << at;

    const Samples ending = samples.last(2000);
    float steepest = 0;
    for (size_t i = 1; i < ending.size(); ++i)
        steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    // When the music loops, its first sample follows its last, so that step may be no larger than
    // the steepest one among the last 2000 samples.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    EXPECT_GT(Loudness(samples.last(synth::kSampleRate / 4)), 0.005f);
}

}  // namespace
