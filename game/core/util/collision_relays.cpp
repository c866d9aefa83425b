/*
 * Forwards collision events from one node to the listeners on a receiver node. The trigger and
 * contact hooks look the listeners up afresh for each event, while particles are tested with a ray
 * along each step, through a hit test installed at creation.
 */
#include "game/core/util/collision_relays.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace {

template <class Listener>
std::vector<Listener*> ListenersOn(const Node& node) {
    // The listeners are collected before any is called, so one that adds or removes components
    // does not disturb the walk over the list.
    std::vector<Listener*> listeners;
    for (const auto& component : node.Components())
        if (auto* listener = As<Listener>(component.get()))
            listeners.push_back(listener);
    return listeners;
}

}  // namespace

std::vector<ContactListener*> UtilCollisionDetector::_Listeners() const {
    // The relay is a ContactListener too: with its own node as receiver it would find itself and
    // call itself without end.
    if (!_receiver || _receiver == &GetNode())
        return {};
    return ListenersOn<ContactListener>(*_receiver);
}

void UtilCollisionDetector::OnTriggerEnter(Collider& other) {
    for (ContactListener* listener : _Listeners())
        listener->OnTriggerEnter(other);
}

void UtilCollisionDetector::OnTriggerExit(Collider& other) {
    for (ContactListener* listener : _Listeners())
        listener->OnTriggerExit(other);
}

void UtilCollisionDetector::OnCollisionEnter(const Collision& collision) {
    for (ContactListener* listener : _Listeners())
        listener->OnCollisionEnter(collision);
}

void UtilCollisionDetector::OnCollisionExit(const Collision& collision) {
    for (ContactListener* listener : _Listeners())
        listener->OnCollisionExit(collision);
}

void UtilParticleCollisionDetector::OnCreate() {
    auto* particles = GetNode().Get<ParticleSystem>();
    if (Wired(particles))
        particles->hitTest = {this, &UtilParticleCollisionDetector::_TestStep};
}

bool UtilParticleCollisionDetector::_TestStep(Vec3 from, Vec3 to) {
    // The ray covers the whole stretch between two positions, so a fast particle does not skip
    // over a thin collider.
    const auto hit = Physics::Raycast({from, Normalized(to - from)}, Distance(from, to));
    if (!hit)
        return false;
    Node& struck = hit->collider->GetNode();
    if (_receiver && _receiver != &struck)
        for (auto* listener : ListenersOn<ParticleCollisionListener>(*_receiver))
            listener->OnParticleCollision(struck);
    // The step counts as a hit even when there is no receiver or the receiver itself was struck.
    return true;
}
