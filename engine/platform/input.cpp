/*
 * Turns the platform's raw events into a list of fingers whose phases each last long enough for
 * the game to see them. _BeginFrame ages the touches of the frame before, then replays the
 * postponed events ahead of the new ones. Each event goes through _TakeEvent to _Apply, and one
 * that _Apply refuses waits in `_postponed` for the next frame. Late moves take the same path
 * within the frame, and _CancelAll leaves its cancels in that queue.
 */
#include "engine/platform/input.h"

#include "engine/core/containers.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

Input& GetInput() { return PerEngine<Input>(); }

const Touch* Input::FindTouch(int finger) const {
    const auto found = std::ranges::find(_touches, finger, &Touch::finger);
    return found == _touches.end() ? nullptr : &*found;
}

bool Input::PressBegan() const {
    return std::ranges::find(_touches, TouchPhase::Began, &Touch::phase) != _touches.end();
}

bool Input::IsKeyHeld(Key key) const { return Contains(_heldKeys, key); }

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::any_of(_keyEvents, [=](KeyEvent e) { return e.key == key && e.down; });
}

bool Input::WasKeyReleased(Key key) const {
    return std::ranges::any_of(_keyEvents, [=](KeyEvent e) { return e.key == key && !e.down; });
}

void Input::_BeginFrame(const FrameInput& frame) {
    // A finger that is over stays listed for the frame in which it ended. It must go before the
    // events are replayed, or a waiting Down of the same finger would be refused again.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    _lateMoves.clear();
    // The queue is emptied first because _TakeEvent may add to it during the loop. Of a Down and
    // an Up in one frame, the Down begins the touch and the Up waits here, to end it in the next
    // frame.
    std::vector<TouchEvent> events = std::exchange(_postponed, {});
    events.insert(events.end(), frame.touches.begin(), frame.touches.end());
    for (const TouchEvent& event : events)
        _TakeEvent(event);

    // A mouse at rest does not take the pointer back from the place where the last finger was.
    if (std::exchange(_mouse, frame.pointer) != frame.pointer)
        _pointer = frame.pointer;
    if (!_touches.empty())
        _pointer = _touches.front().position;

    for (const KeyEvent& event : frame.keys) {
        // Erasing first keeps a key in the list once, even when it goes down twice without an up.
        std::erase(_heldKeys, event.key);
        if (event.down)
            _heldKeys.push_back(event.key);
    }
    _keyEvents = frame.keys;
    _text = frame.text;
    _wheel = frame.wheel;
    _backGesture = frame.backGestures > 0;
}

bool Input::_TakeLateMoves(std::span<const TouchEvent> moves) {
    for (const TouchEvent& event : moves) {
        const Touch* touch = FindTouch(event.finger);
        // A finger that lands now is compared with its own landing place, so it does not count as
        // moved.
        const Vec2 before = touch ? touch->position : event.position;
        _TakeEvent(event);
        touch = FindTouch(event.finger);
        if (touch && touch->position != before && !Contains(_lateMoves, event.finger))
            _lateMoves.push_back(event.finger);
    }
    if (!_touches.empty())
        _pointer = _touches.front().position;
    return !_lateMoves.empty();
}

void Input::_TakeEvent(const TouchEvent& event) {
    // Keeps one finger's events in order: a Move that comes after _CancelAll in the same frame
    // must not overtake the Cancel that waits.
    const bool waitsBehindAnother =
        std::ranges::find(_postponed, event.finger, &TouchEvent::finger) != _postponed.end();
    if (waitsBehindAnother || !_Apply(event))
        _postponed.push_back(event);
}

// False when the finger has begun or ended in this frame, and the event must wait for the next.
bool Input::_Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    // A Move, Up or Cancel of a finger that is not down is dropped, and counts as dealt with.
    if (touch == _touches.end()) {
        if (event.kind == TouchEvent::Kind::Down)
            _touches.push_back({.finger = event.finger,
                                .position = event.position,
                                .startPosition = event.position,
                                .startTime = Time::UnscaledNow(),
                                .pointer = event.pointer,
                                .pressure = event.pressure});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    // A Down for a finger that is already down cancels the old touch in this frame, and itself
    // waits to begin a new one in the next.
    if (event.kind == TouchEvent::Kind::Down) {
        touch->phase = TouchPhase::Cancelled;
        return false;
    }

    // Several moves in a frame add up: from x 10 to 13 and then to 18 gives a delta of 8.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    if (event.pressure)
        touch->pressure = event.pressure;
    if (event.kind == TouchEvent::Kind::Up)
        touch->phase = TouchPhase::Ended;
    else if (event.kind == TouchEvent::Kind::Cancel)
        touch->phase = TouchPhase::Cancelled;
    else if (touch->delta != Vec2{0})
        touch->phase = TouchPhase::Moved;
    return true;
}

void Input::_CancelAll() {
    _postponed.clear();
    for (const Touch& touch : _touches)
        _postponed.push_back({TouchEvent::Kind::Cancel, touch.finger, touch.position});
    // No key event is made for these, so WasKeyReleased does not report them.
    _heldKeys.clear();
}
