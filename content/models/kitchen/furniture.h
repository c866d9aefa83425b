#pragma once

#include "content/models/food/menus.h"
#include "content/models/palette.h"
#include "content/models/store/truck_plan.h"
#include "content/models/town/trimmings.h"

/// What stations, racks and storages have in common. All is seen from -z.
namespace models {

/// Metres from the eye within which a truck's furniture is drawn: from anywhere in the square, as
/// it shows through the windows.
inline constexpr float kFurnitureDrawDistance = 30;
/// Beyond this its knobs, bars, seams and small lettering are under a pixel or two, and are left
/// out.
inline constexpr float kFurnitureDetailDistance = 11;

/// Furniture with no shadow: its body holds its fine details, drawn only within
/// `kFurnitureDetailDistance`, and the piece "Coarse" all its larger faces, drawn at any distance.
Model FurnitureModel(const Shape& shape);

struct KitchenLook {
    KQFoodTruckKind kind;
    KQMenuKind mains;
    KQMenuKind sides;
    std::string_view dishes;
    Color paint;
    Color accent;
};

/// An unknown kind has the hot-dog truck's.
const KitchenLook& KitchenLookOf(KQFoodTruckKind kind);

/// A cupboard with a steel worktop, which fills a footprint up to the worktop's height.
Shape Cupboard(const truck_plan::Footprint& footprint, Color paint);
/// A centred board with a border and one line of lettering.
Shape Sign(std::string_view text, Vec2 size, const KitchenLook& look);
/// A centred dial that points up.
Shape Knob(Color paint);

}  // namespace models
