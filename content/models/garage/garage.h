#pragma once

#include "content/models/garage/garage_plan.h"
#include "engine/mesh/model.h"
#include "engine/render/texture.h"
#include "game/catalog/business_types.h"

namespace models {

/// The hall with its fittings, without the truck and the boards; add it with `AddScenery`. Its
/// piece "Floor" takes `GarageFloorLight` with a scale of 1 and no offset.
const Model& Garage();
const TexturePtr& GarageFloorLight();

/// The room that a board's name may take, in metres.
inline constexpr Vec2 kBoardNameSize{2.0f, 0.34f};
/// A table with a model of the branch on it. Piece: "Highlight". Points: "Name" (for text that is
/// read from -z), "Trucks" with one child for each site, and "Bussers" with six.
const Model& BranchBoard(DescriptorElement::KQCityType city);
/// The figure that stands for a busser on a board; trucks are `ToyTruck`.
const Model& ToyBusser();

}  // namespace models
