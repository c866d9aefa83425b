#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"

/// Particles on a canvas. They live in the node's own space, in canvas units, and are tinted by
/// the colour. Being disabled stops and clears them.
class UiParticles final : public Graphic {
public:
    explicit UiParticles(ParticleSettings settings = {});

    bool playOnAwake = false;  ///< Plays whenever it is enabled.
    bool unscaled = false;     ///< Runs also while the game is paused.

    ParticleSettings& Settings() { return _emitter.settings; }
    std::span<const Particle> Particles() const { return _emitter.Particles(); }

    /// These four take in the UiParticles under its node too; see ParticleEmitter.
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const;

    void Draw(UiPainter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    std::vector<UiParticles*> _Family() const { return GetNode().GetAllInChildren<UiParticles>(); }

    ParticleEmitter _emitter;
};
