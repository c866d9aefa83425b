/*
 * Keeps the end time by clock alone, so IsPlaying needs no device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/core/services.h"

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled())
        return;
    // At pitch 2, a clip of 3 s ends after 1.5.
    _endTime = loop ? kInfinity : Time::UnscaledNow() + clip->length / pitch;
    PerEngine<AudioOutput>().Play(*this);
}

void AudioSource::Stop() {
    if (std::exchange(_endTime, 0) != 0)
        PerEngine<AudioOutput>().Stop(*this);
}
