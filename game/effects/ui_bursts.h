#pragma once

#include "game/effects/particle_effects.h"

class UiParticles;

/// Sparkles or confetti on the UI, on game time: pop it, place it, start it.
class KQPfUIEffectUIParticleAutoDestroy : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<UiParticles> _burstParticle;
    Ref<Node> _moveObject;       ///< Optional; what is placed.
    float _autoDestroyTime = 5;  ///< Seconds of emission; with 0 or less it never returns.
    float _destroyCoolTime = 1;  ///< From then to its return.

    void SetPositionInUGUI(Vec3 pos);
    void SetPositionInWorld(Vec3 posInWorld);
    void StartEffect();

    void CleanupObjectPool() override;

private:
    Routine _CoroutinePlaceAgain(Vec3 pos);
    Routine _CoroutineWindDown();
};

/// Stands in for a world particle effect with particles on the UI.
class KQPfUIEffectParticleAutoDestroy : public KQPfEffectParticleAutoDestroy {
public:
    // Set by the template.
    Ref<UiParticles> _canvasParticle;  ///< Without it this is the world effect.

    void SetPositionInUGUI(Vec3 pos);
    /// These two act a frame later.
    void SetPositionInScreen(Vec3 pos);
    void SetPositionInWorld(Vec3 posInWorld);

    void StartEffect() override;
    void StopEffect(bool clearImmediately) override;

private:
    Routine _CoroutinePlace(Vec3 pos);
};
