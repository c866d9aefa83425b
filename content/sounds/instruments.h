#pragma once

#include <initializer_list>

#include "engine/audio/synth.h"

/// The band and the props from which every sound is put together. Notes are MIDI numbers, lengths
/// are seconds.
namespace sounds {

using synth::Sound;
using Instrument = Sound (*)(float note, float length);

Sound Bell(float note, float length);
Sound Marimba(float note, float length);
Sound ElectricPiano(float note, float length);
Sound Bass(float note, float length);
Sound Whistle(float note, float length);
Sound Horn(float note, float length);
Sound Beep(float note, float length);
Sound Buzzer(float note, float length);
Sound Coin(float note, float length);

/// Something soft and heavy set down; the pitch is in hertz.
Sound Thud(float pitch, float length);
/// Two small hard things meeting.
Sound Tick(float pitch);
/// A rising blip, as of a drop of water.
Sound Bubble(float pitch);
/// Air, or something sliding, from one pitch to another.
Sound Swish(float from, float to, float length);
/// Paper or cardboard being handled.
Sound Rustle(float pitch, float length);
/// A banknote snapped taut: a few sharp crackles round one pitch, and no hiss.
Sound Flick(float pitch);
/// The quick rising chirp of a card reader; the pitches are in hertz.
Sound Chirp(float from, float to, float length);
/// A metal drawer running on its rollers: a rumble of clicks that slows towards the end.
Sound Roll(float length);

/// The two resonances of the mouth, in hertz.
struct Vowel {
    float low;
    float high;
};

/// A cartoon syllable that slides from one pitch and vowel to another.
Sound Syllable(float fromPitch, float toPitch, float length, Vowel from, Vowel to);

struct Phrase {
    Instrument instrument;
    float at = 0;        ///< When the first note starts.
    float step = 0.08f;  ///< Between notes; 0 makes a chord.
    float ring = 0.5f;   ///< Length of each note.
    float gain = 1;
};

void Play(Sound& sound, const Phrase& phrase, std::initializer_list<float> notes);

}  // namespace sounds
