#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

/// Carries a data set, which follows the node's position and rotation, but not its scale. The data
/// is added when the component is enabled, and removed when it is disabled.
class NavMeshSurface : public Component {
public:
    /// A change shows with the next AddData.
    NavMeshData _data;

    /// Replaces what it has added before; does nothing while the component is off.
    void AddData();
    void RemoveData();

protected:
    void OnAttach() override { WatchPose(); }
    void OnEnable() override { AddData(); }
    void OnDisable() override { RemoveData(); }
    void OnMoved() override;

private:
    NavMeshHandle _handle;
};

/// A straight way, walked in both directions, between places that the mesh does not join. It counts
/// while it is enabled and both ends lie within half a metre of a mesh.
class NavMeshLink : public Component {
public:
    /// Set by the template: the room that agents' centres have for passing each other.
    float _width = 0.6f;

    /// In the node's space.
    Vec3 StartPoint() const { return _start; }
    Vec3 EndPoint() const { return _end; }
    void SetStartPoint(Vec3 local);
    void SetEndPoint(Vec3 local);

protected:
    void OnAttach() override { WatchPose(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    Vec3 _start{0};
    Vec3 _end{0};
};

/// An upright box that is cut out of every mesh under it while it is enabled. Each switch or move
/// costs about a millisecond: it is for furniture, not for people.
class NavMeshObstacle : public Component {
public:
    /// In the node's space.
    explicit NavMeshObstacle(Vec3 size = Vec3{1}, Vec3 center = {})
        : _size(size), _center(center) {}

    /// Set by the template, for a vehicle's hull: it blocks the ground, but not the surface that is
    /// carried by its own node or an ancestor.
    bool _sparesOwnSurface = false;

    NavBlock WorldBlock() const { return NavBlock::Of(GetNode().WorldPose(), _center, _size); }

protected:
    void OnAttach() override { WatchPose(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    Vec3 _size;
    Vec3 _center;
};
