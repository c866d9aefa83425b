/*
 * Plays particle systems, both pooled ones and those that stay on a vehicle. Creation turns off
 * playOnAwake, which leaves the beginning to StartEffect. For the pooled kind a start also works
 * out how long to wait and hands that to _ScheduleReturn. The base keeps one wait at a time there,
 * while a bullet hit begins another with each start.
 */
#include "game/effects/particle_effects.h"

#include "engine/render/particle_system.h"
#include "game/core/afx_global.h"

namespace {

constexpr float kReturnMargin = 0.2f;

void Silence(ParticleSystem* particles) {
    if (particles)
        for (ParticleSystem* system : particles->GetNode().GetAllInChildren<ParticleSystem>())
            system->playOnAwake = false;
}

void Stop(ParticleSystem* particles, bool clear) {
    if (!particles)
        return;
    particles->Stop();
    if (clear)
        particles->Clear();
}

}  // namespace

void KQPfEffectParticleAutoDestroy::OnCreate() { Silence(_particle); }

void KQPfEffectParticleAutoDestroy::StartEffect() {
    if (!Wired(_particle))
        return;
    _particle->Play();
    // A positive _autoDestroy wins over the system's own length. With 0, a single burst of 1.5
    // seconds returns after 1.7, margin included, and a looping system yields 0, so no return is
    // scheduled.
    const float duration =
        _autoDestroy > 0 || _particle->Loops() ? _autoDestroy : _particle->Duration();
    if (duration > 0)
        _ScheduleReturn(duration + kReturnMargin);
}

void KQPfEffectParticleAutoDestroy::StopEffect(bool clearImmediately) {
    Stop(_particle, clearImmediately);
}

bool KQPfEffectParticleAutoDestroy::IsPlaying() const {
    return _particle && _particle->IsPlaying();
}

void KQPfEffectParticleAutoDestroy::SetParticlePosition(Vec3 position) {
    if (_particle)
        StartRoutine(_CoroutineSetParticlePosition(position));
}

void KQPfEffectParticleAutoDestroy::InitializeObjectPool() {
    // Clears as well as stops, so that nothing from the last use shows. The transform is reset
    // next, so a position must be set after the pop.
    StopEffect(true);
    AfxGlobal::ResetTransform(&GetNode());
}

void KQPfEffectParticleAutoDestroy::DestroySelf(float delay, float) {
    // The qualified call is needed: a plain DestroySelf() would enter this override again with a
    // delay of 0, without end. A hidden node goes back at once, whatever the delay.
    if (delay <= 0 || !IsVisibleInHierarchy())
        KQObjectPoolItemBase::DestroySelf();
    else if (!_coroutineDestroy.IsRunning())
        _coroutineDestroy = StartRoutine(_CoroutineDelayDestroy(delay));
}

Routine KQPfEffectParticleAutoDestroy::_CoroutineSetParticlePosition(Vec3 position) {
    co_await NextFrame();
    _particle->GetNode().SetPosition(position);
}

Routine KQPfEffectParticleAutoDestroy::_CoroutineDelayDestroy(float delay) {
    co_await Seconds(delay);
    KQObjectPoolItemBase::DestroySelf();
}

Routine KQPfEffectBulletHit::_CoroutineSetParticlePosition(Vec3 position) {
    // The base waits for the next frame instead.
    co_await EndOfFrame();
    _particle->GetNode().SetPosition(position);
}

void VehicleParticleEffect::OnCreate() { Silence(_particle); }

void VehicleParticleEffect::StartEffect(bool stopPrevious) {
    if (stopPrevious)
        StopEffect(true);
    if (Wired(_particle))
        _particle->Play();
}

void VehicleParticleEffect::StopEffect(bool clearImmediately) { Stop(_particle, clearImmediately); }

bool VehicleParticleEffect::IsPlaying() const { return _particle && _particle->IsPlaying(); }
