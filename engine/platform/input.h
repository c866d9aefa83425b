#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// A printable key is its lower-case character, as in `Key{'a'}`.
enum class Key : int32_t {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Shift,
    Control,
    F1,  ///< The other function keys follow it in order.
};

/// What does the pointing: every one of them is a finger to the game.
enum class PointerKind : int32_t { Touch, Mouse, Pen };

/// What the platform saw of one finger. Points are pixels from the bottom left.
struct TouchEvent {
    enum class Kind : int32_t { Down, Move, Up, Cancel };

    Kind kind;
    int finger;
    Vec2 position;
    PointerKind pointer = PointerKind::Touch;
    std::optional<float> pressure;  ///< 0..1, where the screen measures it.
};

struct KeyEvent {
    Key key;
    bool down;
};

/// All that the platform gives one frame.
struct FrameInput {
    float step = 0;  ///< Real seconds since the frame before.
    std::vector<TouchEvent> touches;
    std::vector<KeyEvent> keys;
    std::string text;    ///< Typed, in UTF-8.
    float wheel = 0;     ///< Notches, positive away from the user.
    Vec2 pointer{0, 0};  ///< Where the mouse is, pressed or not.
    /// Times that the player asked to go back: a phone's back gesture, Escape on a desktop.
    int backGestures = 0;
    bool inBackground = false;
    bool quit = false;
};

enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. Each is Began for exactly one frame and Ended or Cancelled for exactly
/// one later frame, however short the tap was.
struct Touch {
    int finger = 0;  ///< The same for as long as the finger is down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< Since the frame before.
    Vec2 startPosition{0, 0};
    double startTime = 0;  ///< Unscaled.
    PointerKind pointer = PointerKind::Touch;
    std::optional<float> pressure;  ///< The latest, where the screen measures it.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The fingers and keys of this frame, whether or not the UI has taken them.
class Input {
public:
    /// In the order in which they went down.
    std::span<const Touch> Touches() const { return _touches; }
    /// Null when that finger is not down.
    const Touch* FindTouch(int finger) const;
    bool PressBegan() const;
    /// Where the oldest finger is, or where the mouse or the last finger was.
    Vec2 PointerPosition() const { return _pointer; }
    float Wheel() const { return _wheel; }

    bool IsKeyHeld(Key key) const;
    bool WasKeyPressed(Key key) const;
    bool WasKeyReleased(Key key) const;
    const std::string& TypedText() const { return _text; }
    /// Whether the player asked to go back in this frame, as a phone's back gesture does.
    bool BackGestureMade() const { return _backGesture; }
    /// The fingers that moved again after the frame began, when the latest moves are taken just
    /// before the cameras are placed; they have moved in Touches() too.
    std::span<const int> LateMoves() const { return _lateMoves; }

private:
    friend class Engine;

    void _BeginFrame(const FrameInput& frame);
    /// False when no finger moved.
    bool _TakeLateMoves(std::span<const TouchEvent> moves);
    void _CancelAll();
    bool _Apply(const TouchEvent& event);
    void _TakeEvent(const TouchEvent& event);

    std::vector<Touch> _touches;
    std::vector<TouchEvent> _postponed;
    std::vector<int> _lateMoves;
    std::vector<Key> _heldKeys;
    std::vector<KeyEvent> _keyEvents;
    std::string _text;
    Vec2 _pointer{0, 0};
    Vec2 _mouse{0, 0};
    float _wheel = 0;
    bool _backGesture = false;
};

/// The current engine's input.
Input& GetInput();
