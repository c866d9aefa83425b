#pragma once

#include <string_view>

namespace synth {
class Sound;
}

/// The recipe of a sound. Its length is known without making it, and it is made only when a device
/// first plays it. Clips are constants with static storage, so a `const AudioClip*` may be kept;
/// null is "no sound".
struct AudioClip {
    std::string_view name;
    float length = 0;   ///< Seconds.
    float peak = 0.5f;  ///< Loudness: the largest sample, below 1.
    /// Fills silence of the clip's length. Runs on another thread for a long clip, so it must not
    /// touch the engine.
    void (*compose)(synth::Sound&) = nullptr;
    bool loops = false;  ///< Its end runs into its start instead of fading out.

    synth::Sound Render() const;
};
