/*
 * Turns playing sources into OpenAL voices. Play has a clip rendered on another thread and adds a
 * voice at once; the voice gets its buffer and starts when a refresh, in Play or in a later
 * Update, finds the buffer ready. Buffers stay cached by clip until the device closes. The same
 * Device class serves the speakers and the capture into memory, and with no device the public
 * calls fall through.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/synth.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <future>
#include <unordered_map>

namespace {

// An empty function is needed because a null handler would bring back ALSA's own, which prints.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// OpenAL Soft and ALSA, which it loads, each write their own lines to the terminal when there is
/// no device, some ten of them. The player is told once, by the program. Whoever sets OpenAL
/// Soft's log level asks to hear from both.
void QuietenSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL"))
        return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaError);
}

/// Runs on another thread, to which OpenAL's current context is current too.
ALuint MakeBuffer(const AudioClip* clip) {
    const synth::Sound sound = clip->Render();
    std::vector<int16_t> samples;
    samples.reserve(sound.Samples().size());
    for (const float sample : sound.Samples())
        samples.push_back(int16_t(Clamp(sample, -1, 1) * INT16_MAX));

    // OpenAL copies the samples, so the vector may go when this returns. The format is mono
    // because OpenAL places only mono buffers in space.
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), synth::kSampleRate);
    return buffer;
}

/// As the main camera sees it, in OpenAL's axes, where forward is -z.
Vec3 HeardPosition(const AudioSource& source) {
    const Camera* camera = Camera::Main();
    if (!source.positional || !camera)
        return Vec3{0};
    const Node& ears = camera->GetNode();
    // The inverse of the camera's rotation brings the offset into its space. A source 5 units
    // straight ahead has z = 5 there, and -5 once flipped.
    return glm::conjugate(ears.Rotation()) * (source.GetNode().Position() - ears.Position()) *
           Vec3{1, 1, -1};
}

}  // namespace

// Owns an OpenAL device with its context, the buffers and the voices. Its context is made current
// for the whole process, so an old Device must be gone before a new one is opened.
class AudioOutput::Device {
public:
    /// Takes the device over. Null when there is none or it cannot be used.
    static std::unique_ptr<Device> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device)
            return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::make_unique<Device>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Device(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
    }

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and a context
    // should not be current when it is destroyed. Getting a buffer waits for a clip that is still
    // being rendered, so no thread outlives the context.
    ~Device() {
        for (const Voice& voice : _voices)
            alDeleteSources(1, &voice.name);
        for (const auto& [clip, buffer] : _buffers)
            alDeleteBuffers(1, &buffer.get());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Handle() const { return _device; }

    void Play(AudioSource& source) {
        Stop(source);
        Buffer& buffer = _buffers[source.clip];
        // A new map entry holds a future without a state. Later plays of the clip share the first
        // one's buffer, even while it is still being made.
        if (!buffer.valid())
            buffer = std::async(std::launch::async, MakeBuffer, source.clip);
        Voice voice{.source = source, .buffer = buffer};
        alGenSources(1, &voice.name);
        if (voice.name == 0)  // Too many sounds at once.
            return;
        // Positions are relative to the listener, which stays at the origin; the camera's movement
        // is already in HeardPosition.
        alSourcei(voice.name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(voice.name, AL_LOOPING, source.loop);
        alSourcef(voice.name, AL_PITCH, source.pitch);
        _Refresh(_voices.emplace_back(voice));
    }

    void Stop(const AudioSource& source) {
        _DeleteVoices([&](const Voice& voice) { return voice.source == &source; });
    }

    void Update() {
        // A voice that waits for its clip is in the initial state, not stopped, so it survives
        // this. A looping one stays until Stop removes it.
        _DeleteVoices([](const Voice& voice) {
            ALint state = 0;
            alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
            return state == AL_STOPPED;
        });
        for (Voice& voice : _voices)
            _Refresh(voice);
    }

    void AwaitClips() const {
        for (const auto& [clip, buffer] : _buffers)
            buffer.wait();
    }

private:
    using Buffer = std::shared_future<ALuint>;

    struct Voice {
        Ref<AudioSource> source;
        Buffer buffer;
        ALuint name = 0;
        bool hasStarted = false;
    };

    // Position, volume and distance follow the source while it sounds, whereas loop and pitch are
    // set once in Play.
    void _Refresh(Voice& voice) {
        const Vec3 position = HeardPosition(*voice.source);
        alSourcefv(voice.name, AL_POSITION, &position.x);
        alSourcef(voice.name, AL_GAIN, voice.source->volume);
        alSourcef(voice.name, AL_REFERENCE_DISTANCE, voice.source->minDistance);
        // A wait of zero seconds only asks whether the buffer is ready, so the frame does not
        // stall on a long clip.
        if (voice.hasStarted ||
            voice.buffer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        alSourcei(voice.name, AL_BUFFER, ALint(voice.buffer.get()));
        alSourcePlay(voice.name);
        voice.hasStarted = true;
    }

    template <class Predicate>
    void _DeleteVoices(Predicate isDone) {
        std::erase_if(_voices, [&](const Voice& voice) {
            if (!isDone(voice))
                return false;
            alDeleteSources(1, &voice.name);
            return true;
        });
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
    std::vector<Voice> _voices;
};

AudioOutput::AudioOutput() {
    if (GetPlatform().IsInteractive()) {
        QuietenSoundLibraries();
        _device = Device::Open(alcOpenDevice(nullptr), nullptr);
    }
    // Both handlers are added even without a device, because StartCapture may open one later.
    Engine::Current().On(Phase::Draw).Add(this, &AudioOutput::_OnFrame);
    Engine::Current().onPause.Add(this, &AudioOutput::_OnPause);
}

// Defined here because the unique_ptr needs the complete Device to delete it.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Play(AudioSource& source) {
    if (_device)
        _device->Play(source);
}

void AudioOutput::Stop(const AudioSource& source) {
    if (_device)
        _device->Stop(source);
}

bool AudioOutput::StartCapture() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  synth::kSampleRate,
                                  0};
    // The old device must close first. If the new one were assigned over it, the old destructor
    // would run last and leave no context current.
    _device = nullptr;
    _device = Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    return _device != nullptr;
}

std::vector<Vec2> AudioOutput::Capture(float seconds) {
    // One Vec2 is one stereo frame of two floats, as the capture format lays them out. Without a
    // device the frames stay zero, which is silence of the right length.
    std::vector<Vec2> mix(std::max(RoundToInt(seconds * synth::kSampleRate), 0));
    if (_device) {
        // Waiting before Update lets a voice whose clip was still being made start within this
        // stretch, so the result does not depend on thread timing.
        _device->AwaitClips();
        _device->Update();
        alcRenderSamplesSOFT(_device->Handle(), mix.data(), ALCsizei(mix.size()));
    }
    return mix;
}

void AudioOutput::_OnFrame() {
    if (_device)
        _device->Update();
}

void AudioOutput::_OnPause(bool paused) {
    if (_device)
        paused ? alcDevicePauseSOFT(_device->Handle()) : alcDeviceResumeSOFT(_device->Handle());
}
