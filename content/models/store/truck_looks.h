#pragma once

#include "content/models/palette.h"
#include "content/models/store/trucks.h"

namespace models {

/// What tells one truck from another.
struct TruckLook {
    KQFoodTruckType type;
    std::string_view name;
    Shape (*dish)();
    Color paint;   ///< Above the belt.
    Color skirt;   ///< Below it.
    Color accent;  ///< The belt, and lettering on the paint.
    Color stripe;  ///< With white on the awning; also the trim inside.
};

const TruckLook& LookOf(KQFoodTruckType type);

inline constexpr Color kKitchenWall = Lerp(palette::kWhite, palette::kCream, 0.3f);

/// The kitchen's walls, hood, cupboards and sink.
Shape TruckLining(const TruckLook& look, int level);
/// What hangs on the inside of the rear end.
Shape TruckRearLining();
Shape TruckCeiling(const TruckLook& look, int level);
Shape TruckLamps(int level);
Shape TruckFloor(const TruckLook& look, int level);

/// Lays something that is seen from -z on a wall at `position` that faces +x or -x.
inline Shape FacingRight(const Shape& shape, Vec3 position) {
    return shape.TurnedY(-90).At(position);
}
inline Shape FacingLeft(const Shape& shape, Vec3 position) {
    return shape.TurnedY(90).At(position);
}

}  // namespace models
