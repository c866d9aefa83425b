/*
 * Hands a node's particle emitter to the renderer. Late in each frame the emitter steps by the
 * scaled frame time from the node's world pose, and hits are then tested. Drawing and bounds read
 * the particles that step left behind.
 */
#include "engine/render/particle_system.h"

ParticleSystem::ParticleSystem(ParticleSettings settings) {
    _emitter.settings = std::move(settings);
    SetMaterial(FlatMaterial());
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : _Family())
        system->_emitter.Play();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : _Family()) {
        system->_emitter.Stop();
        // Cancels a start still waiting for OnLateUpdate, so that stopping a system just enabled
        // keeps it from playing by itself.
        system->_justEnabled = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : _Family())
        system->_emitter.Clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(_Family(),
                               [](auto* system) { return system->_emitter.IsPlaying(); });
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : Particles())
        bounds.Encapsulate(Bounds::FromCenter(particle.position, Vec3{Length(particle.size)}));
    return bounds;
}

void ParticleSystem::AppendTriangles(const View& view, Mesh& out) const {
    for (const Particle& particle : Particles()) {
        // The particle's own turn comes first, in the picture plane, and the view's rotation then
        // faces it to the camera.
        const Quat facing = view.rotation * AngleAxis(particle.angle, axis::kForward);
        AppendQuad(out, particle.position, facing * axis::kRight * (particle.size.x / 2),
                   facing * axis::kUp * (particle.size.y / 2), particle.color);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _justEnabled = true;
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Stopping alone would leave live particles behind; this touches its own emitter, not those
    // under the node.
    _emitter.Stop();
    _emitter.Clear();
}

void ParticleSystem::OnLateUpdate() {
    // Not in OnEnable: a parent's creation hook, which runs later, may still clear the flag.
    if (std::exchange(_justEnabled, false) && playOnAwake)
        _emitter.Play();
    if (!_emitter.IsPlaying())
        return;

    _emitter.Step(Time::Delta(), GetNode().WorldPose());
    for (size_t i = 0; hitTest && i < Particles().size(); ++i) {
        // A copy, since the test may empty the list that a reference would point into.
        const Particle particle = Particles()[i];
        // Reckoned back from the present velocity, so the test covers the path flown this frame
        // and not just its end.
        const Vec3 from = particle.position - particle.velocity * Time::Delta();
        // The test may have cleared the system.
        if (hitTest(from, particle.position) && i < Particles().size())
            _emitter.Expire(i);
    }
}

std::vector<ParticleSystem*> ParticleSystem::_Family() const {
    return GetNode().GetAllInChildren<ParticleSystem>();
}
