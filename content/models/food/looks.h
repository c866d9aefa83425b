#pragma once

#include "content/models/food/ingredients.h"
#include "content/models/palette.h"
#include "engine/mesh/shapes.h"

/// What the sources of this folder share.
namespace models {

/// The forms of one ingredient, each resting on the origin; those that it lacks are empty.
struct IngredientLook {
    KQType type;
    Shape whole;
    Shape sliced;
    Shape cooked;
    Shape served;
    Spreading spreading = Spreading::None;
    float layerHeight = 0.03f;
};

std::vector<IngredientLook> HotDogLooks();
std::vector<IngredientLook> TacoLooks();
std::vector<IngredientLook> BurgerLooks();

/// A side in its carton, in one piece.
Shape SideShape(KQMenuType menu);
/// The +z half of a hot-dog bun, hinged on the x axis.
Shape BunHalf();
/// With a pointed nozzle, about 0.14 tall.
Shape Bottle(Color sauce);
/// With no lid; `kJarHeight` tall.
Shape Jar(Color sauce);
Shape JarLid();
inline constexpr float kJarRadius = 0.044f;
inline constexpr float kJarHeight = 0.085f;

/// Lifted or lowered until it rests on y = 0.
Shape Resting(const Shape& shape);
/// `top` where it faces up or down, and `side` where it is upright.
Shape Browned(const Shape& shape, Color side, Color top);
/// Lit more as if it faced up, so that upright yellow food does not turn muddy.
Shape Translucent(Shape shape);

/// A centred bar along x with round ends, flat above and below; 48 triangles.
Shape Loaf(float length, float radius, Color color);
/// A round slice that lies on the origin.
Shape Coin(float radius, float height, Color skin, Color flesh, int sides);
/// A flat strip, seen from above, with its length along x.
Shape Fleck(float length, float width, Color color);
/// Slanted stripes, `height` above and below the origin, so that they show whichever side is up.
Shape GrillMarks(int count, float spacing, float length, float height);
/// Copies strewn along x, each turned its own way.
Shape Strewn(const Shape& bit, int count, Vec3 reach, int seed);
/// A line of sauce that swings from side to side along x, lying on the origin.
Shape Zigzag(float length, float swing, int turns, Color color);

}  // namespace models
