#pragma once

#include "engine/core/color.h"
#include "engine/core/containers.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

// Components that walk their own node through a list of frames, without end.

template <class T>
struct KeyFrame {
    T from{};
    T to{};
    float duration = 1;
    Curve pattern = Curve::Linear({{0, 0}, {1, 1}});
};

/// A frame that starts where the one before ended.
struct OffsetFrame {
    Vec3 offset{0};
    float duration = 1;
    Curve pattern = Curve::Linear({{0, 0}, {1, 1}});
};

/// The place in a list of frames. Back and forth, the two end frames play twice in a row.
struct FrameCursor {
    int index = 0;
    bool forward = true;
    float elapsed = 0;

    /// True when that completes a cycle.
    bool MoveOn(int frameCount, bool pingPong);
};

/// Base of the animators. Stopping one keeps its place.
class FrameAnimatorBase : public Component {
public:
    // Set by the template.
    bool _startAtAwake = true;
    bool _useUnscaledTime = false;
    bool _isPingPongLoop = true;  ///< Back and forth, or else in a circle.
    float _delayTime = 0;

    bool IsPlaying() const { return _started; }

protected:
    void OnCreate() override { _started = _startAtAwake; }
    /// Not during the delay.
    virtual void _Advance(float deltaTime) = 0;

    FrameCursor _cursor;
    float _speed = 1;
    float _timerElapsed = 0;
    bool _started = false;

private:
    void OnUpdate() final;
};

template <class T>
class FrameAnimator : public FrameAnimatorBase {
public:
    // Set by the template.
    std::vector<KeyFrame<T>> _frame;

    int GetFrameCount() const { return CountOf(_frame); }
    /// Null outside the list.
    const KeyFrame<T>* GetFrame(int index) const {
        return IsValidIndex(_frame, index) ? &_frame[index] : nullptr;
    }
    void AddFrame(KeyFrame<T> frame) { _frame.push_back(std::move(frame)); }
    bool RemoveFrameKey(int index) {
        const bool exists = IsValidIndex(_frame, index);
        if (exists)
            _frame.erase(_frame.begin() + index);
        return exists;
    }
    void ClearFrames() { _frame.clear(); }

protected:
    virtual void _Apply(T value) = 0;

    /// A long step skips no frame.
    void _Advance(float deltaTime) final {
        if (_frame.empty())
            return;
        if (!IsValidIndex(_frame, _cursor.index))
            _cursor = {};
        _cursor.elapsed += deltaTime;
        if (_cursor.elapsed > _frame[_cursor.index].duration) {
            _cursor.elapsed -= _frame[_cursor.index].duration;
            _cursor.MoveOn(GetFrameCount(), _isPingPongLoop);
        }
        const auto& [from, to, duration, pattern] = _frame[_cursor.index];
        const float t = pattern.Evaluate(duration > 0 ? Clamp01(_cursor.elapsed / duration) : 1);
        _Apply(_cursor.forward ? Lerp(from, to, t) : Lerp(to, from, t));
    }
};

/// Moves the local position.
class ObstacleMoveBetweenTwoPoint : public FrameAnimator<Vec3> {
public:
    // Set by the template.
    Vec3 _initialLocalPositionOffset{0};  ///< Added to every frame.

    void StartMove() { _started = true; }
    void StopMove() { _started = false; }
    void PauseMove() { StopMove(); }
    /// How far it is from the current frame's `from` towards its `to`, at most 1.
    float GetPositionInFrame() const;

private:
    void _Apply(Vec3 position) override;
};

/// The same, from where the node stands at its creation.
class ObstacleMoveByOffset : public ObstacleMoveBetweenTwoPoint {
public:
    // Set by the template.
    std::vector<OffsetFrame> _frameOffset;

    void ResumeMove() { StartMove(); }
    /// The node stays where it is until the next step.
    void ResetMove() { _cursor = {}; }

protected:
    void OnCreate() override;
};

class ObstacleScaleByOffset : public FrameAnimator<Vec3> {
public:
    // Set by the template.
    std::vector<OffsetFrame> _frameOffset;

    void StartScale() { _started = true; }
    void ResumeScale() { StartScale(); }
    void PauseScale() { _started = false; }
    /// Back to the first size at once; the delay comes again.
    void ResetScale();
    void StopScale();

protected:
    void OnCreate() override;

private:
    void _Apply(Vec3 scale) override { GetNode().SetLocalScale(scale); }
};

/// Tints the mesh on its node, which gets a material of its own.
class ObstacleColorChange : public FrameAnimator<Color> {
public:
    void StartColorChange() { _started = true; }
    void StopColorChange() { _started = false; }
    void PauseColorChange() { StopColorChange(); }

private:
    void _Apply(Color color) override;
};

/// Turns the node on from the angles that it has; the turns add up over the cycles.
class ObstacleRotationByOffset : public FrameAnimatorBase {
public:
    struct RotationKeyOffset {
        Vec3 rotationAnglePerSecond{0};
        float duration = 0;
        Curve pattern = Curve::Linear({{0, 0}, {1, 1}});
    };

    // Set by the template.
    std::vector<RotationKeyOffset> _rotationFrame;
    bool _rotateOnce = false;
    bool _rotateInWorldSpace = false;

    ObstacleRotationByOffset() { _startAtAwake = false; }

    void StartRotation() { _started = true; }
    void StopRotation() { _started = false; }
    /// Starts the frames anew from the present angles.
    void ResetRotation();
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float GetDurationForOneTime() const;

private:
    void _Advance(float deltaTime) override;
    /// Of the current frame, in the direction in which it is played.
    Vec3 _Amount() const;

    std::optional<Vec3> _rotationFrameLastAngle;  ///< At the start of the current frame.
    int _rotationTimes = 0;
};

/// Tells how a hanging line trails behind its node as that moves in x and y.
class KQVerticalLineShake : public Component {
public:
    enum class KQUpdateMethod : int32_t { Update, FixedUpdate };

    // Set by the template.
    KQUpdateMethod _updateMethod = KQUpdateMethod::Update;
    Curve _verticalCurveMin;                                    ///< The line's shape at rest,
    Curve _verticalCurveMax = Curve::Linear({{0, 0}, {1, 1}});  ///< and at full speed.
    float _maxDeltaDistance = 0.05f;                            ///< Full speed, in metres a step.

    Callback<void(float deltaTime)> OnUpdateVerticalLine;

    /// The offset of the point that is `val` of the way down the line.
    Vec2 GetShakePosition(float val) const;

protected:
    void OnCreate() override { _previousPosition = GetNode().Position(); }

private:
    void OnUpdate() override { _Step(KQUpdateMethod::Update); }
    void OnFixedUpdate() override { _Step(KQUpdateMethod::FixedUpdate); }
    void _Step(KQUpdateMethod method);

    Vec2 _previousPosition{0};
    Vec2 _trail{0};
};
