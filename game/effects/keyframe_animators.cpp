/*
 * Walks a node's position, scale, colour or angles through timed frames, and works out how a
 * hanging line trails behind a moving node. OnUpdate scales the time, waits out the delay and
 * calls _Advance, which moves the FrameCursor and writes the new value to the node. The offset
 * variants build absolute frames once, at creation, from the node's pose at that moment. Rotation
 * has an _Advance of its own, since it adds turns to a remembered start angle.
 */
#include "game/effects/keyframe_animators.h"

#include "engine/render/mesh_renderer.h"

namespace {

// Turns relative steps into absolute frames, each starting at the sum so far: from x = 1, offsets
// of 2 and 3 give the frames 1 to 3 and 3 to 6.
std::vector<KeyFrame<Vec3>> ChainFrames(Vec3 start, const std::vector<OffsetFrame>& offsets) {
    std::vector<KeyFrame<Vec3>> frames;
    for (const auto& [offset, duration, pattern] : offsets) {
        frames.push_back({start, start + offset, duration, pattern});
        start += offset;
    }
    return frames;
}

}  // namespace

// Needs a frameCount above 0, because the circular case divides by it. Back and forth, a step past
// either end only flips the direction: three frames play as 0, 1, 2, 2, 1, 0, and the flip back to
// forward completes the cycle.
bool FrameCursor::MoveOn(int frameCount, bool pingPong) {
    if (!pingPong) {
        index = (index + 1) % frameCount;
        return index == 0;
    }
    const int next = index + (forward ? 1 : -1);
    if (next >= 0 && next < frameCount) {
        index = next;
        return false;
    }
    forward = !forward;
    return forward;
}

void FrameAnimatorBase::OnUpdate() {
    if (!_started)
        return;
    const float deltaTime = (_useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    // The delay is measured in time already multiplied by _speed, so at speed 2 a delay of 1
    // passes in half a second.
    _timerElapsed += deltaTime;
    if (_timerElapsed >= _delayTime)
        _Advance(deltaTime);
}

void ObstacleMoveBetweenTwoPoint::_Apply(Vec3 position) {
    GetNode().SetLocalPosition(position + _initialLocalPositionOffset);
}

float ObstacleMoveBetweenTwoPoint::GetPositionInFrame() const {
    const KeyFrame<Vec3>* frame = GetFrame(_cursor.index);
    const float length = frame ? glm::distance(frame->from, frame->to) : 0;
    return length > 0 ? Clamp01(glm::distance(frame->from, GetNode().LocalPosition()) / length) : 0;
}

void ObstacleMoveByOffset::OnCreate() {
    ObstacleMoveBetweenTwoPoint::OnCreate();
    _frame = ChainFrames(GetNode().LocalPosition(), _frameOffset);
}

void ObstacleScaleByOffset::OnCreate() {
    FrameAnimator::OnCreate();
    _frame = ChainFrames(GetNode().LocalScale(), _frameOffset);
}

void ObstacleScaleByOffset::ResetScale() {
    _cursor = {};
    _timerElapsed = 0;
    // A step of zero writes the first frame at once, even while paused or within the delay.
    _Advance(0);
}

void ObstacleScaleByOffset::StopScale() {
    ResetScale();
    PauseScale();
}

void ObstacleColorChange::_Apply(Color color) {
    if (auto* renderer = GetNode().Get<MeshRenderer>())
        renderer->OwnMaterial().SetColor(color);
}

void ObstacleRotationByOffset::ResetRotation() {
    _cursor = {};
    // With no remembered angles, the next _Advance reads them from the node again.
    _rotationFrameLastAngle.reset();
}

// Leaves out _speed and the delay. Frames of 1 and 2 seconds give 3, or 6 back and forth.
float ObstacleRotationByOffset::GetDurationForOneTime() const {
    float duration = 0;
    for (const RotationKeyOffset& frame : _rotationFrame)
        duration += frame.duration;
    return _isPingPongLoop ? 2 * duration : duration;
}

Vec3 ObstacleRotationByOffset::_Amount() const {
    const RotationKeyOffset& frame = _rotationFrame[_cursor.index];
    return frame.rotationAnglePerSecond * (_cursor.forward ? frame.duration : -frame.duration);
}

void ObstacleRotationByOffset::_Advance(float deltaTime) {
    // Checked one step after the cycle was counted, so the step that completes it still writes its
    // angles.
    if (_rotateOnce && _rotationTimes > 0)
        StopRotation();
    if (!_started || !IsValidIndex(_rotationFrame, _cursor.index))
        return;
    Node& node = GetNode();
    if (!_rotationFrameLastAngle)
        _rotationFrameLastAngle =
            _rotateInWorldSpace ? node.EulerAngles() : node.LocalEulerAngles();

    _cursor.elapsed += deltaTime;
    if (_cursor.elapsed >= _rotationFrame[_cursor.index].duration) {
        // The duration and _Amount both depend on the cursor, so they must be used before MoveOn
        // changes it.
        _cursor.elapsed -= _rotationFrame[_cursor.index].duration;
        *_rotationFrameLastAngle += _Amount();
        if (_cursor.MoveOn(CountOf(_rotationFrame), _isPingPongLoop))
            ++_rotationTimes;
    }
    const RotationKeyOffset& frame = _rotationFrame[_cursor.index];
    const float progress = frame.duration > 0 ? _cursor.elapsed / frame.duration : 1;
    const Vec3 angles =
        *_rotationFrameLastAngle + _Amount() * Clamp01(frame.pattern.Evaluate(progress));
    if (_rotateInWorldSpace)
        node.SetEulerAngles(angles);
    else
        node.SetLocalEulerAngles(angles);
}

void KQVerticalLineShake::_Step(KQUpdateMethod method) {
    if (method != _updateMethod)
        return;
    const Vec2 position = GetNode().Position();
    // Old position minus new, so the trail points against the movement: going from x = 1 to x = 3
    // gives -2.
    _trail = std::exchange(_previousPosition, position) - position;
    OnUpdateVerticalLine(Time::Delta());
}

Vec2 KQVerticalLineShake::GetShakePosition(float val) const {
    const float distance = glm::length(_trail);
    if (distance <= 1e-5f)
        return Vec2{0};
    const float down = Clamp01(val);
    // The first factor is only a direction; the curves set the size. With a maximum of 0.05, a
    // step of 0.025 lies halfway between the two curves.
    return _trail / distance *
           Lerp(_verticalCurveMin.Evaluate(down), _verticalCurveMax.Evaluate(down),
                distance / _maxDeltaDistance);
}
