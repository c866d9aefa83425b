#pragma once

#include "engine/tween/curve.h"
#include "game/ui/tutorial/hand_fit.h"
#include "game/ui/tutorial/tutorial_base.h"

/// The hand that taps on a button or on a thing in the world. Its fingertip is on the target and
/// its body off the texts around, and it waits while another hint shows. After its last tap it
/// hides, without an exit, and waits for its owner to destroy it.
class KQPfUITutorialTap : public KQTutorialBase {
public:
    // Set by the template. Times are seconds of game time.
    Ref<Node> _moveObject;
    float _initialDelay = 0.5f;
    float _duration = 0.2f;  ///< Of one tap.
    Curve _curveScale{{{0, 1}, {0.5f, 0.8f}, {1, 1}}};
    float _coolTime = 2;
    int _iterationCount = 3;  ///< 0 or less taps for ever.

    /// True at first; false takes the target for a point of the UI. Set it before the target.
    bool IsTargetInWorld() const { return _isTargetInWorld; }
    void SetIsTargetInWorld(bool inWorld) { _isTargetInWorld = inWorld; }
    /// The hand follows it, and stays where it is when that is destroyed.
    void SetTapTarget(Node* target);
    void SetTapTarget(Vec3 target);
    /// The node of the UI that it follows; null for a target in the world or a fixed point.
    Node* PointedAt() const { return _isTargetInWorld ? nullptr : _tapTarget.Get(); }
    /// Seconds after the start before it shows.
    void SetInitialInvisibleTime(float duration) { _initialInvisibleTime = duration; }
    /// Only ever raises it. A hand that follows a UI node lies above that node's canvas anyway.
    void SetCanvasSortOrder(int order);
    void SetHorizontalFlip(bool flip);
    void SetVerticalFlip(bool flip);
    /// Shrinks the hand a little while it touches, and brings it back to its size.
    void _SetHandShapeTouch(bool touchOn);

    void StartTutorial(float delayTime) override;
    void StopTutorial() override;
    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _MyUpdate() override;

private:
    enum class _KQTutorialStatus : int32_t { None, InitialDelay, Tap, CoolTime };

    void _Place(bool smooth);
    /// Where the fingertip may touch, in screen pixels.
    Rect _TargetOnScreen() const;
    void _ShowInTurn(bool show);
    void _Turn();
    void _Advance(float seconds);
    void _Enter(_KQTutorialStatus status);

    bool _isTargetInWorld = true;
    Ref<Node> _tapTarget;
    Vec3 _tapTargetPoint{0};
    Vec3 _currentMoveObjectPos{0};
    Vec2 _offsetFromTarget{0};  ///< Of the fingertip, from the target's middle; eased.
    Vec3 _poseAngles{0};        ///< How the hand is turned now.
    _KQTutorialStatus _tutorialStatus = _KQTutorialStatus::None;
    float _elapsed = 0;
    int _currentIteration = 0;
    float _elapsedForInvisibleTime = 0;
    float _initialInvisibleTime = 0;
    bool _isFlipHorizontal = false;
    bool _isFlipVertical = false;
    HandFitter _fitter;
};

struct TapHandOptions {
    bool inWorld = false;
    bool endsOnPress = true;
    float invisibleTime = 0;
    bool flip = false;  ///< Left to right.
    Node* parent = nullptr;
    Action onExit;
};

/// Makes a tap hand that follows `target`, and starts it. Remove it with ReturnToPool.
KQPfUITutorialTap* ShowTapHand(Node& target, const TapHandOptions& options = {});
