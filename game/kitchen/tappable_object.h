#pragma once

#include "game/kitchen/interactable.h"

class KQInputHandler3DClick;

/// An interactable that answers a tap on its own collider. Its node needs a KQInputHandler3DClick.
class KQPfInteractableTappableObject : public KQPfInteractableObjectBase {
public:
    /// Switches the listening for taps too.
    void SetInteractable(bool interactable) override;

protected:
    void _MyAwake() override;
    virtual void _OnTapObject() {}

private:
    void _OnClickObject(Collider* col);

    Ref<KQInputHandler3DClick> _inputHandler3DClick;
};
