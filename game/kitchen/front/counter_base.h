#pragma once

#include "game/kitchen/facility.h"

class KQPfFurnitureInstallableArea;
class KQPfNPCCustomer;
class KQTaskMyGameMain;

/// Where customers order and pay: a truck's counter, or a kiosk.
class KQPfCounterBase : public KQPfStaffOccupyFacilityBase {
public:
    void SetParentTask(KQTaskMyGameMain* task);
    const std::vector<Ref<KQPfFurnitureInstallableArea>>& InstallableAreaForBeverageMachine() const;
    KQPfNPCCustomer* PendingCustomer() const;
};
