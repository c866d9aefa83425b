#pragma once

#include "game/kitchen/facility.h"

/// Takes empty boxes and used trays.
class KQPfTrashCanBase : public KQPfStaffOccupyFacilityBase {
public:
    /// Told what was thrown into which can.
    Callback<void(KQPfTrashCanBase*, KQPfInteractableObjectBase*)> OnHandleThrowAway;
};
