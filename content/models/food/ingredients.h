#pragma once

#include "engine/mesh/model.h"
#include "game/catalog/menu_types.h"

/// One unit of each ingredient. It rests on its origin, and a long one lies along x.
namespace models {

/// Metres from the eye within which loose food, stock and finished menus are drawn. The pantry's
/// stock is seen through the windows from anywhere in the square, so it is drawn as far as that;
/// the menus on the racks and the bins' labels from one truck to the next; the food on the
/// stations from across the front of a truck, where it is a few pixels wide as it grows in.
inline constexpr float kFoodDrawDistance = 15;
inline constexpr float kStockDrawDistance = 30;
inline constexpr float kMenuDrawDistance = 24;

inline constexpr KQFoodTruckKind kTruckKinds[] = {KQFoodTruckKind::FoodTruck_HotDog,
                                                  KQFoodTruckKind::FoodTruck_Taco,
                                                  KQFoodTruckKind::FoodTruck_Burger};

/// What changes when a unit goes into a menu, and the pieces that it has for that.
enum class Spreading : int32_t {
    None,
    Hinges,      ///< "BunBottom" and "BunTop" open.
    Melting,     ///< "Spread" takes the place of "Normal".
    Squeezing,   ///< "Sauce", from "SauceBegin" to "SauceEnd", takes the place of "Bottle".
    Ladling,     ///< "Sauce" grows from a scale of (0, 1, 0); it is under the sliced part.
    BlendShape,  ///< Shape 0 of "Blend" goes from 100, as stored, to 0.
};

/// The hot-dog bun's halves are modelled shut; these open them.
inline constexpr Vec3 kBunBottomOpenAngles{-40, 0, 0};
inline constexpr Vec3 kBunTopOpenAngles{40, 0, 0};
/// Turns a part over on the grill.
inline constexpr Vec3 kFlipAngles{180, 0, 0};

struct IngredientModel {
    /// The point "Raw" holds the part "RawWhole" and, where `isSliced`, the hidden "RawSliced":
    /// all its slices as one part. Where `isCooked`, the hidden "Cooked" holds "CookedWhole".
    /// Every part rests unturned at its parent's origin, and turns over about that.
    Model model;
    bool isSliced = false;
    bool isCooked = false;
    Spreading spreading = Spreading::None;
    /// How far it raises what is laid on it in a menu: its mesh height.
    float layerHeight = 0;
    Bounds bounds;  ///< Around the whole raw unit.
};

/// The 26 that the trucks use; any other type is a content fault, and gives a hot-dog bun.
const IngredientModel& Ingredient(KQType type);
const std::vector<KQType>& AllIngredients();
/// A truck's own, in the order of its storage bins.
std::vector<KQType> IngredientsOf(KQFoodTruckKind kind);

/// A unit as it is delivered, in one piece: what a storage bin or a box shows.
const Model& StockUnit(KQType type);

/// The forms that a unit takes on its way into a menu.
enum class FoodForm : int32_t { Whole, Prepared, Cooked, Served };
/// A form that it does not have is the one before. A ladled sauce is prepared as nothing.
const Shape& IngredientShape(KQType type, FoodForm form);

/// Places for `count` units of a form within `area` (x, z) about the origin, in the order of
/// filling: from the back, layer on layer.
std::vector<Pose> PackedSlots(KQType type, FoodForm form, Vec2 area, int count);

/// The colour of ketchup, salsa or guacamole.
Color SauceColor(KQType type);

}  // namespace models
