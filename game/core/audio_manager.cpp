/*
 * Plays one-shot sounds through a pool of sources, and the music and loops on sources of their
 * own. A one-shot takes a source whose node is inactive, activates it, plays, and starts a routine
 * that deactivates the node once the clip's length has passed, which frees the source again. The
 * player's options are read when a sound starts, so switching one off doesn't stop what is already
 * playing.
 */
#include "game/core/audio_manager.h"

#include "engine/core/containers.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"

namespace {

// Only a starting size: when all ten are busy, _TakeOneShotSource adds another, which then stays
// in the pool.
constexpr int kFirstOneShotSources = 10;
constexpr const char* kOneShotName = "Sound Effect";

const ArchiveOption& Option() { return Hub().Archive->Option(); }

/// Not positional: every sound plays at the manager's own place, which is not where the player is,
/// so a positional one would come from one side and fade with the player's walk.
AudioSource& AddSource(Node& parent, std::string name) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.volume = AudioManager::GlobalVolume;
    source.pitch = AudioManager::GlobalPitch;
    return source;
}

AudioSource& AddLoopSource(Node& parent, std::string name, const AudioClip* clip) {
    AudioSource& source = AddSource(parent, std::move(name));
    source.clip = clip;
    source.loop = true;
    return source;
}

}  // namespace

void AudioManager::Initialize() {
    if (!Wired(_soundSouceObject))
        return;
    _audioBGMMain = AddLoopSource(*_soundSouceObject, "BGM(Main)", _sfxBGMMain);
    _audioLoopWheelSpin =
        AddLoopSource(*_soundSouceObject, "LoopSound(WheelSpin)", _sfxLoopWheelSpin);
    for (int i = 0; i < kFirstOneShotSources; ++i) {
        _poolOneShot.emplace_back(AddSource(*_soundSouceObject, kOneShotName));
        // An inactive node marks the source as free. Left active, it would never be picked,
        // because only a one-shot's release deactivates it.
        _poolOneShot.back()->GetNode().SetActive(false);
    }
    PlayBackgroundMusicMain();
    IGameManager::Initialize();
}

void AudioManager::PlayBackgroundMusicMain() {
    if (Option().Music() && _audioBGMMain && !_audioBGMMain->IsPlaying())
        _audioBGMMain->Play();
}

void AudioManager::StopBackgroundMusic() {
    if (_audioBGMMain)
        _audioBGMMain->Stop();
}

void AudioManager::StopLoopSfxAll() {
    // Goes through a copy, because _StopLoopSound removes each source from the set as it stops it.
    for (AudioSource* source : _playingLoopSound.ToVector())
        _StopLoopSound(source);
    // _StopLoopSound skips a source that is no longer playing and leaves it in the set; this drops
    // those as well.
    _playingLoopSound.Clear();
}

void AudioManager::PlaySfxStarRating(int index) {
    _PlaySound(_sfxStarRating, index, false, GetNode().Position());
}

void AudioManager::PlaySfxCustomer_PaymentResult(bool success, bool isFemale) {
    if (success)
        PlaySfxAudioClip(isFemale ? _sfxPaymentSuccessFemale : _sfxPaymentSuccessMale);
    else
        PlaySfxAudioClip(isFemale ? _sfxPaymentFailFemale : _sfxPaymentFailMale);
}

void AudioManager::PlaySfxCustomer_PaymentResultWithJoy(bool isFemale) {
    PlaySfxAudioClip(isFemale ? _sfxPaymentSuccessWithJoyFemale : _sfxPaymentSuccessWithJoyMale);
}

bool AudioManager::_PlaySound(const AudioClip* clip, Vec3 pos) {
    if (!Option().Sfx() || !clip)
        return false;
    AudioSource& source = _TakeOneShotSource();
    source.clip = clip;
    source.GetNode().SetPosition(pos);
    // Also claims the source, so that the next one-shot doesn't take it and cut this one off.
    source.GetNode().SetActive(true);
    source.Play();
    StartRoutine(_CoroutineRelease(source, clip->length));
    return true;
}

void AudioManager::_PlaySound(const AudioClip* clip, Vec3 pos, float minInterval) {
    const double* last = _lastSoundPlayed.Find(clip);
    // With an interval of 0.1, a clip played at 5.00 is dropped at 5.05 and plays again at 5.12. A
    // dropped call doesn't extend the wait.
    if (last && Time::Now() - *last < minInterval)
        return;
    // The time is noted only if the clip really started, so a call made while sound is off doesn't
    // hold back the next.
    if (_PlaySound(clip, pos))
        _lastSoundPlayed[clip] = Time::Now();
}

void AudioManager::_PlaySound(std::span<const AudioClip* const> clips, int index, bool inverse,
                              Vec3 pos) {
    if (clips.empty())
        return;
    const int last = CountOf(clips) - 1;
    // With five clips, index 7 becomes 4, and `inverse` then turns it into 0. The clamp has to
    // come first, or the inverted index could fall below 0.
    index = Clamp(index, 0, last);
    _PlaySound(clips[inverse ? last - index : index], pos);
}

AudioSource& AudioManager::_TakeOneShotSource() {
    for (AudioSource* source : _poolOneShot)
        if (!source->GetNode().IsActiveInHierarchy())
            return *source;
    // Added under the manager's own node, so one-shots work even when there is no
    // _soundSouceObject and the pool starts empty.
    return *_poolOneShot.emplace_back(AddSource(GetNode(), kOneShotName));
}

// Takes the Ref by value, so the coroutine keeps its own copy across the wait.
Routine AudioManager::_CoroutineRelease(Ref<AudioSource> source, float delay) {
    co_await Seconds(delay);
    source->GetNode().SetActive(false);
}

void AudioManager::_PlayLoopSound(AudioSource* loopSound) {
    if (!Option().Sfx() || !loopSound || loopSound->IsPlaying())
        return;
    loopSound->Play();
    _playingLoopSound.Add(loopSound);
}

void AudioManager::_StopLoopSound(AudioSource* loopSound) {
    if (!loopSound || !loopSound->IsPlaying())
        return;
    loopSound->Stop();
    _playingLoopSound.Remove(loopSound);
}
