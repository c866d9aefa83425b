#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The kit from which sounds are made: tones and noise, filtered and mixed. Nothing here touches
/// the engine, so it may run on any thread, and the same recipe always gives the same samples.
namespace synth {

inline constexpr int kSampleRate = 44100;

/// Hertz of a MIDI note: 60 is middle C, 69 is 440 Hz.
float Pitch(float note);

struct Filter {
    enum class Kind : int32_t { LowPass, BandPass, HighPass };

    Kind kind = Kind::LowPass;
    float frequency = 1000;  ///< Hertz.
    float sweepTo = 0;       ///< Hertz at the end of the sound; 0 stays.
    float resonance = 0.7f;  ///< Q: higher is narrower.
};

/// Mono samples, nominally within -1..1.
class Sound {
public:
    /// Silence. What runs over the end of a loop comes in again at its start; otherwise it is cut.
    explicit Sound(float seconds, bool loops = false);

    std::span<float> Samples() { return _samples; }
    std::span<const float> Samples() const { return _samples; }
    float Peak() const;

    /// Adds `other`, starting `at` seconds in.
    Sound& Mix(const Sound& other, float at = 0, float gain = 1);
    Sound& Apply(const Filter& filter);
    /// Wobbles the loudness `rate` times a second; a depth of 1 dips to silence.
    Sound& Tremolo(float rate, float depth);
    /// Adds the echoes of a small room; 0.2 is plenty.
    Sound& Reverb(float amount);
    /// Ramps up from and down to silence, in seconds.
    Sound& Fade(float in, float out);
    /// Scales to the given peak; silence stays silence.
    Sound& Normalize(float peak);

private:
    std::vector<float> _samples;
    bool _loops;
};

/// Loudness over time, in seconds.
struct Envelope {
    float attack = 0.003f;
    float decay = 0;        ///< Time to fall to about a third; 0 holds.
    float release = 0.02f;  ///< Ramp to silence at the end.
};

/// One sine of a tone.
struct Partial {
    float ratio = 1;  ///< Of the tone's frequency.
    float gain = 1;
    float decay = 0;  ///< Seconds, on top of the tone's envelope; 0 holds.
};

struct ToneSettings {
    float frequency = 440;  ///< Hertz.
    float glideTo = 0;      ///< Hertz at the end; 0 stays.
    float length = 0.2f;    ///< Seconds.
    Envelope envelope = {};
    std::span<const Partial> partials = {};  ///< Empty is one plain sine.
    float vibrato = 0;                       ///< Semitones either way.
};

struct NoiseSettings {
    float length = 0.2f;  ///< Seconds.
    Envelope envelope = {};
    Filter filter = {};
    float crackle = 0;  ///< Random pops a second in place of a steady hiss; 0 is the hiss.
    uint32_t seed = 1;
};

Sound Tone(const ToneSettings& tone);

/// Filtered noise with a peak of 1.
Sound Noise(const NoiseSettings& noise);

}  // namespace synth
