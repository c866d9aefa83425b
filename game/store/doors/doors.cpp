/*
 * Moves doors between an opened and a closed state over time and reports when a move ends.
 * OpenDoor and CloseDoor both lead to _MoveTo, OnUpdate advances the pose, and _Complete sets the
 * final pose and calls the stored action. The derived doors supply only the set-up and the posing,
 * one by transform and one by blend shape. _isOpened holds the state aimed for, so it changes when
 * a move begins and not when it ends.
 */
#include "game/store/doors/doors.h"

#include "engine/render/mesh_renderer.h"

void KQDoorBase::_VerifyAwake() {
    if (!std::exchange(_awakeVerified, true))
        _SetUp();
}

void KQDoorBase::OpenDoor(bool withAnimation, Action onComplete) {
    _MoveTo(true, withAnimation, std::move(onComplete));
}

void KQDoorBase::CloseDoor(bool withAnimation, Action onComplete) {
    _MoveTo(false, withAnimation, std::move(onComplete));
}

void KQDoorBase::Cleanup() {
    // Dropped before closing, because _MoveTo would otherwise call it.
    _onComplete = nullptr;
    CloseDoor(false);
}

void KQDoorBase::_MoveTo(bool opened, bool withAnimation, Action onComplete) {
    _VerifyAwake();
    // A door that is in this state or on its way to it carries on unchanged, and the new action is
    // not called.
    if (_isOpened == opened)
        return;
    _isOpened = opened;
    _OnMoveBegun();
    // A move that is cut short still calls its action, before the new one takes its place.
    _onComplete.Take()();
    _onComplete = std::move(onComplete);
    _elapsed = 0;
    _isMoving = true;
    if (!withAnimation)
        _Complete();
}

void KQDoorBase::OnUpdate() {
    if (!_isMoving)
        return;
    _elapsed += Time::Delta();
    const float duration = _isOpened ? _durationOpen : _durationClose;
    // A duration of zero completes at once and is never divided by.
    if (_elapsed < duration)
        _Pose(_elapsed / duration);
    else
        _Complete();
}

void KQDoorBase::_Complete() {
    _isMoving = false;
    _PoseAtEnd();
    _onComplete.Take()();
    _OnMoveCompleted();
}

void KQDoorBase::_Freeze() {
    // Stops the door where it stands, without the final pose and without calling the action.
    _isMoving = false;
    _onComplete = nullptr;
}

void KQRotatingDoor::_SetUp() {
    if (!_doorRoot)
        _doorRoot = GetNode();
    // The template's pose is read once, before any offset is applied, and all offsets are added to
    // it: an original angle of 10 with an offset of 90 gives 100.
    _original = {_doorRoot->LocalEulerAngles(), _doorRoot->LocalPosition(),
                 _doorRoot->LocalScale()};
    _PoseAtEnd();
}

void KQRotatingDoor::_OnMoveBegun() {
    // A door hidden at the end of its opening has to reappear before it closes.
    _doorRoot->SetActive(true);
    // Starting from the present offsets avoids a jump on reversal: a door stopped at 30 on its way
    // to 90 closes from 30.
    _begin = _current;
}

void KQRotatingDoor::_Pose(float progress) {
    const float t = (_isOpened ? _curvePatternOpen : _curvePatternClose).Evaluate(progress);
    const Channels end = _EndOffsets();
    _Apply({Lerp(_begin.angle, end.angle, t), Lerp(_begin.position, end.position, t),
            Lerp(_begin.scale, end.scale, t)});
}

void KQRotatingDoor::_OnMoveCompleted() {
    if (_hideAtOpen && _isOpened)
        _doorRoot->SetActive(false);
}

KQRotatingDoor::Channels KQRotatingDoor::_EndOffsets() const {
    return _isOpened ? Channels{_angleOpened, _localPosOpened, _localScaleOpened}
                     : Channels{_angleClosed, _localPosClosed, _localScaleClosed};
}

void KQRotatingDoor::_Apply(const Channels& offsets) {
    _current = offsets;
    if (_rotateOnOpenClose)
        _doorRoot->SetLocalEulerAngles(_original.angle + offsets.angle);
    if (_moveOnOpenClose)
        _doorRoot->SetLocalPosition(_original.position + offsets.position);
    if (_scaleOnOpenClose)
        _doorRoot->SetLocalScale(_original.scale + offsets.scale);
}

void KQBlendShapeDoor::_SetUp() {
    if (!_skinnedMeshRenderer)
        _skinnedMeshRenderer = GetNode().Get<SkinnedMeshRenderer>();
    _PoseAtEnd();
}

void KQBlendShapeDoor::_Apply(float value) {
    _currentValue = value;
    if (_skinnedMeshRenderer)
        _skinnedMeshRenderer->SetBlendShapeWeight(_blendShapeIndex, value);
}
