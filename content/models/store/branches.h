#pragma once

#include "content/models/store/branch_plan.h"
#include "content/models/town/traffic.h"
#include "engine/mesh/model.h"
#include "engine/render/lighting.h"
#include "game/catalog/business_types.h"

namespace models {

/// All that never changes in a branch; `branch_plan` has its points.
struct Branch {
    /// Add it with `AddScenery`. Pieces: "Ground", which takes the light map (`SetLightMapIndex`),
    /// and "Distance", which casts no shadows.
    Model model;
    /// What stands on the walkable ground: colliders for all, and holes in the navigation mesh.
    std::vector<Bounds> obstacles;
    /// Contact shade and the lamps' pools of light; baked when it is first drawn.
    TexturePtr groundLight;
    /// Cars on the road, and boats in a harbour: add them with `AddTraffic`.
    std::vector<Vehicle> traffic;
};

/// Aims and tints a new sun and sky for the branches; it leaves alone what the clock fades.
void SetUpBranchDaylight(Sun& sun, Environment& environment);

/// A park square, a harbour front or a downtown block; an unknown city is the park.
const Branch& BranchOf(DescriptorElement::KQCityType city);
/// The same, built afresh each time: for measuring.
Branch BuildBranch(DescriptorElement::KQCityType city);

}  // namespace models
