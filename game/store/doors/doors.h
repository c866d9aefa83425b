#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

class SkinnedMeshRenderer;

/// A lid or a flap that others open and close. One that is turned round in mid-move goes back from
/// where it is, in the full time, and the callback of the first move runs at that moment.
class KQDoorBase : public Component {
public:
    // Set by the template.
    bool _isOpened = false;
    float _durationOpen = 0.5f;  ///< Seconds; 0 or less takes one frame.
    float _durationClose = 0.5f;

    float DurationOpen() const { return _durationOpen; }
    float DurationClose() const { return _durationClose; }

    /// While it moves, the state that it is heading for.
    bool IsOpened() const { return _isOpened; }
    /// Both do nothing, and drop `onComplete`, when it is in that state already.
    void OpenDoor(bool withAnimation, Action onComplete = {});
    void CloseDoor(bool withAnimation, Action onComplete = {});
    /// Drops the pending callback, and closes an open door at once.
    void Cleanup();
    virtual void CancelOpenClose() {}

protected:
    void OnCreate() override { _VerifyAwake(); }

    /// Once, before any move: takes the pose of `_isOpened`.
    virtual void _SetUp() = 0;
    /// `_isOpened` has just changed: the move starts from the present pose.
    virtual void _OnMoveBegun() = 0;
    /// `progress` is the share of the time that has gone by, below 1.
    virtual void _Pose(float progress) = 0;
    virtual void _PoseAtEnd() = 0;
    /// After the callback of a move that has run to its end.
    virtual void _OnMoveCompleted() {}

    /// Freezes a move and drops its callback.
    void _Freeze();

private:
    void OnUpdate() override;
    void _VerifyAwake();
    void _MoveTo(bool opened, bool withAnimation, Action onComplete);
    void _Complete();

    bool _awakeVerified = false;
    bool _isMoving = false;
    float _elapsed = 0;
    Action _onComplete;
};

/// Turns, slides or scales a node. All of its poses are offsets from the one that the template
/// gave that node.
class KQRotatingDoor : public KQDoorBase {
public:
    // Set by the template.
    Ref<Node> _doorRoot;       ///< Its own node when unset.
    bool _hideAtOpen = false;  ///< Until it is asked to close.
    bool _rotateOnOpenClose = true;
    bool _moveOnOpenClose = false;
    bool _scaleOnOpenClose = false;
    Vec3 _angleOpened{0};
    Vec3 _localPosOpened{0};
    Vec3 _localScaleOpened{0};
    Curve _curvePatternOpen = Curve::Linear({{0, 0}, {1, 1}});  ///< Values are kept within 0..1.
    Vec3 _angleClosed{0};
    Vec3 _localPosClosed{0};
    Vec3 _localScaleClosed{0};
    Curve _curvePatternClose = Curve::Linear({{0, 0}, {1, 1}});

    /// Stops a move where it is and drops its callback; `IsOpened` stays.
    void CancelOpenClose() override { _Freeze(); }

private:
    struct Channels {
        Vec3 angle{0};
        Vec3 position{0};
        Vec3 scale{0};
    };

    void _SetUp() override;
    void _OnMoveBegun() override;
    void _Pose(float progress) override;
    void _PoseAtEnd() override { _Apply(_EndOffsets()); }
    void _OnMoveCompleted() override;
    Channels _EndOffsets() const;
    void _Apply(const Channels& offsets);

    Channels _original;
    Channels _begin;
    Channels _current;
};

/// Drives the weight of one blend shape.
class KQBlendShapeDoor : public KQDoorBase {
public:
    // Set by the template.
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;  ///< The one on its own node when unset.
    int _blendShapeIndex = -1;                      ///< A negative one moves nothing.
    float _blendShapeValOpened = 100;
    float _blendShapeValClosed = 0;

private:
    void _SetUp() override;
    void _OnMoveBegun() override { _valBegin = _currentValue; }
    void _Pose(float progress) override { _Apply(Lerp(_valBegin, _EndValue(), progress)); }
    void _PoseAtEnd() override { _Apply(_EndValue()); }
    float _EndValue() const { return _isOpened ? _blendShapeValOpened : _blendShapeValClosed; }
    void _Apply(float value);

    float _valBegin = 0;
    float _currentValue = 0;
};
