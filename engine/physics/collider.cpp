/*
 * Measures colliders in world space and tells PhysicsWorld what has changed. A new pose goes
 * through NoteMoved, which keeps the proxy, while other changes go through _Rebuild, which has it
 * made anew. Both are skipped at serial 0, since enabling reads the current values anyway.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace {
/// Keeps a volume that is scaled to nothing well-formed.
constexpr float kLeastSize = 1e-4f;
}  // namespace

Collider::Collider(Vec3 center) : _center(center) {}

// Defined here because unique_ptr needs the whole ColliderProxy to delete it, and the header only
// declares that type.
Collider::~Collider() = default;

void Collider::SetCenter(Vec3 center) {
    _center = center;
    _Rebuild();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    _Rebuild();
}

void Collider::SetIgnoredLayers(LayerMask layers) {
    _ignoredLayers = layers;
    _Rebuild();
}

Volume Collider::WorldVolume() const {
    const Node& node = GetNode();
    Volume volume = _Measure(glm::abs(node.WorldScale()));
    volume.center = node.TransformPoint(_center);
    volume.rotation = node.Rotation();
    return volume;
}

void Collider::OnAttach() { WatchPose(); }

void Collider::OnEnable() { PerEngine<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { PerEngine<PhysicsWorld>().Remove(*this); }

void Collider::OnMoved() {
    if (_serial != 0)
        PerEngine<PhysicsWorld>().NoteMoved(*this);
}

void Collider::OnParentChanged() { _Rebuild(); }

void Collider::_Rebuild() {
    if (_serial != 0)
        PerEngine<PhysicsWorld>().NoteChanged(*this);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    _Rebuild();
}

Volume BoxCollider::_Measure(Vec3 scale) const {
    return {.extents = glm::max(glm::abs(_size) * scale * 0.5f, kLeastSize)};
}

Volume SphereCollider::_Measure(Vec3 scale) const {
    return {.radius = std::max(_radius * std::max({scale.x, scale.y, scale.z}), kLeastSize)};
}

Volume CapsuleCollider::_Measure(Vec3 scale) const {
    // Radius 0.5 and height 2 give a half-length of 0.5 between the ball centres; a height under
    // twice the radius gives 0, a plain ball.
    const float radius = std::max(_radius * std::max(scale.x, scale.z), kLeastSize);
    return {.extents = {0, std::max(_height * scale.y / 2 - radius, 0.0f), 0}, .radius = radius};
}
