#pragma once

#include "engine/mesh/model.h"
#include "game/catalog/object_types.h"

/// Cartons and their shelf. Each stands on its origin and is seen from -z.
namespace models {

inline constexpr Vec3 kCartonSize{0.52f, 0.32f, 0.4f};
/// Stock lies on packing, high enough to be seen over the rim.
inline constexpr float kCartonFloor = 0.19f;

/// Each flap is modelled shut, and opens by these angles about its own hinge.
inline constexpr std::string_view kCartonFlaps[] = {"Front", "Back", "Left", "Right"};
inline constexpr Vec3 kCartonFlapOpenAngles{-205, 0, 0};

/// The ingredient that a type of box is for; None for any other box.
KQType IngredientInBox(KQType boxType);
/// With the label of that type of box. Pieces: the flaps.
const Model& Carton(KQType boxType);

/// A present. Piece: "Sign", whose +z faces the player. Point: "Countdown", on the sign.
const Model& GiftBox();
/// All that is drawn of the gift's sign, in the space of its piece.
inline constexpr Bounds kGiftSignBox{{-0.31f, -0.21f, -0.045f}, {0.31f, 0.21f, 0.045f}};

/// Points: "Slots0" and so on under "Slots", on its boards.
const Model& BoxShelf();

}  // namespace models
