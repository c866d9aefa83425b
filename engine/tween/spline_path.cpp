/*
 * Measures a Catmull-Rom spline by sampling it. SetWaypoints cuts the segments into short straight
 * chords and stores the running distance at their ends; PoseAt looks a distance up in that table
 * and blends along the chord it falls on. The samples stay in the node's space, so a path whose
 * node moves needs no rebuilding. A cart advances its distance and takes the pose there.
 */
#include "engine/tween/spline_path.h"

#include "engine/core/containers.h"

namespace {

constexpr int kSamplesPerSegment = 16;

/// The Catmull-Rom point between `b` and `c`.
Vec3 Between(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
    const Vec3 cube = 3.0f * (b - c) + d - a;
    return b + 0.5f * t * (c - a + t * (square + t * cube));
}

}  // namespace

void SplinePath::SetWaypoints(const std::vector<Vec3>& points, bool looped) {
    _waypoints = points;
    _looped = looped;
    _samples.clear();
    if (points.empty())
        return;
    const int count = CountOf(points);
    const auto at = [&](int i) {
        // An open path repeats its end points as the missing neighbours. A looped one wraps, and
        // adding `count` keeps the index from going negative: with 4 points, -1 gives 3.
        return points[looped ? (i + count) % count : Clamp(i, 0, count - 1)];
    };
    _samples.push_back({0, points[0]});
    for (int i = 0; i < (looped ? count : count - 1); ++i) {
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const float t = float(step) / kSamplesPerSegment;
            const Vec3 point = Between(at(i - 1), at(i), at(i + 1), at(i + 2), t);
            // Length() reads the last stored sample, which here is the distance so far.
            _samples.push_back({Length() + Distance(_samples.back().point, point), point});
        }
    }
}

float SplinePath::Standardize(float distance) const {
    return _looped ? Repeat(distance, Length()) : Clamp(distance, 0, Length());
}

Pose SplinePath::PoseAt(float distance) const {
    const Node& node = GetNode();
    if (_samples.size() < 2)
        return {node.TransformPoint(_samples.empty() ? Vec3{0} : _samples[0].point),
                node.Rotation()};
    distance = Standardize(distance);
    // The search leaves out the first and last samples, so `after` has a sample before it and is a
    // real one itself, even at distance 0 or the full length.
    const auto after = std::ranges::lower_bound(_samples.begin() + 1, _samples.end() - 1, distance,
                                                {}, &Sample::distance);
    const Sample& before = after[-1];
    const float t = InverseLerp(before.distance, after->distance, distance);
    return {node.TransformPoint(Lerp(before.point, after->point, t)),
            node.Rotation() * LookRotation(after->point - before.point)};
}

void SplineCart::OnUpdate() {
    if (!_path)
        return;
    // The wrapped or clamped distance is stored, so a cart waiting at an open path's end moves off
    // at once when its speed is reversed.
    _distance = _path->Standardize(_distance + _speed * Time::Delta());
    const Pose pose = _path->PoseAt(_distance);
    GetNode().SetPositionAndRotation(pose.position, pose.rotation);
}
