/*
 * Builds the town's houses: shops seen from close by, plainer houses for further off, and towers.
 * Shop and FarHouse stand on y = 0 with the front at z = 0 facing -z and the depth running back
 * along +z; both start from the same shell and roof and add windows and a ground floor. Tower is
 * centred on its origin instead and shares only the window panes. The seed decides the variation,
 * such as lit windows, flower boxes and the door's side, so the same arguments give the same
 * building.
 */
#include "content/models/town/buildings.h"

#include "content/models/palette.h"
#include "content/models/town/street_furniture.h"
#include "content/models/town/trimmings.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

constexpr float kShopHeight = 3.9f;
constexpr float kFloorHeight = 2.7f;

// The ground floor is taller than the others: with two upper floors the walls are 3.9 + 2 * 2.7 =
// 9.3 high. Shell sets the roof on this height.
float WallHeight(const ShopLook& look) {
    return kShopHeight + kFloorHeight * float(look.upperFloors);
}

/// Somebody is at home behind about two windows in three.
Shape WindowPane(float width, float height, float lift, int seed) {
    const Shape pane = Panel(width, height, kGlass, lift).Graded(kDarkGlass, kGlass);
    // Depends on the seed alone, so neighbouring windows need different seeds or they light up
    // together.
    return Scatter(seed, 9) > -0.35f ? pane.Backlit() : pane;
}

Shape PlainWindow(int seed) {
    return Panel(1.16f, 1.56f, kWhite, 0.03f) + WindowPane(0.92f, 1.32f, 0.06f, seed);
}

Shape Window(const ShopLook& look, int seed) {
    Shape window = PlainWindow(seed) + Panel(0.07f, 1.32f, kWhite, 0.08f) +
                   Panel(0.92f, 0.07f, kWhite, 0.08f).At(0, 0.2f, 0);
    // Gabled houses get shutters in the shop's paint, just outside the white frame; the others get
    // a pale lintel.
    if (look.roofStyle == RoofStyle::Gable)
        window += Panel(0.3f, 1.5f, look.paint, 0.03f).At(0.74f, 0, 0).PairX();
    else
        window += Panel(1.36f, 0.2f, Lerp(look.wall, kWhite, 0.6f), 0.05f).At(0, 0.9f, 0);
    // Either a plain sill, which ends the window here, or a flower box.
    if (Scatter(seed, 2) < 0.4f)
        return window +
               Box({1.34f, 0.12f, 0.24f}, kWhite).Without(axis::kForward).At(0, -0.82f, -0.1f);
    window += Box({1.2f, 0.26f, 0.3f}, kTerracotta).Without(axis::kForward).At(0, -0.86f, -0.16f);
    // The faces are coloured before the lump is flattened and widened, so the positions that pick
    // pink or green are those of the round lump.
    return window +
           Lump(0.3f, kLeaf)
               .PaintedFaces([&](Vec3 middle) {
                   return Scatter(int(middle.x * 90 + middle.y * 400), seed) > 0.3f ? kPink : kLeaf;
               })
               .Scaled(2.1f, 0.7f, 0.7f)
               .At(0, -0.68f, -0.2f);
}

/// One for each bay of each upper floor.
Shape UpperWindows(const ShopLook& look, float width, int seed,
                   const std::function<Shape(int)>& window) {
    // A front narrower than 2 still gets one bay, which also keeps the divisions below from
    // dividing by zero.
    const int bays = std::max(1, FloorToInt(width / 2.0f));
    Shape windows;
    // Counts along each floor and then up. A width of 7 gives three bays at x = -2.23, 0 and 2.23,
    // with the first floor's windows centred at a height of 5.25. Without upper floors the result
    // is empty.
    for (int i = 0; i < bays * look.upperFloors; ++i) {
        const int floor = i / bays;
        windows += window(seed * 31 + i)
                       .At((width - 0.3f) * ((float(i % bays) + 0.5f) / float(bays) - 0.5f),
                           kShopHeight + kFloorHeight * (float(floor) + 0.5f), 0);
    }
    return windows;
}

/// Standing on the top of the walls.
Shape Roof(const ShopLook& look, float width, int seed) {
    const float half = width / 2;
    const Shape cornice =
        Block({width + 0.04f, 0.3f, kBuildingDepth + 0.5f}, kWhite).At(0, 0, kBuildingDepth / 2);
    // Starts above the cornice's foot and loses its underside, which the roof hides. Odd seeds put
    // it on the right, even ones on the left.
    const Shape chimney = Block({0.7f, 2.9f, 0.7f}, kBrick)
                              .Without(-axis::kUp)
                              .At(half * 0.55f * (seed % 2 ? 1 : -1), 0.3f, 2.6f);
    if (look.roofStyle == RoofStyle::Gable) {
        const float peak = width * 0.42f;
        // A bent band 0.4 or so thick that forms both slopes; the space under it is open and is
        // closed by the wall-coloured triangles below.
        const Outline slopes{{-half - 0.02f, -0.1f}, {0, peak},         {half + 0.02f, -0.1f},
                             {half + 0.02f, 0.3f},   {0, peak + 0.42f}, {-half - 0.02f, 0.3f}};
        Shape roof = Extrude(slopes, kBuildingDepth + 0.9f, look.roof).At(0, 0, kBuildingDepth / 2);
        // Moved forward by half the depth, mirrored, and moved back, which puts one triangle at
        // the front and one at the rear. Mirroring needs the house's middle at z = 0.
        roof += Decal({{-half, 0}, {half, 0}, {0, peak + 0.1f}}, look.wall)
                    .At(0, 0, -kBuildingDepth / 2)
                    .PairZ()
                    .At(0, 0, kBuildingDepth / 2);
        roof += (Decal(Circle(0.5f, 8), kWhite) +
                 Decal(Circle(0.36f, 8), kGlass).Backlit().At(0, 0, -0.03f))
                    .At(0, peak * 0.38f, -0.03f);
        return roof + chimney;
    }
    if (look.roofStyle == RoofStyle::Mansard) {
        Shape roof = Block({width, 2.1f, kBuildingDepth}, look.roof)
                         .Tapered(0.74f)
                         .Without(-axis::kUp)
                         .At(0, 0.3f, kBuildingDepth / 2);
        // The pane is lifted by 0.53 because the dormer is 1 deep and its front lies 0.5 from its
        // middle.
        const Shape dormer =
            Extrude({{-0.5f, 0}, {0.5f, 0}, {0.5f, 1.0f}, {0, 1.4f}, {-0.5f, 1.0f}}, 1, kWhite)
                .Without(axis::kForward) +
            WindowPane(0.62f, 0.72f, 0.53f, seed).At(0, 0.6f, 0);
        return roof + cornice + chimney + dormer.At(width / 5, 0.4f, 0.6f).PairX();
    }
    // A stepped gable: 0.5 high at the sides and 1.0 over the middle half, where the coping lies
    // on top.
    const Outline parapet{{-half, 0},       {half, 0},         {half, 0.5f},      {half / 2, 0.5f},
                          {half / 2, 1.0f}, {-half / 2, 1.0f}, {-half / 2, 0.5f}, {-half, 0.5f}};
    return cornice + Extrude(parapet, 0.3f, look.wall).At(0, 0.3f, 0.15f) +
           Block({half + 0.3f, 0.16f, 0.5f}, look.roof).At(0, 1.3f, 0.15f);
}

Shape Shell(const ShopLook& look, float width, int seed) {
    const float height = WallHeight(look);
    // Top and bottom are left out, since the roof and the ground cover them.
    return Block({width, height, kBuildingDepth}, look.wall)
               .Graded(look.wall.Shaded(0.9f), look.wall)
               .Without(-axis::kUp)
               .Without(axis::kUp)
               .At(0, 0, kBuildingDepth / 2) +
           Roof(look, width, seed).At(0, height, 0);
}

/// Two shelves of goods behind the glass.
Shape ShopWindow(float width, int seed) {
    constexpr Color kGoods[] = {kCoral, kYellow, kMint, kPink, kWhite, kOrange, kLilac};
    Shape window = Panel(width + 0.2f, 1.9f, kWhite, 0.02f) +
                   Panel(width, 1.7f, kGlass, 0.04f).Graded(kDarkGlass, kGlass).Backlit();
    window += Panel(width, 0.05f, kLightWood, 0.06f).At(0, -0.2f, 0);
    // Goods per shelf, about one for each 0.55. Under that width there are none and the loop does
    // not run.
    const int count = FloorToInt(width / 0.55f);
    for (int i = 0; i < 2 * count; ++i) {
        const float height = 0.34f + 0.1f * Scatter(i, seed);
        // The seed's parity picks one form for the whole window. Stepping the colours by 3 through
        // a list of 7 gives seven goods in a row different colours.
        const Shape item = Decal(seed % 2 ? Rectangle(0.3f, height) : Circle(height / 2, 6),
                                 kGoods[size_t(i * 3 + seed) % std::size(kGoods)]);
        // The first half of the count stands on the window's bottom and the second on the shelf;
        // adding half the height puts each item's foot there whatever its size.
        window += item.Glowing(0.6f).At(width * ((float(i % count) + 0.5f) / float(count) - 0.5f),
                                        (i < count ? -0.85f : -0.18f) + height / 2, -0.06f);
    }
    return window;
}

Shape ShopDoor(Color paint) {
    return Panel(1.26f, 2.42f, kWhite, 0.02f).At(0, 1.21f, 0) +
           Panel(1.06f, 2.3f, paint.Shaded(0.75f), 0.04f).At(0, 1.15f, 0) +
           Panel(0.74f, 1.1f, kGlass, 0.06f).Graded(kDarkGlass, kGlass).Backlit().At(0, 1.58f, 0) +
           Panel(0.09f, 0.09f, kGold, 0.06f).At(0.38f, 0.92f, 0);
}

Shape ShopFront(const ShopLook& look, float width, int seed) {
    constexpr float kAwningTop = 3.0f;
    constexpr float kAwningSlope = 58;
    const float inner = width - 0.7f;
    // The window goes to the other side from the door. At a width of 7 the door is centred 2.25
    // out and the window, 4.1 wide, 0.75 the other way, so their frames stay about 0.2 apart. The
    // front must be wider than 2.9 to leave any window.
    const float doorSide = seed % 2 ? 1 : -1;
    Shape front = Block({inner, kShopHeight - 0.1f, 0.24f}, look.paint)
                      .Without(-axis::kUp)
                      .Without(axis::kForward);
    Shape fittings = ShopDoor(look.paint).At(doorSide * (inner / 2 - 0.9f), 0, 0);
    fittings += ShopWindow(inner - 2.2f, seed).At(-doorSide * 0.75f, 1.5f, 0);
    fittings +=
        (Panel(inner - 0.5f, 0.62f, kCream, 0.02f) +
         FittedLettering(look.name, inner - 1, 0.42f, look.paint.Shaded(0.7f)).At(0, 0, -0.04f))
            .Glowing(0.7f)
            .At(0, 3.38f, 0);
    // An odd number, so the awning ends in the same colour on both sides; a width of 7 gives 11.
    const int stripes = 2 * RoundToInt(inner / 1.2f) + 1;
    // Where the awning's lower edge ends up once it is sloped: about 0.85 out and 0.53 down. The
    // short valance hangs straight from there.
    const Vec3 edge = Euler(kAwningSlope, 0, 0) * Vec3(0, -1.0f, 0);
    fittings += (Stripes(inner, 1.0f, stripes, look.paint, kWhite).TurnedX(kAwningSlope) +
                 Stripes(inner, 0.2f, stripes, look.paint, kWhite).At(edge))
                    .At(0, kAwningTop, 0);
    // The front block is 0.24 deep round z = 0, so the fittings move out by half of that to lie on
    // its face.
    return front + fittings.At(0, 0, -0.12f) +
           Block({width, 0.16f, 0.4f}, kWhite).Without(axis::kForward).At(0, kShopHeight - 0.1f, 0);
}

}  // namespace

Shape Shop(const ShopLook& look, float width, int seed, bool atCorner) {
    Shape shop = Shell(look, width, seed) + ShopFront(look, width, seed);
    shop += UpperWindows(look, width, seed, [&](int index) { return Window(look, index); });
    if (atCorner) {
        // Both side walls get the same windows by mirroring, so the shop can stand at either end
        // of a row. The seed is one higher so that the side does not repeat the front's pattern.
        Shape side = UpperWindows(look, kBuildingDepth - 1, seed + 1, PlainWindow);
        side += PlainWindow(seed).Row(3, {2.23f, 0, 0}).At(0, 1.8f, 0) +
                Panel(kBuildingDepth, 0.6f, kStone, 0.03f).At(0, 0.3f, 0);
        shop += side.TurnedY(-90).At(width / 2, 0, kBuildingDepth / 2).PairX();
    }
    return shop;
}

Shape FarHouse(const ShopLook& look, float width, int seed) {
    Shape house = Shell(look, width, seed) + UpperWindows(look, width, seed, PlainWindow);
    house += Panel(width - 0.8f, 3.2f, look.paint, 0.03f).At(0, 1.6f, 0) +
             ShopDoor(look.paint).At(width / 2 - 1.4f, 0, -0.04f);
    return house + WindowPane(width - 3.2f, 1.7f, 0.07f, seed).At(-0.8f, 1.6f, 0);
}

Shape Tower(Vec3 size, Color wall, int seed) {
    constexpr float kStorey = 3.4f;
    constexpr float kHiddenBelow = 9;
    Shape tower = Block(size, wall).Without(-axis::kUp) +
                  Block({size.x * 0.6f, 3, size.z * 0.6f}, wall.Shaded(0.85f))
                      .Without(-axis::kUp)
                      .At(0, size.y, 0);
    if (seed % 3 == 0)
        tower += Cone(0.35f, 0, 8, kLightGrey, 4).At(0, size.y + 3, 0) +
                 Bulb(0.4f, kRed).At(0, size.y + 11, 0);
    for (int side = 0; side < 4; ++side) {
        // Odd sides look along x, so width and depth change places for them.
        const float width = side % 2 ? size.z : size.x;
        const float depth = side % 2 ? size.x : size.z;
        // No windows below 9, and only storeys that end under the top: a tower 20 high gets three,
        // ending at 12.4, 15.8 and 19.2.
        for (int storey = 0; kHiddenBelow + kStorey * float(storey + 1) < size.y; ++storey) {
            for (const int half : {-1, 1}) {
                // Each pane is placed on the front, 0.15 outside the wall, and then turned about
                // the tower's axis to its side.
                tower += WindowPane(width * 0.38f, 1.8f, depth / 2 + 0.15f,
                                    seed * 101 + storey * 8 + side * 2 + half)
                             .At(float(half) * width * 0.22f,
                                 kHiddenBelow + kStorey * (float(storey) + 0.5f), 0)
                             .TurnedY(90 * float(side));
            }
        }
    }
    return tower;
}

}  // namespace models
