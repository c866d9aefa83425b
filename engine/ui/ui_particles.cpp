/*
 * Runs a particle emitter as a canvas graphic. The late update steps this component's own emitter,
 * and drawing turns its particles into sprites, or into rounded boxes when the settings hold no
 * texture. Playing, stopping and clearing by call reach the whole family, while enabling and
 * disabling touch the own emitter alone.
 */
#include "engine/ui/ui_particles.h"

#include "engine/ui/draw/ui_painter.h"

UiParticles::UiParticles(ParticleSettings settings) {
    _emitter.settings = std::move(settings);
    _emitter.settings.flat = true;
}

void UiParticles::Play() {
    for (UiParticles* member : _Family())
        member->_emitter.Play();
}

void UiParticles::Stop() {
    for (UiParticles* member : _Family())
        member->_emitter.Stop();
}

void UiParticles::Clear() {
    for (UiParticles* member : _Family())
        member->_emitter.Clear();
}

bool UiParticles::IsPlaying() const {
    return std::ranges::any_of(
        _Family(), [](const UiParticles* member) { return member->_emitter.IsPlaying(); });
}

void UiParticles::Draw(UiPainter& painter) {
    const Mat4& world = GetNode().WorldMatrix();
    for (const Particle& particle : Particles()) {
        const Pose pose{particle.position, AngleAxis(particle.angle, axis::kForward)};
        painter.SetTransform(world * pose.Matrix());
        // A negative size draws like its positive twin: (-8, 4) becomes 8 by 4, starting at (-4,
        // -2).
        const Vec2 size = glm::abs(particle.size);
        const Rect rect{-size / 2.0f, size};
        const Paint paint{.color = particle.color * GetColor()};
        if (const TexturePtr& texture = _emitter.settings.texture)
            painter.DrawSprite(rect, {.texture = texture}, paint);
        else
            painter.DrawBox(rect, {.radius = size.x / 8}, paint);
    }
    // The loop leaves the last particle's transform set, which would misplace elements drawn later
    // on this node.
    painter.SetTransform(world);
}

void UiParticles::OnEnable() {
    if (playOnAwake)
        _emitter.Play();
}

void UiParticles::OnDisable() {
    _emitter.Stop();
    _emitter.Clear();
}

void UiParticles::OnLateUpdate() {
    _emitter.Step(unscaled ? Time::UnscaledDelta() : Time::Delta());
}
