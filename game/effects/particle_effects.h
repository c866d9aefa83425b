#pragma once

#include "game/core/objects/pool_item.h"

class ParticleSystem;

/// Particles in the world that play once and return to the pool: pop it, place it, start it.
class KQPfEffectParticleAutoDestroy : public KQObjectPoolItemBase {
public:
    // Set by the template.
    /// Seconds. With 0 or less the system's own duration counts, and one that loops plays until its
    /// owner returns it.
    float _autoDestroy = 0;
    Ref<ParticleSystem> _particle;

    virtual void StartEffect();
    virtual void StopEffect(bool clearImmediately);
    virtual bool IsPlaying() const;
    /// Moves the system alone, a frame later.
    void SetParticlePosition(Vec3 position);

    void InitializeObjectPool() override;
    /// A delay is ignored while another is running.
    void DestroySelf(float delay = 0, float durationEffect = 0) override;

protected:
    void OnCreate() override;

    virtual Routine _CoroutineSetParticlePosition(Vec3 position);
    virtual void _ScheduleReturn(float delay) { DestroySelf(delay); }
    Routine _CoroutineDelayDestroy(float delay);

private:
    RoutineHandle _coroutineDestroy;
};

/// The same, but every start sets off a return of its own, and DestroySelf never waits.
class KQPfEffectBulletHit : public KQPfEffectParticleAutoDestroy {
public:
    void DestroySelf(float = 0, float = 0) override { KQObjectPoolItemBase::DestroySelf(); }

protected:
    Routine _CoroutineSetParticlePosition(Vec3 position) override;
    void _ScheduleReturn(float delay) override { StartRoutine(_CoroutineDelayDestroy(delay)); }
};

/// Particles that belong to a vehicle and are not pooled.
class VehicleParticleEffect : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<ParticleSystem> _particle;

    void StartEffect(bool stopPrevious);
    virtual void StopEffect(bool clearImmediately);
    bool IsPlaying() const;

protected:
    void OnCreate() override;
};

class KQPfEffectVehicleExhaust : public VehicleParticleEffect {};
class KQPfEffectVehicleHit : public VehicleParticleEffect {};
