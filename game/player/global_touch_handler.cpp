/*
 * Keeps up to three listeners for each node and passes every touch to them, kind by kind, in two
 * engine phases: the frame's presses, moves and releases in the first, repeated moves in the
 * second. TouchListener is the usual client: it adds its node when it is enabled and removes it
 * when it is disabled.
 */
#include "game/player/global_touch_handler.h"

#include "engine/scene/engine.h"

void KQPfGlobalTouchHandler::AddListenerOnPressed(Node& key, Listener listener) {
    _events[key].OnPressed = std::move(listener);
}

void KQPfGlobalTouchHandler::AddListenerOnMove(Node& key, Listener listener) {
    _events[key].OnMove = std::move(listener);
}

void KQPfGlobalTouchHandler::AddListenerOnReleased(Node& key, Listener listener) {
    _events[key].OnReleased = std::move(listener);
}

std::vector<int> KQPfGlobalTouchHandler::GetActiveTouchFingers() const {
    std::vector<int> fingers;
    for (const Touch& touch : GetInput().Touches())
        fingers.push_back(touch.finger);
    return fingers;
}

void KQPfGlobalTouchHandler::_OnRegistered() {
    Engine::Current().On(Phase::Touches).Add(this, &KQPfGlobalTouchHandler::_OnTouches);
    Engine::Current().On(Phase::LateMoves).Add(this, &KQPfGlobalTouchHandler::_OnLateMoves);
}

void KQPfGlobalTouchHandler::_OnTouches() {
    // Press and move exclude each other, but release is tested apart. A finger that goes down and
    // up in one frame gives a press and then a release, and one that moves as it lifts gives a
    // move and then a release.
    for (const Touch& touch : GetInput().Touches()) {
        if (touch.phase == TouchPhase::Began)
            _Dispatch(&KQTouchEvents::OnPressed, touch);
        else if (touch.delta != Vec2{0, 0})
            _Dispatch(&KQTouchEvents::OnMove, touch);
        if (touch.IsOver())
            _Dispatch(&KQTouchEvents::OnReleased, touch);
    }
}

void KQPfGlobalTouchHandler::_OnLateMoves() {
    for (const int finger : GetInput().LateMoves())
        if (const Touch* touch = GetInput().FindTouch(finger))
            _Dispatch(&KQTouchEvents::OnMove, *touch);
}

void KQPfGlobalTouchHandler::_Dispatch(Listener KQTouchEvents::* kind, const Touch& touch) {
    // The listeners are copied out before any is called, so that one may add or remove entries
    // without disturbing the walk over the map.
    std::vector<Listener> due;
    for (const auto& [key, listeners] : _events) {
        if (!key)
            _events.Remove(key);
        else if (key->IsActiveSelf())
            due.push_back(listeners.*kind);
    }
    for (const Listener& listener : due)
        listener(touch);
}

void TouchListener::OnEnable() {
    KQPfGlobalTouchHandler* touches = KQPfGlobalTouchHandler::Instance();
    // Without a handler the component hears nothing until it is next enabled, as it registers only
    // here.
    if (!touches)
        return;
    touches->AddListenerOnPressed(GetNode(), {this, &TouchListener::_OnTouchFingerDown});
    touches->AddListenerOnMove(GetNode(), {this, &TouchListener::_OnTouchFingerMove});
    touches->AddListenerOnReleased(GetNode(), {this, &TouchListener::_OnTouchFingerUp});
}

void TouchListener::OnDisable() {
    if (Engine::Current().IsShuttingDown())
        return;
    if (KQPfGlobalTouchHandler* touches = KQPfGlobalTouchHandler::Instance())
        touches->RemoveListener(GetNode());
}
