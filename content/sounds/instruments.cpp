/*
 * Synthesizes every instrument and prop as a fresh Sound, either by adding up partials in a Tone
 * or by filtering Noise. The instruments take a MIDI note and turn it into hertz with Pitch, while
 * the props take hertz directly. Functions of the form (note, length) fit the Instrument type, so
 * Play can run any of them over a list of notes. Larger sounds are assembled from smaller ones:
 * Roll from Ticks, Thud from a tone and a burst of noise, Syllable from two filtered copies of one
 * tone.
 */
#include "content/sounds/instruments.h"

#include <array>

namespace sounds {

using namespace synth;

namespace {

// Covers notes of steady pitch; sounds that need a glide or vibrato call Tone themselves. The
// partials are only borrowed, often from a caller's local array, so they must be used up before
// this returns.
Sound Note(float note, float length, const Envelope& envelope, std::span<const Partial> partials) {
    return Tone(
        {.frequency = Pitch(note), .length = length, .envelope = envelope, .partials = partials});
}

/// The buzz of vocal cords and reeds: every harmonic, each weaker than the last.
constexpr auto kReed = [] {
    std::array<Partial, 24> partials;
    float harmonic = 1;
    for (Partial& partial : partials) {
        // Gain falls as one over the harmonic: 0.6 for the first, 0.3 for the second, 0.025 for
        // the twenty-fourth.
        partial = {.ratio = harmonic, .gain = 0.6f / harmonic};
        ++harmonic;
    }
    return partials;
}();

}  // namespace

// The ratios 2.76 and 5.4 are not whole numbers, which gives the metallic ring. The envelope
// scales with the length: a bell of 0.7 seconds decays over 0.2 and releases over 0.175.
Sound Bell(float note, float length) {
    constexpr Partial kPartials[] = {
        {1, 0.7f}, {2, 0.2f, 0.3f}, {2.76f, 0.15f, 0.12f}, {5.4f, 0.06f, 0.04f}};
    return Note(note, length, {.attack = 0.002f, .decay = length / 3.5f, .release = length / 4},
                kPartials);
}

// Shares the bell's envelope, so the partials alone make it sound like wood.
Sound Marimba(float note, float length) {
    constexpr Partial kPartials[] = {{1, 0.8f}, {4, 0.22f, 0.05f}, {9.2f, 0.05f, 0.012f}};
    return Note(note, length, {.attack = 0.002f, .decay = length / 3.5f, .release = length / 4},
                kPartials);
}

Sound ElectricPiano(float note, float length) {
    constexpr Partial kPartials[] = {
        {1, 0.7f}, {2, 0.28f, 0.7f}, {3, 0.1f, 0.3f}, {7, 0.03f, 0.05f}};
    // Decay and release are fixed in seconds, so unlike a bell's, they do not shrink with a short
    // note.
    return Note(note, length, {.attack = 0.006f, .decay = 1.1f, .release = 0.12f}, kPartials);
}

// The upper harmonics carry the line on a phone's small speaker.
Sound Bass(float note, float length) {
    constexpr Partial kPartials[] = {
        {1, 0.7f}, {2, 0.4f, 0.6f}, {3, 0.18f, 0.25f}, {4, 0.07f, 0.1f}};
    return Note(note, length, {.attack = 0.008f, .decay = 0.8f, .release = 0.07f}, kPartials);
}

Sound Whistle(float note, float length) {
    constexpr Partial kPartials[] = {{1, 0.8f}, {2, 0.1f}, {3, 0.04f}};
    return Tone({.frequency = Pitch(note),
                 .length = length,
                 .envelope = {.attack = 0.035f, .decay = 1.8f, .release = 0.09f},
                 .partials = kPartials,
                 .vibrato = 0.1f});
}

Sound Horn(float note, float length) {
    // The filter stays at 1700 Hz whatever the note, so the tone colour shifts with pitch: note
    // 60, about 262 Hz, has six harmonics below it, and note 72 has three.
    return Note(note, length, {.attack = 0.02f, .decay = 1, .release = length / 3}, kReed)
        .Apply({.frequency = 1700});
}

Sound Beep(float note, float length) {
    constexpr Partial kPartials[] = {{1, 0.8f}, {3, 0.08f}};
    return Note(note, length, {.attack = 0.005f, .release = 0.025f}, kPartials);
}

Sound Buzzer(float note, float length) {
    constexpr Partial kPartials[] = {{1, 0.6f}, {2, 0.15f}, {3, 0.28f}, {5, 0.14f}, {7, 0.06f}};
    return Note(note, length, {.attack = 0.008f, .release = 0.04f}, kPartials);
}

Sound Coin(float note, float length) {
    // A ratio of 1.5 would be a pure fifth; 1.48 is slightly off, so the two partials clash like
    // struck metal.
    constexpr Partial kPartials[] = {{1, 0.6f}, {1.48f, 0.4f, 0.15f}};
    return Note(note, length, {.attack = 0.001f, .decay = length / 4, .release = length / 4},
                kPartials);
}

// The body drops an octave while a shorter burst of noise adds the impact. Thud(95, 0.16f) glides
// from 95 to 47.5 Hz, under noise centred on 380 Hz that lasts 0.08 seconds.
Sound Thud(float pitch, float length) {
    constexpr Partial kPartials[] = {{1, 0.8f}, {2.3f, 0.4f, 0.08f}, {3.7f, 0.2f, 0.04f}};
    const Envelope envelope = {.attack = 0.003f, .decay = length / 4, .release = length / 3};
    Sound body = Tone({.frequency = pitch,
                       .glideTo = pitch / 2,
                       .length = length,
                       .envelope = envelope,
                       .partials = kPartials});
    const Filter muffle = {
        .kind = Filter::Kind::BandPass, .frequency = pitch * 4, .resonance = 1.2f};
    return body.Mix(
        Noise({.length = length / 2, .envelope = {.decay = length / 10}, .filter = muffle}), 0,
        0.4f);
}

Sound Tick(float pitch) {
    return Noise({.length = 0.04f,
                  .envelope = {.attack = 0.001f, .decay = 0.008f},
                  .filter = {.kind = Filter::Kind::BandPass, .frequency = pitch, .resonance = 5}});
}

Sound Bubble(float pitch) {
    return Tone({.frequency = pitch,
                 .glideTo = pitch * 2.2f,
                 .length = 0.09f,
                 .envelope = {.decay = 0.03f}});
}

Sound Swish(float from, float to, float length) {
    // Attack and release add up to the whole length, so the sound swells and fades with no steady
    // part between.
    return Noise(
        {.length = length,
         .envelope = {.attack = length * 0.45f, .release = length * 0.55f},
         .filter = {
             .kind = Filter::Kind::BandPass, .frequency = from, .sweepTo = to, .resonance = 2.5f}});
}

Sound Rustle(float pitch, float length) {
    // The seed is the pitch cut to a whole number: the same pitch repeats the same crackle, and
    // another pitch gets its own. The pitch must not be negative, as the cast to unsigned would be
    // undefined.
    return Noise({.length = length,
                  .envelope = {.attack = length / 6, .release = length / 2},
                  .filter = {.kind = Filter::Kind::BandPass, .frequency = pitch, .resonance = 1.3f},
                  .crackle = 420,
                  .seed = static_cast<uint32_t>(pitch)});
}

Sound Flick(float pitch) {
    constexpr float kLength = 0.05f;
    constexpr float kCrackles = 90;  ///< A second: few enough to be heard one by one.
    // Adding 7 to the seed keeps a flick from sharing its random sequence with a rustle of the
    // same pitch.
    return Noise({.length = kLength,
                  .envelope = {.attack = 0.002f, .decay = kLength / 3, .release = kLength / 3},
                  .filter = {.kind = Filter::Kind::BandPass, .frequency = pitch, .resonance = 3},
                  .crackle = kCrackles,
                  .seed = static_cast<uint32_t>(pitch) + 7});
}

Sound Chirp(float from, float to, float length) {
    constexpr Partial kPartials[] = {{1, 0.85f}, {2, 0.12f, 0.03f}};
    return Tone({.frequency = from,
                 .glideTo = to,
                 .length = length,
                 .envelope = {.attack = 0.003f, .decay = length / 2, .release = length / 3},
                 .partials = kPartials});
}

Sound Roll(float length) {
    constexpr float kFirstGap = 0.014f;  ///< Seconds between the first two clicks.
    constexpr float kSlowing = 1.12f;    ///< Each gap is this much longer than the last.
    constexpr float kPitches[] = {820, 690, 910, 760, 640};
    Sound roll(length);
    int click = 0;
    // Clicks fall at 0, 0.014, 0.0297 seconds and so on, and fade from full gain towards 0.4. The
    // loop stops 0.04 seconds before the end because that is how long a Tick lasts; a roll no
    // longer than that gets no clicks at all. Roll(0.24f) gets nine.
    for (float at = 0, gap = kFirstGap; at < length - 0.04f; at += gap, gap *= kSlowing, ++click)
        roll.Mix(Tick(kPitches[click % std::size(kPitches)]), at, 1 - 0.6f * at / length);
    constexpr Partial kBody[] = {{1, 0.7f}, {2, 0.35f}, {3, 0.15f}};
    const Sound body = Tone({.frequency = 120,
                             .glideTo = 90,
                             .length = length,
                             .envelope = {.attack = 0.01f, .release = length / 2},
                             .partials = kBody});
    return roll.Mix(body, 0, 0.25f);
}

Sound Syllable(float fromPitch, float toPitch, float length, Vowel from, Vowel to) {
    const Sound cords = Tone({.frequency = fromPitch,
                              .glideTo = toPitch,
                              .length = length,
                              .envelope = {.attack = 0.03f, .release = length * 0.4f},
                              .partials = kReed,
                              .vibrato = 0.15f});
    const auto formant = [&cords](float start, float end) {
        // Each formant filters its own copy, so the second call still starts from the untouched
        // cords.
        return Sound(cords).Apply(
            {.kind = Filter::Kind::BandPass, .frequency = start, .sweepTo = end, .resonance = 5});
    };
    return formant(from.low, to.low).Mix(formant(from.high, to.high), 0, 0.7f).Fade(0, 0.01f);
}

// Adds the notes to whatever the sound already holds. Step and ring are independent, so notes
// overlap when ring is the longer: a step of 0.12 with a ring of 0.13 starts notes at 0, 0.12 and
// 0.24, each running 0.01 into the next. An empty list changes nothing, but the phrase must name
// an instrument, as the field has no default to call.
void Play(Sound& sound, const Phrase& phrase, std::initializer_list<float> notes) {
    float at = phrase.at;
    for (const float note : notes) {
        sound.Mix(phrase.instrument(note, phrase.ring), at, phrase.gain);
        at += phrase.step;
    }
}

}  // namespace sounds
