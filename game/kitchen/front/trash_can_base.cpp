/*
 * Reports a thrown box once it touches the can, and swings the outdoor can's lid.
 * SetAcceptableObject arms one box, and trigger and collision contacts both end in OnTriggerEnter,
 * which ignores other boxes. The lid runs apart from that: opening it with a positive time lets
 * OnUpdate close it later.
 */
#include "game/kitchen/front/trash_can_base.h"

#include "game/kitchen/boxes/container_box.h"
#include "game/store/doors/doors.h"

void KQPfTrashCanBase::Cleanup() {
    KQPfStaffOccupyFacilityBase::Cleanup();
    _acceptableObject = nullptr;
}

void KQPfTrashCanBase::OnTriggerEnter(Collider& other) {
    auto* box = other.GetNode().Get<KQPfContainerBox>();
    if (!box || box != _acceptableObject.Get())
        return;
    // Disarmed before the callback, so that a second contact is not reported and a box armed by
    // the handler is kept.
    _acceptableObject = nullptr;
    OnHandleThrowAway(this, box);
}

void KQPfTrashCan::_MyAwake() {
    KQPfTrashCanBase::_MyAwake();
    if (Wired(_lid))
        _lid->CloseDoor(false);
}

void KQPfTrashCan::Cleanup() {
    KQPfTrashCanBase::Cleanup();
    _autoCloseDuration = _elapsed = 0;
}

void KQPfTrashCan::OpenTrashCan(bool withEffect, float autoClose) {
    if (std::exchange(_isOpened, true))
        return;
    _lid->OpenDoor(withEffect);
    _autoCloseDuration = autoClose;
    _elapsed = 0;
}

void KQPfTrashCan::CloseTrashCan(bool withEffect) {
    if (!std::exchange(_isOpened, false))
        return;
    _lid->CloseDoor(withEffect);
    _autoCloseDuration = _elapsed = 0;
}

void KQPfTrashCan::OnUpdate() {
    if (_autoCloseDuration <= 0)
        return;
    _elapsed += Time::Delta();
    if (_elapsed >= _autoCloseDuration)
        CloseTrashCan(true);
}
