#pragma once

#include "game/ui/tutorial/tutorial_base.h"

/// The hand that presses at one point, slides to another and lets go.
class KQPfUITutorialDrag : public KQTutorialBase {
public:
    // Set by the template. Times are seconds of game time.
    Ref<Node> _moveObject;
    float _initialDelay = 0;
    float _dragStartPauseTime = 0;
    float _clickTime = 0;  ///< Of the press and of the release; 0 or less skips both.
    float _duration = 3;   ///< Of one slide.
    float _coolTime = 1;
    int _iterationCount = 3;  ///< 0 or less drags for ever.

    /// True at first; false takes the targets for points of the UI.
    bool IsTargetInWorld() const { return _isTargetInWorld; }
    void SetIsTargetInWorld(bool inWorld) { _isTargetInWorld = inWorld; }
    /// Followed for as long as both exist.
    void SetDragTarget(Node* begin, Node* end);
    void SetDragTarget(Vec3 begin, Vec3 end);
    /// Where the slide begins on the UI; null for targets in the world or fixed points.
    Node* PointedAt() const { return _isTargetInWorld ? nullptr : _dragTargetBegin.Get(); }
    /// Seconds after the start before it shows; it moves meanwhile.
    void SetInitialInvisibleTime(float duration) { _initialInvisibleTime = duration; }

    void StartTutorial(float delayTime) override;
    void StopTutorial() override;
    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _MyUpdate() override;

private:
    enum class _KQTutorialStatus : int32_t {
        None,
        InitialDelay,
        DragStart,
        DragBeginTouch,
        Drag,
        DragEndTouch,
        CoolTime,
    };

    static constexpr float _scaleForTap = 0.85f;

    void _Advance();
    void _Enter(_KQTutorialStatus status);
    void _Place(float progress);
    void _ScaleHand(float factor, float duration);

    bool _isTargetInWorld = true;
    Ref<Node> _dragTargetBegin;
    Ref<Node> _dragTargetEnd;
    Vec3 _dragTargetPointBegin{0};
    Vec3 _dragTargetPointEnd{0};
    _KQTutorialStatus _tutorialStatus = _KQTutorialStatus::None;
    float _elapsed = 0;
    int _currentIteration = 0;
    Vec3 _moveObjectOriginalScale{1};
    float _elapsedForInvisibleTime = 0;
    float _initialInvisibleTime = 0;
};
