#pragma once

#include "content/models/food/ingredients.h"

/// Bottles, jars, cups and the pizza. Each stands on its origin unless it says otherwise.
namespace models {

/// 0.15 m tall, nozzle up. Piece: "Cap", hinged for `kCapOpenAngles`. Point: "Nozzle".
const Model& SqueezeBottle(Color sauce);
/// A jar of salsa or guacamole that pours when tipped about +z. Pieces: "Lid", hinged for
/// `kCapOpenAngles`, and "Stream", which runs 0.15 m along its own +z.
const Model& SauceJar(KQType sauce);
inline constexpr Vec3 kCapOpenAngles{0, 0, -120};

/// Pieces, all hidden: "Lid", and the surfaces "Cola" and "LemonLime", which are modelled at the
/// bottom and meet the rim when raised by 0.09 and widened by 1.48. Points: "Top", "Pouring".
const Model& DrinkCup();

inline constexpr int kPizzaSliceCount = 6;
/// Pieces: "Slices0" to "Slices5" under "Slices"; the first three are its -x half.
const Model& Pizza();
/// Blend shape 0 of "Blend" is a ball at 100, and rolled flat at 0.
const Model& PizzaDough();
/// Point: "Food".
const Model& PizzaBoard();
/// A wheel that touches its origin and rolls along z.
const Model& PizzaKnife();

}  // namespace models
