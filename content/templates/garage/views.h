#pragma once

#include "engine/scene/node.h"

class KQPfGarageElementBranch;
class KQPfGarageElementFoodTruck;
class KQPfGarageElementStaff;

// The garage's 3D views, placed by garage_plan.h. Each brings its own cameras.
namespace garage_views {

/// A model of each truck kind at the truck's spot, and the crew's places before it.
KQPfGarageElementFoodTruck& AddTruckView(Node& parent);
/// The corner where the staff wait.
KQPfGarageElementStaff& AddStaffView(Node& parent);
/// A board for each city.
KQPfGarageElementBranch& AddBranchView(Node& parent);

}  // namespace garage_views
