#pragma once

#include "engine/scene/component.h"

/// A smooth path through points in its node's space, measured in metres along it.
class SplinePath : public Component {
public:
    /// With fewer than two points the path has no length.
    void SetWaypoints(const std::vector<Vec3>& points, bool looped = false);

    const std::vector<Vec3>& Waypoints() const { return _waypoints; }
    float Length() const { return _samples.empty() ? 0 : _samples.back().distance; }
    bool IsLooped() const { return _looped; }
    /// Wraps a distance round a looped path, and keeps it within an open one.
    float Standardize(float distance) const;
    /// In the world, facing along the path.
    Pose PoseAt(float distance) const;

private:
    struct Sample {
        float distance;
        Vec3 point;
    };

    std::vector<Vec3> _waypoints;
    std::vector<Sample> _samples;
    bool _looped = false;
};

/// Carries its node along a path.
class SplineCart : public Component {
public:
    Ref<SplinePath> _path;
    float _distance = 0;  ///< Metres from the start.
    float _speed = 0;     ///< Metres a second.

private:
    void OnUpdate() override;
};
