/*
 * Makes a compartment's collider, where it has one, a trigger on waking.
 */
#include "game/kitchen/storage/compartmented.h"

#include "engine/physics/collider.h"

void FurnitureCompartment::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    if (_colliderInteractable)
        _colliderInteractable->SetTrigger(true);
}
