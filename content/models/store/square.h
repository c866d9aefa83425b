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
    /// Where the board with its name stands, if not at the north-west of the square, and how high.
    std::optional<truck_plan::Spot> sign;
    float signHeight = 2.1f;
};

/// Builds a branch: the square, its shops and the road. What lies north of the promenade is left to
/// the caller. The trees, lamps and benches round the square make way for what the plan keeps
/// clear.
class Square {
public:
    Square(const SquareLook& look, const branch_plan::Plan& plan);

    /// Level ground, which takes the light map.
    void AddGround(const Shape& shape) { _ground += shape; }
    /// Something near, which casts shadows.
    void Add(const Shape& shape) { _near += shape; }
    /// The same for what is in people's way.
    void AddObstacle(const Shape& shape, const branch_plan::Spot& spot);
    /// The same for a thing whose parts have room between them, such as a sign on two posts:
    /// each part is in the way by itself, and what lies between them can be seen and reached.
    void AddObstacle(std::initializer_list<const Shape*> parts, const branch_plan::Spot& spot);
    void AddDistant(const Shape& shape) { _distant += shape; }
    /// Something that goes its round; it casts shadows, but none is baked.
    void AddVehicle(Model model, const Round& round, float wheelRadius = 0);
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
    /// Whether something of these half extents, placed at `spot`, keeps out of what the plan keeps
    /// clear.
    bool _IsClear(const branch_plan::Spot& spot, Vec2 half) const;

    SquareLook _look;
    const branch_plan::Plan& _plan;
    std::vector<Rect> _keptClear;
    int _buildings = 0;
    Shape _ground;
    Shape _paving;
    Shape _near;
    Shape _distant;
    Shape _beneath;  ///< Under the ground, where it shows only through cracks.
    std::vector<Bounds> _obstacles;
    std::vector<LampPool> _lamps;
    std::vector<Vehicle> _traffic;
};

/// Along the road, driven on the right; `share` of the way round at the start.
Round StreetRound(float share);

/// Level ground between two corners, in x and z.
Shape Ground(Vec2 from, Vec2 to, float y, Color color);
/// The same in courses of tiles that differ a little in colour.
Shape Paving(Vec2 from, Vec2 to, Vec2 tile, Color color);

}  // namespace models
