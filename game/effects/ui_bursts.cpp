/*
 * Plays pooled effects on the UI and turns world positions into overlay points to place them. The
 * first kind stops its own emission, waits for the last particles and returns to the pool. The
 * second uses its canvas particles when it has them, and otherwise behaves as the world effect
 * that it extends.
 */
#include "game/effects/ui_bursts.h"

#include "engine/render/particle_system.h"
#include "engine/ui/ui_particles.h"
#include "game/core/my_helper.h"

void KQPfUIEffectUIParticleAutoDestroy::SetPositionInUGUI(Vec3 pos) {
    if (!_moveObject)
        return;
    _moveObject->SetPosition(pos);
    // Placed a second time at the end of the frame, which overrides whatever moved the node in
    // between.
    StartRoutine(_CoroutinePlaceAgain(pos));
}

void KQPfUIEffectUIParticleAutoDestroy::SetPositionInWorld(Vec3 posInWorld) {
    SetPositionInUGUI(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUIEffectUIParticleAutoDestroy::StartEffect() {
    if (!Wired(_burstParticle))
        return;
    // Stops and clears first, so a restart begins without old particles.
    CleanupObjectPool();
    _burstParticle->Play();
    if (_autoDestroyTime > 0)
        StartRoutine(_CoroutineWindDown());
}

void KQPfUIEffectUIParticleAutoDestroy::CleanupObjectPool() {
    if (!_burstParticle)
        return;
    _burstParticle->Stop();
    _burstParticle->Clear();
}

Routine KQPfUIEffectUIParticleAutoDestroy::_CoroutinePlaceAgain(Vec3 pos) {
    co_await EndOfFrame();
    _moveObject->SetPosition(pos);
}

Routine KQPfUIEffectUIParticleAutoDestroy::_CoroutineWindDown() {
    co_await Seconds(_autoDestroyTime);
    // Emission ends before the item returns, so that living particles can fade out. With 5 and 1
    // seconds it returns after 6.
    _burstParticle->Stop();
    if (_destroyCoolTime > 0)
        co_await Seconds(_destroyCoolTime);
    DestroySelf();
}

void KQPfUIEffectParticleAutoDestroy::SetPositionInUGUI(Vec3 pos) {
    if (_canvasParticle)
        _canvasParticle->GetNode().SetPosition(pos);
    else if (_particle)
        _particle->GetNode().SetPosition(pos);
}

void KQPfUIEffectParticleAutoDestroy::SetPositionInScreen(Vec3 pos) {
    StartRoutine(_CoroutinePlace(pos));
}

void KQPfUIEffectParticleAutoDestroy::SetPositionInWorld(Vec3 posInWorld) {
    // The point is worked out now and used a frame later, so a camera move in between is not taken
    // into account.
    SetPositionInScreen(MyHelper::WorldToOverlayPoint(posInWorld));
}

void KQPfUIEffectParticleAutoDestroy::StartEffect() {
    if (!_canvasParticle)
        return KQPfEffectParticleAutoDestroy::StartEffect();
    _canvasParticle->Play();
    // Unlike the world effect, this adds no margin, and each start has a wait of its own. With 0
    // or less the item stays out until its owner returns it.
    if (_autoDestroy > 0)
        StartRoutine(_CoroutineDelayDestroy(_autoDestroy));
}

void KQPfUIEffectParticleAutoDestroy::StopEffect(bool clearImmediately) {
    if (_canvasParticle)
        _canvasParticle->Stop();
    else
        KQPfEffectParticleAutoDestroy::StopEffect(clearImmediately);
}

Routine KQPfUIEffectParticleAutoDestroy::_CoroutinePlace(Vec3 pos) {
    co_await NextFrame();
    SetPositionInUGUI(pos);
}
