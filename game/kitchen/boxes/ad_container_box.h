#pragma once

#include "game/kitchen/interactable.h"

/// The box of stock that a rewarded video gives.
class KQPfADContainerBox : public KQPfInteractableObjectBase {
public:
    void ShowBox(KQType adProductType, int count);
    void SetRemainedTime(int seconds);
};
