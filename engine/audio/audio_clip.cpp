/*
 * Renders a clip by composing, fading and then normalizing it, so that the fades cannot lower the
 * final peak.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/synth.h"

synth::Sound AudioClip::Render() const {
    constexpr float kFadeIn = 0.001f;
    constexpr float kLongestFadeOut = 0.08f;

    synth::Sound sound(length, loops);
    if (compose)
        compose(sound);
    if (!loops)
        sound.Fade(kFadeIn, std::min(kLongestFadeOut, length / 4));
    sound.Normalize(peak);
    return sound;
}
