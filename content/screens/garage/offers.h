#pragma once

#include "content/screens/garage/garage_app.h"

class KQPfUIBranchNotPurchased;
class KQPfUIFoodTruckNotPurchased;

namespace garage_app {

/// Panels that describe a branch or a truck that is not owned yet; about 640 by 900 units.
KQPfUIBranchNotPurchased& AddBranchOffer(kit::Parent parent, const Placement& placement);
KQPfUIFoodTruckNotPurchased& AddFoodTruckOffer(kit::Parent parent, const Placement& placement);

}  // namespace garage_app
