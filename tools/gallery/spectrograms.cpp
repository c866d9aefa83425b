/*
 * Renders each clip to samples, paints them as one picture, and saves that both alone and on the
 * contact sheets. A picture is built column by column: a tapered window of samples goes through a
 * Fourier transform, its decibels are looked up for each row's pitch and turned into a colour, and
 * the lowest and highest sample of the column give the wave. The spectrum takes rows 0 to 359 and
 * the wave the 120 rows after them. The first picture that can't be saved ends the run, before the
 * contact sheets are written.
 */
#include "tools/gallery/spectrograms.h"

#include "content/sounds/sounds.h"
#include "engine/audio/spectrum.h"
#include "engine/audio/synth.h"
#include "engine/render/bitmap.h"
#include "tools/gallery/contact_sheets.h"

#include <fmt/format.h>
#include <complex>

namespace {

constexpr int kWindow = 2048;  ///< Samples in one column's transform: 46 ms.
constexpr int kHeight = 360;
constexpr int kWaveHeight = 120;
constexpr int kMaxWidth = 1600;
constexpr float kLowest = 40;
constexpr float kHighest = 16000;
constexpr float kFloorDecibels = -90;

/// Decibels of each bin of the window that starts at `from`, with a Hann taper.
std::vector<float> Spectrum(std::span<const float> samples, size_t from) {
    std::vector<std::complex<float>> values(kWindow);
    for (int i = 0; i < kWindow; ++i) {
        const size_t at = from + size_t(i);
        const float taper = 0.5f - 0.5f * std::cos(2 * glm::pi<float>() * float(i) / kWindow);
        // Windows near the end of the sound run past its last sample and are filled up with
        // silence.
        values[i] = at < samples.size() ? samples[at] * taper : 0.0f;
    }
    synth::FourierTransform(values);
    // The samples are real numbers, so the upper half of the transform only mirrors the lower.
    std::vector<float> decibels(kWindow / 2);
    for (int bin = 0; bin < kWindow / 2; ++bin) {
        // Scales a full-scale sine to 0 dB: it puts half its strength in this half of the
        // transform and the taper halves it again, so 2048 samples add up to 512, and 512 * 4 /
        // 2048 = 1.
        const float magnitude = std::abs(values[bin]) * 4 / kWindow;
        // The lower limit keeps silence from taking the logarithm of zero; it comes out as -180
        // dB.
        decibels[bin] = 20 * std::log10(std::max(magnitude, 1e-9f));
    }
    return decibels;
}

Color Heat(float decibels) {
    const float t = std::clamp((decibels - kFloorDecibels) / -kFloorDecibels, 0.0f, 1.0f);
    constexpr std::array kStops{Color(0.02f, 0.02f, 0.12f), Color(0.25f, 0.05f, 0.45f),
                                Color(0.85f, 0.2f, 0.25f), Color(1, 0.85f, 0.2f)};
    const float scaled = t * float(kStops.size() - 1);
    // Stops at the last pair of colours, so that low + 1 stays in range at 0 dB, where scaled is
    // 3. For example, -45 dB gives t = 0.5 and scaled = 1.5: halfway between the second and third
    // colours.
    const size_t low = std::min(size_t(scaled), kStops.size() - 2);
    return Lerp(kStops[low], kStops[low + 1], scaled - float(low));
}

Bitmap Draw(const synth::Sound& sound) {
    const std::span<const float> samples = sound.Samples();
    // One column for every 256 samples within the limits: 102400 samples make 400 columns.
    const int width = std::clamp(int(samples.size() / 256), 200, kMaxWidth);
    Bitmap picture({width, kHeight + kWaveHeight}, Color(0.05f, 0.05f, 0.08f));
    const float samplesPerColumn = float(samples.size()) / float(width);
    const float binHz = float(synth::kSampleRate) / kWindow;
    for (int x = 0; x < width; ++x) {
        const size_t from = size_t(float(x) * samplesPerColumn);
        const std::vector<float> decibels = Spectrum(samples, from);
        for (int y = 0; y < kHeight; ++y) {
            // Equal steps up the picture multiply the pitch equally: halfway up is 40 * sqrt(400)
            // = 800 Hz.
            const float hz = kLowest * std::pow(kHighest / kLowest, (float(y) + 0.5f) / kHeight);
            const size_t bin = std::min(size_t(hz / binHz), decibels.size() - 1);
            picture.At(x, y) = Pack(Heat(decibels[bin]));
        }
        // The extra sample makes neighbouring columns overlap, so the wave has no breaks, and
        // gives a column something to read even when a short sound has less than one sample per
        // column.
        const size_t to = std::min(samples.size(), size_t(float(x + 1) * samplesPerColumn) + 1);
        float low = 0, high = 0;
        for (size_t i = from; i < to; ++i) {
            low = std::min(low, samples[i]);
            high = std::max(high, samples[i]);
        }
        const auto row = [](float value) {
            // Silence lands on row 420, and the clamp keeps a sample of 1 on the top row, 479,
            // instead of one past it.
            return kHeight + std::clamp(int((value + 1) * 0.5f * kWaveHeight), 0, kWaveHeight - 1);
        };
        for (int y = row(low); y <= row(high); ++y)
            picture.At(x, y) =
                Pack(std::abs(high) > 0.98f || std::abs(low) > 0.98f ? Color(1, 0.2f, 0.2f)
                                                                     : Color(0.5f, 0.9f, 0.6f));
    }
    return picture;
}

}  // namespace

bool DrawSpectrograms(const std::filesystem::path& folder) {
    ContactSheets sheets;
    for (const AudioClip* clip : sounds::All()) {
        const synth::Sound sound = clip->Render();
        const std::string name(clip->name);
        const Bitmap picture = Draw(sound);
        const std::filesystem::path file = folder / (name + ".png");
        if (!picture.SavePng(file))
            return false;
        sheets.Add("Sounds/" + name, picture);
        fmt::print("{}: {:.2f} s, peak {:.2f}\n", file.string(), clip->length, sound.Peak());
    }
    return sheets.Save(folder);
}
