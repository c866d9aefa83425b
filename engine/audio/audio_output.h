#pragma once

#include "engine/audio/audio_source.h"

/// The engine's way to the speakers: `PerEngine<AudioOutput>()`. It opens a device only on an
/// interactive platform, and with none it does nothing at all, and keeps the sound libraries from
/// saying so on the terminal. A clip is made on another thread
/// when it is first played, and starts on the frame after it is ready.
class AudioOutput : public Object {
public:
    AudioOutput();
    ~AudioOutput() override;

    /// False on a platform that is not interactive, and where no device could be opened.
    bool HasDevice() const { return _device != nullptr; }

    void Play(AudioSource& source);
    void Stop(const AudioSource& source);

    /// From now on mixes into memory in place of a device; false when OpenAL cannot.
    bool StartCapture();
    /// Mixes the next stretch, having waited for any clip that is being made. Each sample is
    /// (left, right), at synth::kSampleRate.
    std::vector<Vec2> Capture(float seconds);

private:
    class Device;

    void _OnFrame();
    void _OnPause(bool paused);

    std::unique_ptr<Device> _device;
};
