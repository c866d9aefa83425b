#pragma once

#include "engine/mesh/model.h"
#include "game/catalog/menu_types.h"

/// What stands in a truck's two windows, in a facility's space, and their plainer relatives.
namespace models {

/// The till's screen, in metres.
inline constexpr Vec2 kTillScreenSize{0.47f, 0.329f};

/// Points: "Screen" (the middle of the glass), "CardSlot", "Drawer", "Change", "Tray", "TipJar".
const Model& Counter(KQFoodTruckKind kind);
/// Piece: "Money", a heap from its own y = -0.17 up to 0. Point: "Mouth".
const Model& TipJar();
/// Points: "Trays0" and so on under "Trays", those at the window first.
const Model& ServeTable(KQFoodTruckKind kind);

/// It stands on its origin, and is used from -z.
const Model& Kiosk();
/// A board on a foot. Point: "Face", the middle of its `kMenuTagSize`.
const Model& MenuTag();
inline constexpr Vec2 kMenuTagSize{0.24f, 0.3f};

}  // namespace models
