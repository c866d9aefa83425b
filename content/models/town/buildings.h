#pragma once

#include "engine/mesh/shapes.h"

/// Buildings stand on the ground with the middle of their front at the origin, seen from -z.
namespace models {

enum class RoofStyle : int32_t { Flat, Gable, Mansard };

struct ShopLook {
    std::string_view name;
    Color wall;
    Color paint;  ///< Of the shop front, the awning and the shutters.
    Color roof;
    RoofStyle roofStyle = RoofStyle::Flat;
    int upperFloors = 1;
};

inline constexpr float kBuildingDepth = 8;

/// A shop with homes over it. Only one at a corner has windows in its sides.
Shape Shop(const ShopLook& look, float width, int seed, bool atCorner);
/// The same house in a quarter of the triangles, for further down the street.
Shape FarHouse(const ShopLook& look, float width, int seed);
/// An office tower for the skyline, centred on the origin.
Shape Tower(Vec3 size, Color wall, int seed);

}  // namespace models
