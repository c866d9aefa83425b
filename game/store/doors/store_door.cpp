/*
 * A detector that meets a door of a matching type puts its own node into that door's set, and the
 * door swings all of its leaves open. Once the set is empty again the door closes, either within
 * the exit call or after a countdown in its update. Each leaf moves by itself, from the angle it
 * has to the one it was sent to.
 */
#include "game/store/doors/store_door.h"

#include "game/core/audio_manager.h"
#include "game/core/managers.h"
#include "game/core/objects/scene_object.h"
#include "game/core/tag_name.h"
#include "game/core/util/component_finder.h"

namespace {

KQStoreDoor* DoorOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    return node.Tag() == TagName::TagDoor ? UtilComponentFinder::FindComponent<KQStoreDoor>(&node)
                                          : nullptr;
}

}  // namespace

// Runs once, from creation or from the first swing, whichever comes first. A door closes its
// leaves in its own `OnCreate`, when a leaf may not have had its own yet, and `_SetAngle` needs
// `_doorRoot`.
void KQStoreDoorRotator::_VerifyAwake() {
    if (std::exchange(_awakeVerified, true))
        return;
    if (!_doorRoot)
        _doorRoot = GetNode();
    _SetAngle(_angleClosed);
}

void KQStoreDoorRotator::OpenDoor(bool withAnimation, Action onComplete) {
    _SwingTo(_angleOpened, withAnimation, std::move(onComplete));
}

void KQStoreDoorRotator::CloseDoor(bool withAnimation, Action onComplete) {
    _SwingTo(_angleClosed, withAnimation, std::move(onComplete));
}

void KQStoreDoorRotator::Cleanup() {
    // Cleared first, because the swing below would otherwise run it.
    _onComplete = nullptr;
    CloseDoor(false);
}

void KQStoreDoorRotator::_SwingTo(Vec3 angle, bool withAnimation, Action onComplete) {
    _VerifyAwake();
    _onComplete.Take()();
    _onComplete = std::move(onComplete);
    _angleBegin = _currentAngle;
    _angleEnd = angle;
    _elapsed = 0;
    // Timed from the present angle: 120 degrees at 360 a second take 1/3 s, and turning back after
    // 60 takes 1/6 s.
    _duration = _rotateSpeed > 0 ? Angle(Euler(_angleBegin), Euler(_angleEnd)) / _rotateSpeed : 0;
    _flagRotate = true;
    if (!withAnimation)
        _Complete();
}

void KQStoreDoorRotator::OnUpdate() {
    if (!_flagRotate)
        return;
    _elapsed += Time::Delta();
    if (_elapsed < _duration)
        _SetAngle(Lerp(_angleBegin, _angleEnd, _elapsed / _duration));
    else
        _Complete();
}

void KQStoreDoorRotator::_SetAngle(Vec3 angle) {
    _currentAngle = angle;
    _doorRoot->SetLocalEulerAngles(angle);
}

void KQStoreDoorRotator::_Complete() {
    // The leaf is at rest before the callback runs, so a callback may start the next swing without
    // having it undone here.
    _flagRotate = false;
    _SetAngle(_angleEnd);
    _onComplete.Take()();
}

void KQStoreDoor::OnCreate() {
    if (!Wired(_doorRotator))
        return;
    for (KQStoreDoorRotator* leaf : _doorRotator)
        leaf->CloseDoor(false);
}

void KQStoreDoor::EnterObject(Node* node, bool playSfx) {
    if (!node)
        return;
    _objectsInDoor.Add(node);
    _SetOpened(true, playSfx);
    _remainedTimeToClose = _autoCloseDuration;
}

void KQStoreDoor::ExitObject(Node* node, bool playSfx) {
    if (!_objectsInDoor.Remove(node))
        return;
    // With a delay, the closing is left to `OnUpdate`, which counts only while nobody is inside.
    // With 3 seconds, if one leaves at 0 s and the last at 2 s, the door closes at 5 s, without a
    // sound.
    if (_autoCloseDuration <= 0 && _objectsInDoor.IsEmpty())
        _SetOpened(false, playSfx);
    _remainedTimeToClose = _autoCloseDuration;
}

void KQStoreDoor::OnUpdate() {
    if (_autoCloseDuration <= 0 || !_isOpened || !_objectsInDoor.IsEmpty())
        return;
    _remainedTimeToClose -= Time::Delta();
    if (_remainedTimeToClose <= 0)
        _SetOpened(false, false);
}

void KQStoreDoor::_SetOpened(bool opened, bool playSfx) {
    if (_isOpened == opened || _doorRotator.empty())
        return;
    _isOpened = opened;
    if (playSfx)
        Hub().Audio->PlaySfxDoorOpen();
    for (KQStoreDoorRotator* leaf : _doorRotator) {
        if (opened)
            leaf->OpenDoor(true);
        else
            leaf->CloseDoor(true);
    }
}

void KQPfDoorDetectorCollider::EnableCollider(bool enable) { SetActive(_collider, enable); }

void KQPfDoorDetectorCollider::OnTriggerEnter(Collider& other) {
    KQStoreDoor* door = DoorOf(other);
    // The types are bit masks: a detector for `Store` (2) does not open a `StaffOnly` door (1), as
    // 2 & 1 is 0, while `Everything` (-1) matches both.
    if (door && (int32_t(door->DoorType()) & int32_t(_detectionDoorType)) != 0)
        door->EnterObject(&GetNode(), _playSfxOnDoorOpen);
}

// Needs no type check: a door that this node never entered ignores the exit.
void KQPfDoorDetectorCollider::OnTriggerExit(Collider& other) {
    if (KQStoreDoor* door = DoorOf(other))
        door->ExitObject(&GetNode(), _playSfxOnDoorClose);
}
