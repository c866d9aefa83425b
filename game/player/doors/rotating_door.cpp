/*
 * Blends a node between an open and a closed pose by adding offsets to the pose recorded on first
 * use. Requests go through _MoveTo, which either finishes at once or leaves OnUpdate to advance
 * the blend until _Complete. _isOpened holds the target state, while _offsetCurrent holds the
 * offsets last applied.
 */
#include "game/player/doors/rotating_door.h"

void KQRotatingDoor::Cleanup() {
    _onComplete = nullptr;
    CloseDoor(false);
}

void KQRotatingDoor::CancelOpenClose() {
    _elapsed = 0;
    _flagRotate = false;
    _onComplete = nullptr;
}

void KQRotatingDoor::OpenDoor(bool withAnimation, Action onComplete) {
    _MoveTo(true, withAnimation, std::move(onComplete));
}

void KQRotatingDoor::CloseDoor(bool withAnimation, Action onComplete) {
    _MoveTo(false, withAnimation, std::move(onComplete));
}

void KQRotatingDoor::OnUpdate() {
    if (!_flagRotate || !_doorRoot)
        return;
    _elapsed += Time::Delta();
    const float duration = _isOpened ? _durationOpen : _durationClose;
    // Tested before the division below, so a duration of 0 completes here and never divides by
    // zero.
    if (_elapsed >= duration)
        return _Complete();

    const Curve& curve = _isOpened ? _curvePatternOpen : _curvePatternClose;
    const float progress = curve.Evaluate(_elapsed / duration);
    const Channels end = _TargetOffsets();
    _Apply({Lerp(_offsetBegin.angle, end.angle, progress),
            Lerp(_offsetBegin.position, end.position, progress),
            Lerp(_offsetBegin.scale, end.scale, progress)});
}

void KQRotatingDoor::_VerifyAwake() {
    if (std::exchange(_awakeVerified, true))
        return;
    if (!_doorRoot)
        _doorRoot = GetNode();
    // Read once, before any offset is applied; a second reading would take an offset pose for the
    // base, and the offsets would pile up.
    _original = {_doorRoot->LocalEulerAngles(), _doorRoot->LocalPosition(),
                 _doorRoot->LocalScale()};
    _Apply(_TargetOffsets());
}

void KQRotatingDoor::_MoveTo(bool open, bool withAnimation, Action onComplete) {
    _VerifyAwake();
    if (_isOpened == open || !_doorRoot)
        return;
    _isOpened = open;
    _doorRoot->SetActive(true);
    _onComplete.Take()();
    _onComplete = std::move(onComplete);
    if (!withAnimation)
        return _Complete();
    // A door turned round at 45 of 90 degrees goes back from 45, over the whole duration of the
    // new move.
    _offsetBegin = _offsetCurrent;
    _elapsed = 0;
    _flagRotate = true;
}

KQRotatingDoor::Channels KQRotatingDoor::_TargetOffsets() const {
    return _isOpened ? Channels{_angleOpened, _localPosOpened, _localScaleOpened}
                     : Channels{_angleClosed, _localPosClosed, _localScaleClosed};
}

void KQRotatingDoor::_Apply(const Channels& offsets) {
    _offsetCurrent = offsets;
    if (_rotateOnOpenClose)
        _doorRoot->SetLocalEulerAngles(_original.angle + offsets.angle);
    if (_moveOnOpenClose)
        _doorRoot->SetLocalPosition(_original.position + offsets.position);
    if (_scaleOnOpenClose)
        _doorRoot->SetLocalScale(_original.scale + offsets.scale);
}

void KQRotatingDoor::_Complete() {
    _flagRotate = false;
    _Apply(_TargetOffsets());
    // Runs after the flag is cleared and the final pose is set, so the callback may start a new
    // move. If it closes the door, the test below finds _isOpened false and leaves the node
    // active.
    _onComplete.Take()();
    if (_hideAtOpen && _isOpened && _doorRoot)
        _doorRoot->SetActive(false);
}
