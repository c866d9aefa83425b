/*
 * Simulates particles on the CPU. Play arms a cycle, and each Step spawns what is due, advances
 * all particles and then drops those that have outlived their lifetime. Spawning combines a steady
 * rate with one burst per cycle, and goes through the emitter's own random source. Speed, lifetime
 * and the like are drawn once at birth, while gravity, drag and fades are read from the settings
 * at each step.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/services.h"

namespace {

// Numbers an engine's emitters from 1, so each has its own seed, and the same order of creation
// gives the same seeds.
struct EmitterSeeds {
    uint64_t last = 0;
};

/// `opacity` takes a point in -1..1.
TexturePtr MakeShape(float (*opacity)(Vec2)) {
    constexpr IVec2 kSize{64, 64};
    const auto shade = [=](Vec2 uv) { return Color{}.WithAlpha(opacity(uv * 2.0f - 1.0f)); };
    return Texture::MakeLazy(kSize, [=] { return Bitmap::Paint(kSize, shade); }, {.mipmaps = true});
}

}  // namespace

ParticleEmitter::ParticleEmitter() : _random(++PerEngine<EmitterSeeds>().last) {}

void ParticleEmitter::Play() {
    if (_emitting)
        return;
    _emitting = _burstDue = true;
    _elapsed = _owed = 0;
}

void ParticleEmitter::Step(float seconds, const Pose& emitter) {
    // Particles that find no room are lost, not put off, since _CountDue has already counted them.
    // A limit lowered below the present number gives a negative room and spawns none.
    const int room = settings.maxParticles - int(_particles.size());
    for (int due = std::min(_CountDue(seconds), room); due > 0; --due)
        _particles.push_back(_Spawn(emitter));
    for (Particle& particle : _particles)
        _Advance(particle, seconds);
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

int ParticleEmitter::_CountDue(float seconds) {
    if (!_emitting)
        return 0;
    // Without looping, only the part of the step inside the duration counts: at 0.95 of 1 second,
    // a step of 0.1 emits for 0.05.
    _owed += settings.rate *
             (settings.loops ? seconds : Clamp(settings.duration - _elapsed, 0, seconds));
    // Carries the fraction over, so slow rates still emit: 1.25 owed spawns 1 and keeps 0.25.
    const int steady = FloorToInt(_owed);
    _owed -= float(steady);
    const int burst = std::exchange(_burstDue, false) ? settings.burst : 0;

    _elapsed += seconds;
    if (_elapsed >= settings.duration) {
        _elapsed = Repeat(_elapsed, settings.duration);
        // A loop's next burst comes with the following step, and a step that spans several cycles
        // still arms just one.
        _emitting = _burstDue = settings.loops;
    }
    return steady + burst;
}

Particle ParticleEmitter::_Spawn(const Pose& emitter) {
    // Braces evaluate from left to right, so the random draws here and in the result below keep a
    // fixed order.
    const Vec3 inBox{_Pick({-0.5f, 0.5f}), _Pick({-0.5f, 0.5f}), _Pick({-0.5f, 0.5f})};
    const Vec3 direction = emitter.rotation * _RandomDirection();
    const std::vector<Color>& colors = settings.colors;
    const Color color = colors.empty() ? Color{} : colors[_random.Range(0, int(colors.size()))];
    return {
        .position = emitter.TransformPoint(inBox * settings.spawnBox),
        .angle = _Pick(settings.angle),
        .color = color,
        .velocity = direction * _Pick(settings.speed),
        .lifetime = _Pick(settings.lifetime),
        .startSize = _Pick(settings.size),
        .startAlpha = color.a,
        .spin = _Pick(settings.spin),
        .tumble = settings.flutter > 0 ? _random.Value() : 0,
    };
}

Vec3 ParticleEmitter::_RandomDirection() {
    const Vec3 direction = Normalized(settings.direction);
    if (settings.flat)
        return AngleAxis(_Pick({-settings.spread, settings.spread}), axis::kForward) * direction;

    // Even over the cap of a sphere.
    const float along = Clamp(_Pick({std::cos(settings.spread * kDegToRad), 1}), -1, 1);
    // `along` is the cosine of the angle from the axis: a spread of 90 draws it from 0..1, half a
    // sphere, and 180 from -1..1, all of it.
    const float around = _Pick({0, 2 * kPi});
    // Picks an axis that cannot be parallel to `direction`, or the cross product would vanish.
    const Vec3 other = std::abs(direction.x) < 0.5f ? axis::kRight : axis::kUp;
    const Vec3 side = Normalized(glm::cross(direction, other));
    const Vec3 outward = side * std::cos(around) + glm::cross(direction, side) * std::sin(around);
    return direction * along + outward * std::sqrt(1 - along * along);
}

void ParticleEmitter::_Advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity += settings.gravity * seconds;
    // Exponential decay makes two half steps slow a particle as much as one whole step.
    particle.velocity *= std::exp(-settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.tumble += settings.flutter * seconds;

    const float life = InverseLerp(0, particle.lifetime, particle.age);
    // With a fade of 0.2, a share of 0.1 gives 0.5; a length of 0 gives 1 without dividing.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1; };
    particle.color.a =
        particle.startAlpha * ramp(life, settings.fadeIn) * ramp(1 - life, settings.fadeOut);
    // `tumble` counts turns: at 0.25 the particle is edge on and its height is 0, while its width
    // stays.
    const float height = settings.aspect * std::abs(std::cos(particle.tumble * 2 * kPi));
    particle.size = Vec2{1, height} * particle.startSize * Lerp(1.0f, settings.endScale, life);
}

namespace particle_textures {

TexturePtr Puff() {
    static const TexturePtr texture =
        MakeShape([](Vec2 p) { return 1 - glm::smoothstep(0.1f, 1.0f, Length(p)); });
    return texture;
}

TexturePtr Disc() {
    // Falls from 1 at radius 0.908 to 0 at 0.95, little more than a texel, for a crisp but smooth
    // edge.
    static const TexturePtr texture = MakeShape([](Vec2 p) { return (0.95f - Length(p)) * 24; });
    return texture;
}

TexturePtr Sparkle() {
    static const TexturePtr texture = MakeShape([](Vec2 p) {
        // Reaches 1 along the axes but only about 0.31 in x and y on the diagonals, which makes a
        // star of four points.
        return (1 - std::pow(std::abs(p.x), 0.6f) - std::pow(std::abs(p.y), 0.6f)) * 16;
    });
    return texture;
}

}  // namespace particle_textures
