#pragma once

#include "engine/audio/audio_clip.h"

namespace sounds {

/// The game's tune: 32 relaxed bars in F major, as a seamless loop.
const AudioClip& Music();

}  // namespace sounds
