/*
 * Turns a click on the object's own collider into _OnTapObject, which subclasses override, and
 * keeps the click handler enabled only while the object is interactable.
 */
#include "game/kitchen/tappable_object.h"

#include "game/player/input_handler_3d_click.h"

void KQPfInteractableTappableObject::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    _inputHandler3DClick = GetNode().Get<KQInputHandler3DClick>();
    if (Wired(_inputHandler3DClick))
        _inputHandler3DClick->OnClickObject = {this,
                                               &KQPfInteractableTappableObject::_OnClickObject};
}

void KQPfInteractableTappableObject::SetInteractable(bool interactable) {
    KQPfInteractableObjectBase::SetInteractable(interactable);
    // Null until _MyAwake has found it, so an earlier call switches only the base.
    if (_inputHandler3DClick)
        _inputHandler3DClick->SetEnabled(interactable);
}

void KQPfInteractableTappableObject::_OnClickObject(Collider* col) {
    if (col && col == _colliderInteractable)
        _OnTapObject();
}
