#pragma once

#include "engine/tween/curve.h"
#include "game/player/doors/door_base.h"

/// Moves a node between two poses, each given as offsets from the pose that it was built in.
class KQRotatingDoor : public KQDoorBase {
public:
    // Set by the template.
    Ref<Node> _doorRoot;       ///< Its own node when null.
    bool _hideAtOpen = false;  ///< Deactivates that node while it is fully open.
    bool _rotateOnOpenClose = true;
    bool _moveOnOpenClose = false;
    bool _scaleOnOpenClose = false;
    Vec3 _angleOpened{0};
    Vec3 _localPosOpened{0};
    Vec3 _localScaleOpened{0};
    float _durationOpen = 0.5f;
    Curve _curvePatternOpen = Curve::Linear({{0, 0}, {1, 1}});
    Vec3 _angleClosed{0};
    Vec3 _localPosClosed{0};
    Vec3 _localScaleClosed{0};
    float _durationClose = 0.5f;
    Curve _curvePatternClose = _curvePatternOpen;
    bool _isOpened = false;

    float DurationOpen() const { return _durationOpen; }
    float DurationClose() const { return _durationClose; }

    void Cleanup() override;
    bool IsOpened() const override { return _isOpened; }
    void CancelOpenClose() override;
    void OpenDoor(bool withAnimation, Action onComplete = nullptr) override;
    void CloseDoor(bool withAnimation, Action onComplete = nullptr) override;

protected:
    void OnCreate() override { _VerifyAwake(); }

private:
    struct Channels {
        Vec3 angle{0};
        Vec3 position{0};
        Vec3 scale{0};
    };

    void OnUpdate() override;
    void _VerifyAwake();
    void _MoveTo(bool open, bool withAnimation, Action onComplete);
    Channels _TargetOffsets() const;
    void _Apply(const Channels& offsets);
    void _Complete();

    Channels _original;
    Channels _offsetBegin;
    Channels _offsetCurrent;
    bool _flagRotate = false;
    float _elapsed = 0;
    Action _onComplete;
    bool _awakeVerified = false;
};
