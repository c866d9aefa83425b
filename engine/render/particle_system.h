#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"

/// Particles in the world, facing the camera, on scaled time. Being disabled stops and clears it.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    /// Plays by itself in the first frame after it is enabled.
    bool playOnAwake = true;
    /// When set, it is asked of each particle's step whether it has hit something, which ends it.
    Callback<bool(Vec3 from, Vec3 to)> hitTest;

    ParticleSettings& Settings() { return _emitter.settings; }
    float Duration() const { return _emitter.settings.duration; }
    bool Loops() const { return _emitter.settings.loops; }
    std::span<const Particle> Particles() const { return _emitter.Particles(); }

    /// These four take in the systems under its node too; see ParticleEmitter.
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const;

    Bounds WorldBounds() const override;
    void AppendTriangles(const View& view, Mesh& out) const override;
    TexturePtr OwnTexture() const override { return _emitter.settings.texture; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    std::vector<ParticleSystem*> _Family() const;

    ParticleEmitter _emitter;
    bool _justEnabled = false;
};
