#pragma once

#include "engine/scene/component.h"

#include <optional>

class Collider;
struct Touch;

// Handlers that poll one finger, for levels and menus. The store has its own input. Points are
// pixels from the bottom left.

/// Turns the finger into the hooks below. It is off until it is switched on, and it ignores a
/// press on the UI, unless that is tagged `TagAcceptInputOnGUI`.
class KQInputHandlerBase : public Component {
public:
    // Set by the template.
    bool _enableAtAwake = false;
    /// Follows the first finger that goes down off the UI, and not simply the oldest.
    bool _trackTouch = false;
    float _inputSpeed = 7;  ///< Metres for a drag across the screen.
    float _maxTimeForTap = 0.5f;

    virtual void Initialize() {}

protected:
    /// What the finger does in one frame.
    struct Motion {
        float deltaTime = 0;
        bool touched = false;  ///< Held: false in the frames of the press and the release.
        Vec2 position{0};
        Vec2 delta{0};
    };

    void OnCreate() override { SetEnabled(_enableAtAwake); }

    virtual void _OnMoveStart(Vec2 /*position*/) {}
    /// In every frame but those of an ignored press.
    virtual void _OnMoving(const Motion&) {}
    virtual void _OnMoveEnd(Vec2 /*position*/) {}
    virtual void _OnTap(Vec2 /*position*/) {}
    virtual void _MyUpdate() {}

    float _MoveScreenDeltaToWorldDelta(float screenDelta) const;

private:
    void OnUpdate() final;
    const Touch* _FollowedTouch();
    void _Step(const Touch* touch);

    std::optional<int> _trackedFinger;
    float _elapsedTimeFromTouch = kInfinity;
    bool _touched = false;
};

/// A short press and release on a collider, whatever UI is over it.
class KQInputHandlerClick : public KQInputHandlerBase {
public:
    // Set by the template.
    Ref<Collider> _checkCollider;  ///< Null for any.
    float _clickTimeThreshold = 0.2f;

    Callback<void(Collider&)> OnClicked;

private:
    void _MyUpdate() override;

    std::optional<double> _touchTimeForClick;
};

/// Reports the tagged objects that a drag passes over, in every frame that it is over one.
class KQInputHandlerDragCollect : public KQInputHandlerBase {
public:
    Callback<void(Vec2)> OnMouseBegin;
    Callback<void(Vec2)> OnMouseMoving;
    Callback<void(Vec2)> OnMouseEnd;
    Callback<void(Node&)> OnObjectCollecting;

    void SetCollectingObjectTag(std::string tag) { _tagCollectingObject = std::move(tag); }

private:
    void _OnMoveStart(Vec2 position) override { OnMouseBegin(position); }
    void _OnMoving(const Motion& motion) override;
    void _OnMoveEnd(Vec2 position) override { OnMouseEnd(position); }

    std::string _tagCollectingObject = "none";
};

class KQInputHandlerHoldRelease : public KQInputHandlerBase {
public:
    Callback<void(float deltaTime, bool touched)> OnHold;
    Action OnRelease;

private:
    void _OnMoving(const Motion& motion) override { OnHold(motion.deltaTime, motion.touched); }
    void _OnMoveEnd(Vec2) override { OnRelease(); }
};

/// A finished stroke in one of four directions; an exact diagonal counts as vertical.
class KQInputHandlerSwipe : public KQInputHandlerBase {
public:
    enum class KQSwipeDirection : int32_t { None, Left, Right, Up, Down };

    // Set by the template.
    float _minSwipeRatio = 0.1f;     ///< Of the screen's width.
    float _swipeAcceptableTime = 0;  ///< 0 is no limit.

    Callback<void(KQSwipeDirection)> OnSwipe;

private:
    void _OnMoveStart(Vec2 position) override;
    void _OnMoving(const Motion& motion) override;
    void _OnMoveEnd(Vec2 position) override;

    std::optional<Vec2> _swipeBeginPosition;
    float _elapsed = 0;
};

/// A drag as two values in -1..1.
class KQInputHandlerSwipeAllDirection : public KQInputHandlerBase {
public:
    enum class KQSwipeType : int32_t {
        ByUpdateFrame,             ///< This frame's move.
        ValueFromTouch,            ///< The move since the press.
        ValueFromTouchAccumulate,  ///< All moves since Initialize; it stays after a release.
    };

    // Set by the template.
    float _maxSwipeRatio = 0.5f;  ///< The share of the screen's width that gives 1.
    KQSwipeType _swipeValueType = KQSwipeType::ByUpdateFrame;

    Callback<void(bool touched, float horizontal, float vertical, float deltaTime)> OnSwipe;
    Callback<void(float deltaTime, bool touched, Vec2 position, Vec2 delta)> OnMoving;

    float Sensitiveness() const { return _sensitiveness; }
    void SetSensitiveness(float value) { _sensitiveness = std::max(value, 0.0f); }
    void Initialize() override { _currentSwipeInput = Vec2{0}; }

private:
    void _OnMoveStart(Vec2 position) override { _mouseDownPosition = position; }
    void _OnMoving(const Motion& motion) override;

    float _sensitiveness = 1;
    Vec2 _currentSwipeInput{0};
    Vec2 _mouseDownPosition{0};
};

/// A drag that begins beside every collider, as one value in -1..1.
class KQInputHandlerSwipeLeftRight : public KQInputHandlerBase {
public:
    // Set by the template.
    float _maxSwipeRatio = 0.5f;
    bool _accumulatePosFromPrevious = true;  ///< False measures from each press.

    Callback<void(bool touched, float value, float deltaTime)> OnSwipe;
    Callback<void(bool touched, Vec2 position, float xDeltaScreen)> OnMoving;

    float SensitivenessX() const { return _sensitivenessX; }
    void SetSensitivenessX(float value) { _sensitivenessX = value < 0 ? 0.1f : value; }

private:
    void _OnMoveStart(Vec2 position) override;
    void _OnMoving(const Motion& motion) override;
    void _OnMoveEnd(Vec2) override { _mouseDownPosition.reset(); }

    float _sensitivenessX = 1;
    float _currentSwipeInput = 0;
    std::optional<Vec2> _mouseDownPosition;
};

class KQInputHandlerTap : public KQInputHandlerBase {
public:
    Callback<void(Vec2)> OnTap;

private:
    void _OnTap(Vec2 position) override { OnTap(position); }
};

class KQInputHandlerTouchMove : public KQInputHandlerBase {
public:
    Callback<void(float deltaTime, Vec2 position)> OnMoving;

private:
    void _OnMoving(const Motion& motion) override;
};

/// A very short press and release on one collider, off the UI; also while the game is paused.
class KQColliderTouchDetector : public Component {
public:
    // Set by the template.
    Ref<Collider> _touchCollider;
    float _maxTimeForClick = 0.15f;

    Callback<void(KQColliderTouchDetector&, Collider&)> OnColliderClicked;

private:
    void OnUpdate() override;

    float _clickElapsed = kInfinity;
};

struct KQInputReceiver {
    Ref<Node> objectReceiver;
    int receiverID = 0;
};

/// A cross around its node, given by two of its ends.
class KQPfMeshModifyInputRange : public Component {
public:
    // Set by the template.
    Ref<Node> _inputXEnd;
    Ref<Node> _inputYEnd;

    Vec3 GetCenterPosition() const { return GetNode().Position(); }
    Vec3 GetXEndPosition() const { return _inputXEnd->Position(); }
    Vec3 GetYEndPosition() const { return _inputYEnd->Position(); }
    Vec3 GetXStartPosition() const { return 2.0f * GetCenterPosition() - GetXEndPosition(); }
    Vec3 GetYStartPosition() const { return 2.0f * GetCenterPosition() - GetYEndPosition(); }
};
