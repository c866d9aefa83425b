#pragma once

#include "engine/mesh/model.h"
#include "engine/mesh/shapes.h"

/// What grows and stands in the streets. Each stands on the origin, with its front at -z; `seed`
/// makes one differ from the next.
namespace models {

Shape RoundTree(Color leaves, int seed);
Shape PalmTree(int seed);
/// For the distance: 28 and 24 triangles.
Shape FarTree(Color leaves, int seed);
Shape FarFir(Color needles);
Shape Bush(float radius, Color leaves, int seed);

/// A stone ring of soil for a tree to stand in, 1.7 m across.
Shape TreeBed(Color stone, int seed);
/// A box of shrubs and flowers, 0.8 m deep.
Shape Planter(float length, Color box, int seed);
Shape Bench(Color slats, Color frame);

/// Where a string of bulbs is tied to a lamp post.
inline constexpr float kLampPostHeight = 4.6f;
Shape LampPost(Color paint);
/// From x = -length / 2 to length / 2.
Shape Railing(float length, Color paint, float postSpacing);
Shape Bollard(Color paint);
Shape Hydrant();
Shape PostBox();
/// A board on two posts, its middle `height` above the ground. Apart, since one can look and
/// reach under the board, between the posts.
struct SignboardParts {
    Shape board;
    Shape posts[2];
};
SignboardParts Signboard(std::string_view text, Color paint, float height = 2.1f);
Shape Barrel();
Shape Crate(float size);
Shape LifeRing();

inline constexpr float kCarWheelRadius = 0.37f;
/// 3.9 m long, along z, and facing +z like every vehicle; its wheels are axles that roll
/// (`WithAxles`).
Model Car(Color paint);

}  // namespace models
