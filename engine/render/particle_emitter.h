#pragma once

#include "engine/core/random.h"
#include "engine/render/texture.h"

#include <span>

/// Each particle takes a value between the two.
struct Between {
    float min = 0;
    float max = min;
};

/// Lengths are metres in the world and canvas units on the UI; times are seconds.
struct ParticleSettings {
    float duration = 1;  ///< Of the emission, or of one round of it.
    bool loops = false;
    int burst = 0;   ///< Particles at the start of each round.
    float rate = 0;  ///< Particles a second.
    int maxParticles = 300;

    Vec3 spawnBox{0, 0, 0};   ///< They start anywhere in a box of this size around the emitter.
    Vec3 direction{0, 1, 0};  ///< In the emitter's space.
    float spread = 0;         ///< Degrees off `direction`; 180 is every way.
    bool flat = false;        ///< Spreads in the xy plane only, as the UI needs.
    Between speed{1};
    Vec3 gravity{0, 0, 0};
    float drag = 0;  ///< The speed falls by e to this power each second.
    Between lifetime{1};

    /// Null draws plain rectangles, like confetti. See `particle_textures`.
    TexturePtr texture;
    /// Each particle takes one of these; with none it is white.
    std::vector<Color> colors;
    Between size{0.1f};
    float aspect = 1;    ///< Height over width.
    float endScale = 1;  ///< The size at the end of its life over the size at its start.
    float fadeIn = 0;    ///< Shares of the lifetime.
    float fadeOut = 0.3f;
    Between angle{0};   ///< Degrees, anticlockwise.
    Between spin{0};    ///< Degrees a second.
    float flutter = 0;  ///< Times a second that it tumbles over, like paper.
};

/// The first four fields are how it looks now.
struct Particle {
    Vec3 position;
    Vec2 size;
    float angle = 0;
    Color color;

    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float startSize = 0;
    float startAlpha = 1;
    float spin = 0;
    float tumble = 0;  ///< Turns.
};

/// The simulation alone, for the world and the UI alike. It draws on a generator of its own.
class ParticleEmitter {
public:
    ParticleEmitter();

    ParticleSettings settings;

    /// Starts the emission from its beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; those alive fly on.
    void Stop() { _emitting = false; }
    /// Removes those alive.
    void Clear() { _particles.clear(); }
    bool IsEmitting() const { return _emitting; }
    /// True while it emits or any particle lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    /// New particles start from `emitter`, and do not follow it afterwards.
    void Step(float seconds, const Pose& emitter = {});
    std::span<const Particle> Particles() const { return _particles; }
    /// Ends a particle's life at the next step.
    void Expire(size_t index) { _particles[index].lifetime = 0; }

private:
    int _CountDue(float seconds);
    Particle _Spawn(const Pose& emitter);
    Vec3 _RandomDirection();
    float _Pick(Between range) { return _random.Range(range.min, range.max); }
    void _Advance(Particle& particle, float seconds) const;

    Random _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _elapsed = 0;
    float _owed = 0;
};

/// White shapes, shared by all who ask.
namespace particle_textures {
TexturePtr Puff();  ///< Soft, for steam, smoke and glows.
TexturePtr Disc();
TexturePtr Sparkle();  ///< A star of four points.
}  // namespace particle_textures
