/*
 * Keeps each node's local pose and works out its world matrix only when someone asks. A setter
 * marks the node and its subtree stale through _MarkMoved; WorldMatrix then calls _UpdateWorld,
 * which brings the parent up to date first. A pinned node takes its local pose as its world pose
 * and ignores both its parent and the setters.
 */
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace {
constexpr float kNoScale = 1e-12f;
}

void Node::SetLocalPose(const Pose& pose) {
    if (_pinned)
        return;
    _local = pose;
    _MarkMoved();
}

void Node::SetLocalPosition(Vec3 position) {
    if (!_pinned && std::exchange(_local.position, position) != position)
        _MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (!_pinned && std::exchange(_local.rotation, rotation) != rotation)
        _MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (!_pinned && std::exchange(_local.scale, scale) != scale)
        _MarkMoved();
}

Vec3 Node::WorldScale() const {
    return _PoseParent() ? _parent->WorldScale() * _local.scale : _local.scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_PoseParent() ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // For unit rotations the conjugate is the inverse, so this takes the parent's turn off the
    // world rotation.
    SetLocalRotation(_PoseParent() ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation)
                                   : rotation);
}

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3{0})
        SetRotation(LookRotation(direction, up));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _PoseParent() ? _parent->InverseTransformPoint(world) : world;
    // Undoes the pose backwards: position, rotation, then scale. With no turn, position 1 and
    // scale 2, a 7 in the parent's space becomes 3.
    Vec3 point = glm::conjugate(_local.rotation) * (inParent - _local.position);
    for (int i = 0; i < 3; ++i)
        point[i] = std::abs(_local.scale[i]) > kNoScale ? point[i] / _local.scale[i] : 0;
    return point;
}

void Node::PinWorldPose(const Pose& pose) {
    // The first pin goes on even when the matrices match, because the parent's share of the world
    // pose falls away.
    if (std::exchange(_pinned, true) && pose.Matrix() == _local.Matrix())
        return;
    _local = pose;
    _MarkMoved();
}

// Below a stale node everything is stale, so the walk stops at the first one.
void Node::_MarkMoved() {
    if (std::exchange(_worldStale, true))
        return;
    for (Node* child : _children)
        if (!child->_pinned)
            child->_MarkMoved();
    // Having become stale, the node passes here again only after its matrix has been read, so
    // several changes in between give one OnMoved.
    if (_watched)
        for (const auto& component : _components)
            component->OnMoved();
}

void Node::_UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(_local.rotation);
    if (const Node* parent = _PoseParent()) {
        const Mat4& outer = parent->WorldMatrix();
        const auto turn = [&](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
        for (int i = 0; i < 3; ++i)
            _world[i] = turn(axes[i] * _local.scale[i]);
        _world[3] = turn(_local.position) + outer[3];
        // The parent's rotation can be read directly because WorldMatrix above has just refreshed
        // it.
        _worldRotation = parent->_worldRotation * _local.rotation;
    } else {
        for (int i = 0; i < 3; ++i)
            _world[i] = Vec4(axes[i] * _local.scale[i], 0);
        _world[3] = Vec4(_local.position, 1);
        _worldRotation = _local.rotation;
    }
    _worldStale = false;
    ++_poseVersion;
}
