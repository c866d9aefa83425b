/*
 * Assembles the bottles, jars, drink cup and pizza set as models whose named pieces and points can
 * be moved, shown or attached to. A hinged piece is built shifted back by its pivot and then posed
 * at that pivot, so that it turns about its edge. The functions at the end hand out shared models
 * by const reference.
 */
#include "content/models/food/extras.h"

#include "content/models/food/looks.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;

constexpr float kPizzaRadius = 0.16f;

Model BuildSqueezeBottle(Color sauce) {
    constexpr Vec3 kHinge{0.009f, 0.128f, 0};
    Model bottle(Bottle(sauce) + Lathe({{0, 0}, {0.03f, 0}}, sauce, 7));
    bottle.AddPiece("Cap", Cone(0.008f, 0.005f, 0.022f, kWhite, 6).At(-kHinge.x, 0, 0),
                    {.pose = {kHinge}});
    return bottle.AddPoint("Nozzle", {{0, 0.145f, 0}});
}

Model BuildSauceJar(KQType sauce) {
    constexpr float kMouth = 0.034f;
    const Color color = SauceColor(sauce);
    Model jar(Jar(color) + Patch(Circle(kMouth, 7), color).At(0, kJarHeight - 0.003f, 0));
    jar.AddPiece("Lid", JarLid().At(-kMouth, 0, 0), {.pose = {{kMouth, kJarHeight, 0}}});
    // Tipping the jar about +z lowers its -x rim, so the stream starts there and the lid is hinged
    // on the opposite side.
    return jar.AddPiece("Stream", Rod({0, 0, 0}, {0, 0, 0.15f}, 0.011f, color),
                        {.pose = {{-kMouth, kJarHeight, 0}}});
}

Model BuildDrinkCup() {
    constexpr float kHeight = 0.115f;
    constexpr Vec3 kBottom{0, 0.015f, 0};
    // The profile runs up the outside and back down the inside, to a floor 2 mm below the drinks'
    // point. At a height of 0.105 the inner wall is 0.0444 m out, which is a drink's 0.03 widened
    // by 1.48.
    Model cup(Lathe({{0, 0},
                     {0.031f, 0},
                     {0.049f, kHeight},
                     {0.046f, kHeight},
                     {0.03f, kBottom.y - 0.002f},
                     {0, kBottom.y - 0.002f}},
                    kWhite) +
              Lathe({{0.0375f, 0.035f}, {0.0445f, 0.08f}}, kRed));
    cup.AddPiece(
        "Lid",
        Cone(0.052f, 0.044f, 0.012f, kLightGrey) + Rod({0, 0, 0}, {0.014f, 0.07f, 0}, 0.005f, kRed),
        {.pose = {{0, kHeight, 0}}, .hidden = true});
    cup.AddPoint("Drinks", {kBottom});
    for (const auto& [name, color] : {std::pair{"Cola", kPatty}, {"LemonLime", kLime}})
        cup.AddPiece(name, Lathe({{0.03f, 0}, {0, 0}}, color),
                     {.parent = "Drinks", .hidden = true});
    return cup.AddPoint("Top", {{0, kHeight, 0}}).AddPoint("Pouring", {kBottom});
}

/// With its tip on the origin, pointing along -z.
Shape PizzaSlice() {
    const auto wedge = [](float radius, float height, Color color) {
        // The arc is centred on +z and spans 60 degrees, a sixth of the pizza; the added point
        // closes it at the tip.
        Outline outline = Arc(radius, 60, 120, 3);
        outline.emplace_back(0, 0);
        return Prism(outline, height, color);
    };
    Path crust;
    for (const Vec2& point : Arc(kPizzaRadius - 0.008f, 60, 120, 3))
        crust.emplace_back(point.x, 0.013f, point.y);
    const Shape pepperoni = Coin(0.016f, 0.003f, kBacon, kTomato, 7).At(0, 0.014f, 0);
    // Sauce and cheese each rise 2 mm above the layer below and are slightly narrower, so that the
    // cut sides don't coincide. The pepperoni lies on the cheese's top at 0.014.
    return wedge(kPizzaRadius, 0.01f, kBun) + wedge(0.14f, 0.012f, kKetchup).Scaled(0.99f, 1, 1) +
           wedge(0.128f, 0.014f, kCheese).Scaled(0.98f, 1, 1) + Tube(crust, 0.012f, kCrust) +
           pepperoni.At(0, 0, 0.055f) + pepperoni.At(0.024f, 0, 0.098f).PairX();
}

Model BuildPizza() {
    constexpr Vec3 kMiddle{0, 0, kPizzaRadius / 2};
    Model pizza;
    pizza.AddPoint("Slices", {});
    for (int i = 0; i < kPizzaSliceCount; ++i) {
        // For i = 0 to 2 the angles 210, 270 and 330 turn +z towards -x, which puts those slices
        // in the -x half. The pose moves each slice out by its turned middle, so the tips meet at
        // the centre.
        const Quat facing = Yaw(210 + 60 * float(i));
        pizza.AddPiece(fmt::format("Slices{}", i), PizzaSlice().At(-kMiddle),
                       {.pose = {facing * kMiddle, facing}, .parent = "Slices"});
    }
    return pizza;
}

Model BuildPizzaDough() {
    const Shape ball = Dome(1, kDough);
    // Both forms are scaled from one dome, so their corners match and can be blended.
    return Model().AddPiece("Blend", ball.Scaled(kPizzaRadius, 0.014f, kPizzaRadius),
                            {.blendShapes = {{"Ball", ball.Scaled(0.06f, 0.055f, 0.06f)}}});
}

Model BuildPizzaBoard() {
    constexpr float kThickness = 0.018f;
    return Model(Cylinder(kPizzaRadius + 0.025f, kThickness, kLightWood, 16, 0.005f) +
                 Block({0.14f, kThickness - 0.002f, 0.05f}, kLightWood, 0.005f).At(0.24f, 0, 0))
        .AddPoint("Food", {{0, kThickness, 0}});
}

Shape BuildPizzaKnife() {
    constexpr Vec3 kAxle{0, 0.045f, 0};
    // The wheel's radius is the axle's height, so it touches the origin even if that height
    // changes.
    const Shape wheel = Lathe({{0, -0.003f}, {kAxle.y, 0}, {0, 0.003f}}, kChrome, 14) +
                        Cylinder(0.011f, 0.014f, kDarkSteel, 8).At(0, -0.007f, 0);
    // The shaft leans back by atan(0.05 / 0.045), about 48 degrees, and the handle is turned to
    // match.
    return wheel.TurnedZ(90).At(kAxle) + Rod(kAxle, {0, 0.09f, -0.05f}, 0.006f, kDarkSteel) +
           Capsule(0.014f, 0.12f, kRed).TurnedX(-48).At(0, 0.125f, -0.089f);
}

}  // namespace

const Model& SqueezeBottle(Color sauce) { return Shared<BuildSqueezeBottle>(sauce); }
const Model& SauceJar(KQType sauce) { return Shared<BuildSauceJar>(sauce); }
const Model& DrinkCup() { return Shared<BuildDrinkCup>(); }
const Model& Pizza() { return Shared<BuildPizza>(); }
const Model& PizzaDough() { return Shared<BuildPizzaDough>(); }
const Model& PizzaBoard() { return Shared<BuildPizzaBoard>(); }
const Model& PizzaKnife() { return Shared<BuildPizzaKnife>(); }

}  // namespace models
