/*
 * Moves a hand through a timed loop of press, slide, release and rest, a set number of times or
 * for ever. Each update adds the frame's time to two clocks, one that keeps the hand hidden at
 * first and one for the current phase. _Advance enters the next phase once that second clock
 * reaches the phase's length, and _Enter restarts it and gives the hand its first scale or place.
 */
#include "game/ui/tutorial/tutorial_drag.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

void KQPfUITutorialDrag::_MyAwake() {
    if (!Wired(_moveObject))
        return;
    // Later scales are this one times a factor, so the template's own size is kept.
    _moveObjectOriginalScale = _moveObject->LocalScale();
    _moveObject->SetActive(false);
}

void KQPfUITutorialDrag::SetDragTarget(Node* begin, Node* end) {
    _dragTargetBegin = begin;
    _dragTargetEnd = end;
    if (auto* canvas = GetNode().Get<Canvas>())
        canvas->SetSortOrder(std::max(canvas->SortOrder(), SortOrderAbove(begin)));
}

void KQPfUITutorialDrag::SetDragTarget(Vec3 begin, Vec3 end) {
    _dragTargetBegin = _dragTargetEnd = nullptr;
    _dragTargetPointBegin = begin;
    _dragTargetPointEnd = end;
}

void KQPfUITutorialDrag::StartTutorial(float delayTime) {
    KQTutorialBase::StartTutorial(delayTime);
    _moveObject->SetActive(false);
    _elapsedForInvisibleTime = 0;
    _Enter(_KQTutorialStatus::InitialDelay);
}

void KQPfUITutorialDrag::StopTutorial() {
    KQTutorialBase::StopTutorial();
    _dragTargetBegin = _dragTargetEnd = nullptr;
}

void KQPfUITutorialDrag::Cleanup() {
    KQTutorialBase::Cleanup();
    // This overload also drops the two nodes.
    SetDragTarget(Vec3{0}, Vec3{0});
    _isTargetInWorld = false;
    _elapsedForInvisibleTime = _initialInvisibleTime = 0;
    _currentIteration = 0;
    _moveObject->SetActive(false);
    _Enter(_KQTutorialStatus::None);
}

void KQPfUITutorialDrag::_MyUpdate() {
    _elapsedForInvisibleTime += Time::Delta();
    _moveObject->SetActive(_elapsedForInvisibleTime >= _initialInvisibleTime);
    _elapsed += Time::Delta();
    _Advance();
}

void KQPfUITutorialDrag::_Advance() {
    using enum _KQTutorialStatus;
    const auto after = [this](float seconds, _KQTutorialStatus next) {
        if (_elapsed >= seconds)
            _Enter(next);
    };
    switch (_tutorialStatus) {
    case InitialDelay: _Place(0); return after(_initialDelay, DragStart);
    case DragStart: return after(_dragStartPauseTime, _clickTime > 0 ? DragBeginTouch : Drag);
    case DragBeginTouch: return after(_clickTime, Drag);
    case Drag:
        // With a _duration of 3, 1.5 seconds gives 0.5, the middle of the slide.
        _Place(InverseLerp(0, _duration, _elapsed));
        return after(_duration, _clickTime > 0 ? DragEndTouch : CoolTime);
    case DragEndTouch: return after(_clickTime, CoolTime);
    case CoolTime:
        // _Enter has already counted the slide: counting from 0 to a limit of 3, the third rest
        // finds 3 < 3 false and stops without waiting out _coolTime.
        if (_iterationCount <= 0 || _currentIteration < _iterationCount)
            return after(_coolTime, DragStart);
        StopTutorial();
        return _Enter(None);
    case None: return;
    }
}

void KQPfUITutorialDrag::_Enter(_KQTutorialStatus status) {
    using enum _KQTutorialStatus;
    _tutorialStatus = status;
    _elapsed = 0;
    switch (status) {
    // At scale 0 the hand stays unseen through the delay, even after _MyUpdate makes it active.
    case InitialDelay: _Place(0); return _ScaleHand(0, 0);
    case DragStart: _Place(0); return _ScaleHand(1, 0);
    case DragBeginTouch: return _ScaleHand(_scaleForTap, _clickTime);
    case DragEndTouch: return _ScaleHand(1, _clickTime);
    case CoolTime: ++_currentIteration; return;
    default: return;
    }
}

void KQPfUITutorialDrag::_Place(float progress) {
    // The nodes' places are copied into the points, so once either node is gone the slide goes on
    // between the last places read.
    if (_dragTargetBegin && _dragTargetEnd) {
        _dragTargetPointBegin = _dragTargetBegin->Position();
        _dragTargetPointEnd = _dragTargetEnd->Position();
    }
    const Vec3 point = Lerp(_dragTargetPointBegin, _dragTargetPointEnd, progress);
    _moveObject->SetPosition(_isTargetInWorld ? UGUIPositionOfWorld(point) : point);
}

void KQPfUITutorialDrag::_ScaleHand(float factor, float duration) {
    tween::Kill(_moveObject);
    if (duration > 0)
        tween::Scale(*_moveObject, _moveObjectOriginalScale * factor, duration);
    else
        _moveObject->SetLocalScale(_moveObjectOriginalScale * factor);
}
