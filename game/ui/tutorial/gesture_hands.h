#pragma once

#include "engine/tween/curve.h"
#include "game/ui/tutorial/tutorial_base.h"

/// One end of a drag-and-drop hint; it must be an Object.
class IDragPosition {
public:
    virtual ~IDragPosition() = default;
    /// In the world.
    virtual Vec3 GetCenterPosition() const = 0;
};

/// A hand that goes from one thing in the world to another, again and again, while both exist.
class KQPfUITutorialDragAndDrop : public KQObjectPoolItemBase {
public:
    enum class KQDragAndDropStage : int32_t { None, Delay, Move, FinalStage, BreakTimeForNext };

    // Set by the template.
    Ref<Node> _pivotMove;
    float _moveDuration = 1;
    float _breakTimeForNextIteration = 0.5f;
    bool _autoDestroyOnTouch = false;  ///< A finger on the screen stops it, once it has moved.

    bool IsStarted() const { return _stage != KQDragAndDropStage::None; }
    /// Ignored while it is started.
    void StartTutorial(IDragPosition* from, IDragPosition* to, float delayTime);
    void StopTutorial();
    /// Called on every stop.
    void SetOnStopTutorial(Action onStop) { _onTutorialStop = std::move(onStop); }
    void SetPositionInWorld(Vec3 posInWorld);

    void CleanupObjectPool() override;
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

private:
    void OnUpdate() override;
    void _Enter(KQDragAndDropStage stage);

    KQDragAndDropStage _stage = KQDragAndDropStage::None;
    Action _onTutorialStop;
    Ref<IDragPosition> partFrom;
    Ref<IDragPosition> partTo;
    float _elapsed = 0;
    float _delayTime = 0;
};

/// A hand that swipes along a list of strokes, also while the game is paused, and deactivates its
/// node after the last round.
class KQPfUITutorialMoveHandMultiplePoint : public KQTutorialBase {
public:
    /// Shares of the screen's size.
    struct HandMovement {
        Vec2 from{0, 0};
        Vec2 to{1, 1};
    };

    // Set by the template.
    std::vector<HandMovement> _movement;
    float _durationForEachMovement = 1;
    float _pauseTimeBetweenIteration = 0.5f;
    float _pauseTimeBetwwnEachMovement = 0.2f;
    int _iterationCount = 3;
    Ref<Node> _moveRoot;

protected:
    void _MyUpdate() override;

private:
    void _GoToNextMovement();

    int _iterated = 0;
    size_t _currentMovementIndex = 0;
    float _elapsedTimeForEachMovement = 0;
    float _remainedTimeForNextIteration = 0;
};

/// A hand that runs along a path on the screen until its time is up or a finger comes down.
class PfUITutorialMoveJoystick : public KQTutorialBase {
public:
    // Set by the template.
    Ref<Node> _handRoot;
    Ref<Node> _pathRoot;  ///< Its children are the path.
    float _durationOneway = 2;
    float _totalDuration = 6;  ///< With 0 or less the hand rests at the start.

    Action OnTutorialFinished;

    float DurationOneway() const { return _durationOneway; }
    float TotalDuration() const { return _totalDuration; }
    /// Both ignore 0 and less.
    void SetDurationOneway(float seconds);
    void SetTotalDuration(float seconds);

    void StartTutorial(float delayTime) override;

protected:
    void _MyAwake() override;
    void _MyUpdate() override;

private:
    Vec2 _PointAt(float distance) const;

    Curve _curvePattern{{{0, 0}, {1, 1}}};
    std::vector<Vec2> _nodes;
    std::vector<float> _accumulatedLength;
    float _totalLength = 0;
    float _elapsed = 0;
};
