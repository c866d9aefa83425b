#pragma once

#include "content/models/food/ingredients.h"

/// What holds finished menus and stock. Furniture is in the facility space of `truck_plan.h`.
namespace models {

/// A grid of finished menus. Its point is the middle of the front row: the columns are centred on
/// that, the rows run along +z, and what is too many piles up by `spacing.y`.
struct ShelfPlan {
    std::string point;
    int columns = 1;
    int rows = 1;
    Vec3 spacing{0};

    /// Of the place with this index, and around all places; both in the point's space.
    Vec3 PlaceOf(int index) const;
    Bounds GetBounds() const;
};

struct RackModel {
    Model model;
    std::vector<ShelfPlan> shelves;  ///< In the order of filling.
};

/// The rack for one kind of main or side menu.
const RackModel& Rack(KQMenuKind kind);

struct StorageBin {
    KQType ingredient;
    /// The crate. Points: "PickUp"; and on its tag, read from -z, "Icon", "Name" and "Count".
    const Model& model;
    Pose pose;  ///< In the storage's space.
    /// Where its `StockUnit`s lie, in the crate's space and the order of filling. They are scaled.
    std::vector<Pose> slots;
};
/// The room that there is at those three points.
inline constexpr float kBinIconSize = 0.1f;
inline constexpr Vec2 kBinNameSize{0.31f, 0.05f};
inline constexpr Vec2 kBinCountSize{0.31f, 0.055f};
/// What is aimed at, in the crate's space.
inline constexpr Bounds kBinBounds{{-0.24f, -0.06f, -0.28f}, {0.24f, 0.1f, 0.18f}};

struct IngredientStorageModel {
    Model model;
    std::vector<StorageBin> bins;
};

const IngredientStorageModel& IngredientStorage(KQFoodTruckKind kind);

/// Its origin is the middle of its near edge, about which it swings; it reaches 0.38 m along +z.
/// Points: the 8 "Places", which are scaled down so that any unit fits.
const Model& CarryTray();

}  // namespace models
