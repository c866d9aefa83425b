#pragma once

#include "game/kitchen/facility.h"

/// Where finished orders wait to be picked up.
class KQPfMenuServeTable : public KQPfStaffOccupyFacilityBase {
public:
    /// The orders on it that will be eaten at a table.
    int OrderCountForHere() const;
};
