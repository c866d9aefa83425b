/*
 * Builds sounds as plain arrays of samples. Tone adds up decaying sines and Noise filters random
 * samples, and both then shape the result with an envelope. The methods of Sound change it in
 * place and return it, so they chain in the order in which they are to act. Times in seconds
 * become sample counts through SampleCount, which takes negative ones as zero.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
constexpr float kHighestPartial = 16000;
constexpr float kVibratoRate = 5.5f;
constexpr float kInaudible = 1e-5f;

/// Glides, vibrato and sweeps change once in this many samples.
constexpr size_t kBlock = 32;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

/// What a level is multiplied by on each sample.
float DecayFactor(float seconds) { return seconds > 0 ? std::exp(-1 / (seconds * kRate)) : 1; }

/// The frequency at one sample of an even-sounding slide.
float Slide(float from, float to, size_t index, size_t count) {
    // Equal steps multiply by equal ratios: from 400 to 800 the midpoint is about 566, not 600. A
    // target of 0 or less means no slide.
    return to > 0
               ? from * std::pow(to / from, static_cast<float>(index) / static_cast<float>(count))
               : from;
}

void Shape(Sound& sound, const Envelope& envelope) {
    const float factor = DecayFactor(envelope.decay);
    float level = 1;
    for (float& sample : sound.Samples()) {
        sample *= level;
        // Cutting to zero ends the decay instead of letting it run on into ever tinier numbers.
        // With no decay the factor is 1 and the level stays at 1.
        level = level > kInaudible ? level * factor : 0;
    }
    sound.Fade(envelope.attack, envelope.release);
}

/// The sine is a point turned a little on each sample, which is far cheaper than calling sin.
void AddPartial(std::span<float> samples, const ToneSettings& tone, const Partial& partial) {
    const float factor = DecayFactor(partial.decay);
    // The point starts on the x axis and y is what is heard, so the partial begins at zero without
    // a click.
    float x = partial.gain;
    float y = 0;
    for (size_t begin = 0; begin < samples.size() && std::abs(x) + std::abs(y) > kInaudible;
         begin += kBlock) {
        // Vibrato is in semitones: a wobble of 12 would double the frequency.
        const float wobble =
            tone.vibrato * std::sin(kTau * kVibratoRate * static_cast<float>(begin) / kRate);
        const float frequency = Slide(tone.frequency, tone.glideTo, begin, samples.size()) *
                                partial.ratio * std::exp2(wobble / 12);
        // This ends the partial for good, even if a glide would later bring it down again.
        if (frequency > kHighestPartial)
            return;
        // The decay is folded into the turn, so the point spirals inwards and the outer loop can
        // stop once it is inaudible.
        const float cosine = factor * std::cos(kTau * frequency / kRate);
        const float sine = factor * std::sin(kTau * frequency / kRate);
        for (float& sample : samples.subspan(begin, std::min(kBlock, samples.size() - begin))) {
            sample += y;
            const float turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
    }
}

/// A delay line that feeds back through a gentle low-pass.
class Echo {
public:
    explicit Echo(size_t delay) : _line(delay) {}

    // The old value is read before the new one takes its place, so with a line of 3 the input of
    // the first call comes out in the fourth. The feedback is below 1, so the echoes die away. The
    // delay must be above 0.
    float Next(float input) {
        constexpr float kFeedback = 0.72f;
        constexpr float kBrightness = 0.55f;
        const float output = _line[_at];
        _smoothed += (output - _smoothed) * kBrightness;
        _line[_at] = input + _smoothed * kFeedback;
        if (++_at == _line.size())
            _at = 0;
        return output;
    }

private:
    std::vector<float> _line;
    size_t _at = 0;
    float _smoothed = 0;
};

}  // namespace

// Notes are numbered as in MIDI: 69 gives 440 Hz and 81, an octave up, gives 880.
float Pitch(float note) { return 440 * std::exp2((note - 69) / 12); }

Sound::Sound(float seconds, bool loops) : _samples(SampleCount(seconds)), _loops(loops) {}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : _samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Mix(const Sound& other, float at, float gain) {
    // An empty loop would otherwise divide by zero in the wrap below.
    if (_samples.empty())
        return *this;
    size_t index = SampleCount(at);
    for (const float sample : other._samples) {
        if (index >= _samples.size()) {
            if (!_loops)
                break;
            // In a loop of 100 samples, 20 samples mixed in at 90 fill 90 to 99 and then 0 to 9. A
            // sound that does not loop drops the excess.
            index %= _samples.size();
        }
        _samples[index++] += sample * gain;
    }
    return *this;
}

// A state-variable filter, which stays stable while its frequency sweeps.
Sound& Sound::Apply(const Filter& filter) {
    const float damping = 1 / filter.resonance;
    float slope = 0;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < _samples.size(); ++i) {
        // The first sample sets the slope, and later blocks follow the sweep; tan on each sample
        // would be costly.
        if (i % kBlock == 0)
            slope = std::tan(kTau / 2 *
                             Slide(filter.frequency, filter.sweepTo, i, _samples.size()) / kRate);
        const float band =
            (bandState + slope * (_samples[i] - lowState)) / (1 + slope * (slope + damping));
        const float low = lowState + slope * band;
        // The states carry over to the next sample, so they must be updated from this sample's
        // outputs before it is overwritten.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The three outputs add up to the input, which is why the high-pass is what remains after
        // taking away the other two. Scaling the band by the damping keeps its centre at the
        // input's level whatever the resonance.
        switch (filter.kind) {
        case Filter::Kind::LowPass: _samples[i] = low; break;
        case Filter::Kind::BandPass: _samples[i] = band * damping; break;
        case Filter::Kind::HighPass: _samples[i] -= band * damping + low; break;
        }
    }
    return *this;
}

// The gain starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
Sound& Sound::Tremolo(float rate, float depth) {
    for (size_t i = 0; i < _samples.size(); ++i)
        _samples[i] *=
            1 - depth * (0.5f - 0.5f * std::cos(kTau * rate * static_cast<float>(i) / kRate));
    return *this;
}

Sound& Sound::Reverb(float amount) {
    // Prime lengths, so that the echoes do not ring together.
    std::array echoes{Echo(1117), Echo(1361), Echo(1619), Echo(1931), Echo(2243)};
    const auto room = [&echoes](float input) {
        float sum = 0;
        for (Echo& echo : echoes)
            sum += echo.Next(input);
        return sum / static_cast<float>(echoes.size());
    };

    // A loop starts with its own ending still in the air.
    constexpr float kTail = 2;
    if (_loops) {
        // The output is thrown away; this pass is there to fill the delay lines.
        for (const float sample : Samples().last(std::min(_samples.size(), SampleCount(kTail))))
            room(sample);
    }
    for (float& sample : _samples)
        sample += room(sample) * amount;
    return *this;
}

// The ramp is an S-curve: over 4 samples it multiplies by 0, 0.16, 0.5 and 0.84. Run over the
// reversed samples it becomes the fade-out, so the last sample is 0. A time of zero changes
// nothing, and one longer than the sound is cut to its length.
Sound& Sound::Fade(float in, float out) {
    const auto ramp = [this](auto first, float seconds) {
        const size_t count = std::min(SampleCount(seconds), _samples.size());
        for (size_t i = 0; i < count; ++i, ++first) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            *first *= t * t * (3 - 2 * t);
        }
    };
    ramp(_samples.begin(), in);
    ramp(_samples.rbegin(), out);
    return *this;
}

Sound& Sound::Normalize(float peak) {
    // Silence has no peak to scale by and is left as it is.
    if (const float current = Peak(); current > 0) {
        for (float& sample : _samples)
            sample *= peak / current;
    }
    return *this;
}

Sound Tone(const ToneSettings& tone) {
    Sound sound(tone.length);
    if (tone.partials.empty())
        AddPartial(sound.Samples(), tone, {});
    for (const Partial& partial : tone.partials)
        AddPartial(sound.Samples(), tone, partial);
    Shape(sound, tone.envelope);
    return sound;
}

Sound Noise(const NoiseSettings& noise) {
    std::mt19937 generator(noise.seed);
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so the result stays below
    // 1.
    const auto unit = [&generator] { return static_cast<float>(generator() >> 8) / (1 << 24); };
    const float popFactor = DecayFactor(0.0015f);

    Sound sound(noise.length);
    float level = noise.crackle > 0 ? 0 : 1;
    for (float& sample : sound.Samples()) {
        // The chance per sample is crackle / kRate, so crackle is the average number of pops per
        // second. Each pop gets a random level and dies within milliseconds.
        if (noise.crackle > 0)
            level =
                unit() < noise.crackle / kRate ? unit() : std::max(level * popFactor, kInaudible);
        sample = (2 * unit() - 1) * level;
    }
    // The envelope comes after the filter, whose ringing would otherwise blur the attack and the
    // faded end.
    Shape(sound.Apply(noise.filter), noise.envelope);
    sound.Normalize(1);
    return sound;
}

}  // namespace synth
