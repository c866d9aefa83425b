#pragma once

#include "content/models/store/truck_plan.h"
#include "engine/mesh/model.h"
#include "game/catalog/object_types.h"

namespace models {

inline constexpr float kTableHeight = 0.75f;
inline constexpr KQType kTableTypes[] = {
    KQType::Table_TableAnd2Chair_1, KQType::Table_TableAnd4Chair_1, KQType::Table_TableAnd4Chair_2};

/// One chair, in its table's space.
struct Seat {
    truck_plan::Spot sitting;   ///< On the floor under the chair, facing the table.
    truck_plan::Spot tray;      ///< On the table.
    truck_plan::Spot entering;  ///< Beside the chair, outside the footprint.
    truck_plan::Spot cleaning;
};

/// A table with its chairs, which face each other along z.
struct DiningSet {
    Model model;
    Vec2 footprint;  ///< Width and depth, about the origin.
    std::vector<Seat> seats;
};

/// One of `kTableTypes`.
const DiningSet& DiningTable(KQType type);
/// A frame on the ground about the origin, which marks the room that a piece needs.
Shape FootprintMark(Vec2 size);

/// A picture or a shelf hangs with its back at z = 0, centred; a plant stands on its origin. All
/// are seen from -z.
const Model& Decoration(KQType type);

}  // namespace models
