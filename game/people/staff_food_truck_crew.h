#pragma once

#include "game/people/staff_base.h"

class KQPfFoodTruckBase;

/// A member of a truck's crew.
class KQPfNPCStaffFoodTruckCrew : public KQPfNPCStaffBase {
public:
    KQPfFoodTruckBase* WorkingFoodTruck() const;
    bool IsStaffWorkingAsStockClerk() const;
};
