#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

class AudioManager;

namespace sounds {

/// Gives the audio manager the music and every clip that it plays by name.
void AssignClips(AudioManager& audio);

/// A flying coin or bolt reaching its counter; for `AudioManager::PlaySfxAudioClip`.
const AudioClip& CoinCollected();

/// Every clip of the game.
std::vector<const AudioClip*> All();

}  // namespace sounds
