#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays one clip at a time, in real time whatever the game's time scale. It behaves the same with
/// no sound device. Disabling it, or deactivating its node, stops it.
class AudioSource : public Component {
public:
    // These three are read by Play.
    const AudioClip* clip = nullptr;
    bool loop = false;
    float pitch = 1;  ///< Above 0; 2 is an octave up and half as long.

    float volume = 1;
    /// A positional source is heard from its node's side of the main camera, and fades beyond
    /// `minDistance`; a flat one sounds the same everywhere.
    bool positional = false;
    float minDistance = 1;

    /// From the start. Does nothing without a clip, or while it is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return Time::UnscaledNow() < _endTime; }

protected:
    void OnDisable() override { Stop(); }

private:
    double _endTime = 0;
};
