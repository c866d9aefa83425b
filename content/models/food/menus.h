#pragma once

#include "content/models/food/ingredients.h"

/// The 21 menus. Each stands on its origin, is seen from -z, and fits `kMenuRoom`.
namespace models {

inline constexpr Vec3 kMenuRoom{0.28f, 0.2f, 0.19f};

struct Layer {
    KQType ingredient;
    Pose pose;  ///< Of the unit's origin, in the food's space.
};

/// A main menu's units in recipe order; empty for any other menu. A hot dog may be filled in any
/// order, so it needs these as its position table. Tacos and burgers come out the same when they
/// are stacked by `layerHeight`, which also suits a wrong order.
std::vector<Layer> LayersOf(KQMenuType menu);

/// The lids of wrappers are modelled shut; these local angles open them: backwards, or for a
/// burger towards +x, where it then needs 0.18 m more.
inline constexpr Vec3 kWrapperOpenAngles{96, 0, 0};
/// A main menu's box. Piece: "Lid". Point: "Food". `GetBounds()` is that of the shut box.
const Model& Wrapper(KQMenuType menu);

/// The flap of a burger truck's side is modelled shut; this lets it down.
inline constexpr Vec3 kSideFlapOpenAngles{-80, 0, 0};
/// A side in its carton, modelled complete. Pieces: "Food"; then "Lid" on a burger truck's, and
/// "Topping" on the others. Point: "Drop", where the fried unit goes in.
const Model& SideDish(KQMenuType menu);
/// The colour of what is poured over a side.
Color ToppingColor(KQMenuType menu);

/// What tells a main menu from the other dishes of its truck at a glance; None for the plainest
/// of them, and for one that is told apart by its build alone.
KQType MarkOf(KQMenuType menu);
/// The colour that tells a main menu's box from the others on a shelf; white for any other menu.
Color BandOf(KQMenuType menu);

/// Any of the 21, finished, in one piece; a main menu is without its wrapper.
Shape MenuShape(KQMenuType menu);
const Model& FinishedMenu(KQMenuType menu);

}  // namespace models
