#pragma once

#include <span>

#include "content/models/store/branches.h"
#include "content/models/town/buildings.h"
#include "engine/mesh/light_baker.h"

namespace models {

/// What gives the square that all branches share its character.
struct SquareLook {
    std::string_view name;
    Color paving;
    Color border;    ///< Of the lanes around the square.
    Color inlay;     ///< Of the pattern in its middle.
    Color ironwork;  ///< Lamp posts, bollards and the frames of benches.
    Color planter;
    Vec2 stone;  ///< The size of one paving stone.
    std::vector<Color> bunting;
    Shape (*tree)(int seed);
    /// Used in turn, for as many buildings as there are.
    std::span<const ShopLook> shops;
};

/// Builds a branch: the square, its shops and the road. What lies north of the promenade is left to
/// the caller.
class Square {
public:
    explicit Square(const SquareLook& look);

    /// Level ground, which takes the light map.
    void AddGround(const Shape& shape) { _ground += shape; }
    /// Something near, which casts shadows.
    void Add(const Shape& shape) { _near += shape; }
    /// The same for what is in people's way.
    void AddObstacle(const Shape& shape, const branch_plan::Spot& spot);
    void AddDistant(const Shape& shape) { _distant += shape; }
    void AddLampLight(Vec3 centre, float radius, float strength);
    /// `count` shops, side by side, their fronts centred on `middle` and turned by its yaw.
    void AddShops(const branch_plan::Spot& middle, int count, float width);
    /// The same for plainer houses that cast no shadows.
    void AddFarHouses(const branch_plan::Spot& middle, int count, float width);

    Branch Finish() const;

private:
    void _Pave();
    void _PaintMarkings();
    void _BuildStreet();
    void _Plant();
    void _Furnish();
    void _Light();
    const ShopLook& _NextShop();

    SquareLook _look;
    int _buildings = 0;
    Shape _ground;
    Shape _paving;
    Shape _near;
    Shape _distant;
    std::vector<Bounds> _obstacles;
    std::vector<LampPool> _lamps;
};

/// Level ground between two corners, in x and z.
Shape Ground(Vec2 from, Vec2 to, float y, Color color);
/// The same in courses of tiles that differ a little in colour.
Shape Paving(Vec2 from, Vec2 to, Vec2 tile, Color color);

}  // namespace models
