#pragma once

#include "engine/platform/input.h"
#include "engine/scene/component.h"

#include <limits>
#include <map>
#include <optional>

// Recognises taps and swipes. Points are pixels, and times are unscaled seconds.

/// The ids of pointers that are not fingers.
namespace KQInputHelpers {
inline constexpr int LeftMouseInputId = -1;
inline constexpr int RightMouseInputId = -2;
inline constexpr int MiddleMouseInputId = -3;
inline constexpr int PenInputId = std::numeric_limits<int32_t>::min();
}  // namespace KQInputHelpers

struct KQPointerInput {
    bool Contact = false;
    int InputId = 0;  ///< A finger's own, or one of `KQInputHelpers`.
    Vec2 Position{0};
    // What the device measures, if it does.
    std::optional<Vec2> Tilt;
    std::optional<float> Pressure;
    std::optional<Vec2> Radius;
    std::optional<float> Twist;
};

/// One finger, from its press on.
class KQActiveGesture {
public:
    KQActiveGesture(int inputId, Vec2 position, double time);

    /// A point that has not moved changes only the end time.
    void SubmitPoint(Vec2 position, double time);
    double Duration() const { return EndTime - StartTime; }

    int InputId;
    double StartTime;
    double EndTime;
    Vec2 StartPosition;
    Vec2 PreviousPosition{0};
    Vec2 EndPosition;
    int Samples = 1;
    /// How well the steps point from the start to the end: 1 for a straight stroke.
    float SwipeDirectionSameness = 1;
    float TravelDistance = 0;

private:
    Vec2 _accumulatedNormalized{0};
};

struct KQSwipeInput {
    explicit KQSwipeInput(const KQActiveGesture& gesture);

    int InputId;
    Vec2 StartPosition;
    Vec2 PreviousPosition;
    Vec2 EndPosition;
    Vec2 SwipeDirection;  ///< Zero when it has come back to its start.
    float SwipeVelocity;
    float TravelDistance;
    double SwipeDuration;
    float SwipeSameness;
};

struct KQTapInput {
    explicit KQTapInput(const KQActiveGesture& gesture);

    Vec2 PressPosition;
    Vec2 ReleasePosition;
    double TapDuration;
    float TapDrift;
    double TimeStamp;
};

/// Tells, while it is enabled, of every pointer of the kinds that it uses that goes down, moves or
/// comes up.
class KQPointerInputManager : public Component {
public:
    // Set by the template.
    bool m_UseMouse = true;
    bool m_UsePen = true;
    bool m_UseTouch = true;

    Signal<KQPointerInput, double> Pressed;
    Signal<KQPointerInput, double> Dragged;
    Signal<KQPointerInput, double> Released;

private:
    void OnUpdate() override;
    bool _Uses(PointerKind pointer) const;
};

class KQGestureController : public Component {
public:
    // Set by the template.
    Ref<KQPointerInputManager> inputManager;
    float maxTapDuration = 0.15f;
    float maxTapDrift = 10;
    float maxSwipeDuration = 0.5f;
    float minSwipeDistance = 15;
    float swipeDirectionSamenessThreshold = 0.6f;

    Signal<const KQSwipeInput&> OnPressed;
    Signal<const KQSwipeInput&> OnDrag;
    /// After each drag that would be a swipe if it ended now.
    Signal<const KQSwipeInput&> OnPotentiallySwiped;
    Signal<const KQSwipeInput&> OnSwiped;
    Signal<const KQTapInput&> OnTapped;
    /// After the swipe or the tap, if it was one.
    Signal<const KQSwipeInput&> OnReleased;

protected:
    void OnCreate() override;

private:
    void _OnPressed(KQPointerInput input, double time);
    void _OnDragged(KQPointerInput input, double time);
    void _OnReleased(KQPointerInput input, double time);
    bool _IsValidSwipe(const KQActiveGesture& gesture) const;

    std::map<int, KQActiveGesture> _activeGestures;
};
