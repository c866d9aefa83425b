/*
 * Composes the background tune from tables of chords and melody notes. Compose walks the sections
 * and their bars, works out where each bar starts in seconds, and has the tune, chord, bass and
 * drum players mix into one shared Sound at that point. The tables count in beats, and Swung turns
 * a beat within the bar into seconds. Music hands out the clip that carries Compose along with its
 * length and loop flag.
 */
#include "content/sounds/music.h"

#include <array>
#include <cmath>

#include "content/sounds/instruments.h"

namespace sounds {
namespace {

constexpr float kBeat = 0.6f;  // 100 to the minute
constexpr float kBar = 4 * kBeat;
constexpr int kBarsInSection = 8;
// With a beat of 0.6 seconds, beat 1.5 falls at 0.948 instead of 0.9. Whole beats are not moved.
constexpr float kSwing = 0.08f;  // Beats by which an off-beat comes late.

// clang-format off
enum Note {
    // The values are MIDI numbers. The enum is unscoped, so a Note converts by itself to the float
    // that an Instrument takes.
    C2 = 36, D2 = 38, F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
    F3 = 53, Fs3 = 54, G3 = 55, A3 = 57, Bb3 = 58, C4 = 60, Db4 = 61, D4 = 62, E4 = 64, F4 = 65, G4 = 67,
    A4 = 69, Bb4 = 70, C5 = 72, Db5 = 73, D5 = 74, E5 = 76, F5 = 77, Fs5 = 78, G5 = 79, A5 = 81,
};
// clang-format on

struct Chord {
    Note root;
    // Listed from low to high, which is the order in which PlayChord strums them.
    std::array<Note, 4> voicing;
};

// The voicings all lie between F3 and G4, so the harmony moves by small steps while the roots stay
// below in the bass.
constexpr Chord kF = {F2, {F3, A3, C4, E4}};
constexpr Chord kDm = {D2, {F3, A3, C4, D4}};
constexpr Chord kD7 = {D2, {Fs3, A3, C4, D4}};
constexpr Chord kGm = {G2, {F3, Bb3, D4, G4}};
constexpr Chord kC7 = {C2, {G3, Bb3, C4, E4}};
constexpr Chord kAm = {A2, {G3, A3, C4, E4}};
constexpr Chord kBb = {Bb2, {A3, Bb3, D4, F4}};
constexpr Chord kBbm = {Bb2, {G3, Bb3, Db4, F4}};

/// A note of the tune, timed in beats from the start of its bar.
struct TuneNote {
    float beat;
    Note note;
    float beats;  ///< 0 marks an unused slot.
};

struct Bar {
    Chord chord;
    // Slots left out are filled with zeros, so their beats are 0 and PlayTune skips them. A sixth
    // note would not compile.
    TuneNote tune[5];
};

using Bars = std::array<Bar, kBarsInSection>;

constexpr Bars kVerse = {{
    {kF, {{0, A4, 1}, {1, C5, 0.5f}, {1.5f, F5, 1}, {2.5f, E5, 0.5f}, {3, C5, 1}}},
    {kDm, {{0, D5, 1.5f}, {1.5f, A4, 2}}},
    {kGm, {{0, Bb4, 1}, {1, D5, 0.5f}, {1.5f, G5, 1}, {2.5f, F5, 0.5f}, {3, D5, 1}}},
    {kC7, {{0, E5, 1.5f}, {1.5f, C5, 1.5f}, {3.5f, D5, 0.5f}}},
    {kAm, {{0, E5, 1}, {1, G5, 0.5f}, {1.5f, E5, 1}, {2.5f, C5, 0.5f}, {3, A4, 1}}},
    {kDm, {{0, D5, 1}, {1, F5, 0.5f}, {1.5f, A5, 2}}},
    {kGm, {{0, G5, 1}, {1, F5, 0.5f}, {1.5f, D5, 1}, {2.5f, Bb4, 0.5f}, {3, D5, 1}}},
    {kC7, {{0, C5, 2.5f}}},
}};

constexpr Bars kAnswer = {{
    kVerse[0],
    {kDm, {{0, D5, 1.5f}, {1.5f, F5, 1}, {2.5f, A5, 1.5f}}},
    {kBb, {{0, F5, 1}, {1, D5, 0.5f}, {1.5f, F5, 1}, {2.5f, G5, 0.5f}, {3, A5, 1}}},
    {kBbm, {{0, G5, 1.5f}, {1.5f, F5, 1}, {2.5f, Db5, 1.5f}}},
    {kF, {{0, C5, 1}, {1, F5, 0.5f}, {1.5f, A5, 1}, {2.5f, G5, 0.5f}, {3, F5, 1}}},
    {kGm, {{0, D5, 1.5f}, {1.5f, Bb4, 1}, {3, D5, 1}}},
    {kC7, {{0, C5, 1}, {1, E5, 0.5f}, {1.5f, G5, 1}, {2.5f, E5, 1.5f}}},
    {kF, {{0, F5, 3}}},
}};

// Ends on C7, which leads back to the F chord that opens the answer after it.
constexpr Bars kBridge = {{
    {kBb, {{0.5f, D5, 1}, {1.5f, F5, 0.5f}, {2, A5, 2}}},
    {kC7, {{0, G5, 2}, {2, E5, 1.5f}}},
    {kAm, {{0.5f, C5, 1}, {1.5f, E5, 0.5f}, {2, G5, 2}}},
    {kDm, {{0, F5, 2}, {2, D5, 1.5f}}},
    {kGm, {{0.5f, Bb4, 1}, {1.5f, D5, 0.5f}, {2, F5, 1}, {3, G5, 1}}},
    {kD7, {{0, A5, 1.5f}, {1.5f, Fs5, 1}, {2.5f, D5, 1.5f}}},
    {kGm, {{0, G5, 1.5f}, {1.5f, F5, 1}, {2.5f, D5, 1.5f}}},
    {kC7, {{0, E5, 1}, {1, D5, 0.5f}, {1.5f, C5, 1.5f}}},
}};

/// A mallet rings on after its beat; a whistle stops with it.
Sound Mallet(float note, float length) { return Marimba(note, length + 0.7f); }

struct Section {
    // Refers to the table without copying it, so kAnswer can serve two sections.
    const Bars& bars;
    Instrument lead;
    float leadGain;
    bool hasRimClicks;
};

constexpr Section kSections[] = {
    {.bars = kVerse, .lead = Mallet, .leadGain = 0.5f, .hasRimClicks = false},
    {.bars = kAnswer, .lead = Mallet, .leadGain = 0.5f, .hasRimClicks = true},
    {.bars = kBridge, .lead = Whistle, .leadGain = 0.27f, .hasRimClicks = false},
    {.bars = kAnswer, .lead = Mallet, .leadGain = 0.5f, .hasRimClicks = true},
};

/// Seconds from the start of a bar.
float Swung(float beat) { return (beat + (beat != std::floor(beat) ? kSwing : 0)) * kBeat; }

void PlayTune(Sound& music, float start, const Bar& bar, const Section& section) {
    for (const TuneNote& note : bar.tune) {
        // The length is not swung, only the start. A half-beat note on beat 1 ends at 0.9 seconds,
        // and the next, on beat 1.5, enters at 0.948.
        if (note.beats > 0)
            music.Mix(section.lead(note.note, note.beats * kBeat), start + Swung(note.beat),
                      section.leadGain);
    }
}

// The accompaniment is a pattern of two bars. The first holds its second chord for 2.3 beats; the
// second bar cuts it to 1.2 and strikes again on beat 3. Both fall silent 3.8 beats in, not
// counting the swing and the strum.
void PlayChord(Sound& music, float start, const Chord& chord, bool isSecondBar) {
    constexpr float kStrum = 0.012f;
    const auto strum = [&](float beat, float beats, float gain) {
        float at = start + Swung(beat);
        for (const Note note : chord.voicing) {
            music.Mix(ElectricPiano(note, beats * kBeat), at, gain);
            at += kStrum;
        }
    };
    strum(0, 1.3f, 0.14f);
    strum(1.5f, isSecondBar ? 1.2f : 2.3f, 0.11f);
    if (isSecondBar)
        strum(3, 0.8f, 0.09f);
}

void PlayBass(Sound& music, float start, Note root) {
    // Takes the fifth above a low root and the same note an octave down for a higher one, which
    // keeps the line in a narrow range: F2 (41) gives 48, G2 (43) gives 38.
    const float fifth = static_cast<float>(root < G2 ? root + 7 : root - 5);
    music.Mix(Bass(root, 1.4f * kBeat), start, 0.42f);
    music.Mix(Bass(root, 0.35f * kBeat), start + Swung(1.5f), 0.26f);
    music.Mix(Bass(fifth, 1.3f * kBeat), start + Swung(2), 0.36f);
    music.Mix(Bass(fifth, 0.35f * kBeat), start + Swung(3.5f), 0.22f);
}

Sound Shaker(int stroke) {
    return synth::Noise(
        {.length = 0.1f,
         .envelope = {.attack = 0.012f, .decay = 0.025f},
         .filter = {.kind = synth::Filter::Kind::BandPass, .frequency = 7000, .resonance = 1.5f},
         .seed = static_cast<uint32_t>(stroke + 1)});
}

void PlayDrums(Sound& music, float start, bool hasRimClicks) {
    // Strokes are half a beat apart, so the odd ones are the off-beats: they come late by the
    // swing and are the louder.
    for (int stroke = 0; stroke < 8; ++stroke)
        music.Mix(Shaker(stroke), start + Swung(static_cast<float>(stroke) / 2),
                  stroke % 2 == 0 ? 0.07f : 0.12f);
    for (const float beat : {0.0f, 2.0f}) {
        music.Mix(Thud(95, 0.16f), start + Swung(beat), 0.16f);
        if (hasRimClicks)
            music.Mix(Tick(1700), start + Swung(beat + 1), 0.16f);
    }
}

void Compose(Sound& music) {
    int count = 0;
    for (const Section& section : kSections) {
        for (const Bar& bar : section.bars) {
            // Multiplying the bar count, rather than adding up bar lengths, keeps rounding errors
            // from piling up. The count runs on across sections, and as each has eight bars, every
            // section starts on the first bar of a chord pair.
            const float start = static_cast<float>(count) * kBar;
            PlayTune(music, start, bar, section);
            PlayChord(music, start, bar.chord, count % 2 == 1);
            PlayBass(music, start, bar.chord.root);
            PlayDrums(music, start, section.hasRimClicks);
            ++count;
        }
    }
    // Comes after all the mixing, so that every part sits in the same room.
    music.Reverb(0.3f);
}

constexpr AudioClip kMusic = {.name = "Music",
                              .length = std::size(kSections) * kBarsInSection * kBar,
                              .peak = 0.14f,
                              .compose = Compose,
                              .loops = true};

}  // namespace

const AudioClip& Music() { return kMusic; }

}  // namespace sounds
