/*
 * Assembles a truck's main and side stations from its kind: fixed furniture, trays of ingredients,
 * and a grill or fryer baskets. The kind picks a look and a plan of ingredients. The builders
 * gather everything that stands still in one Shape, the body, while AddTray, BuildGrill and
 * BuildBasket make the parts that are handled separately. Finish turns the body into the station's
 * model, so all additions to the body must come before it. Pans, gantry and aim boxes share the
 * same pitch and depth constants and have to be changed together.
 */
#include "content/models/kitchen/stations.h"

#include "content/models/food/looks.h"
#include "content/models/kitchen/furniture.h"
#include "content/models/kitchen/prep_trays.h"
#include "game/catalog/menu_type_list.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQType;
using KQCookingStatus::Cooked;
using KQCookingStatus::Raw;
using truck_plan::kWorktop;

// A station is a worktop in front, two rows of pans that rise behind it, and a shelf above them.
constexpr float kPanPitch = 0.39f;
// The z of what is worked on at the front: grill, fryer vats and chopping boards.
constexpr float kFrontRow = -0.275f;
constexpr float kBack = 0.45f;
constexpr float kShelfHeight = 1.635f;
constexpr float kShelfDepth = 0.21f;
constexpr Vec3 kCameraTarget{0, 1.28f, -0.05f};

// The column counts pitches from the middle and may be a half: four columns run from -1.5 to 1.5,
// so the last is at x 0.585. The tilts of both rows, 22 and 36 degrees, nearly match the slopes of
// the gantry's steps, about 21 and 35, so a change to one needs the other.
constexpr PanPlace LowerRow(float column) { return {{column * kPanPitch, 1.085f, 0.065f}, 22}; }
constexpr PanPlace UpperRow(float column) { return {{column * kPanPitch, 1.31f, 0.328f}, 36}; }

struct TrayPlan {
    KQType ingredient = KQType::None;  ///< None is a spare pan with its lid on.
    KQCookingStatus status = Raw;
};

/// What must be cooked is in the upper row, behind the grill, and its cooked pan is below it.
struct MainPlan {
    // Both rows are listed from left to right, and equal indices stand one above the other.
    std::array<TrayPlan, 4> upper;
    std::array<TrayPlan, 4> lower;
    TrayPlan byTheDesk;
    float lidRoom = 0;  ///< How far left of the middle of the board its wrappers stand.
};

// An entry with just an ingredient is Raw. The empty one keeps None, so it becomes a covered pan
// without a tray.
constexpr MainPlan kHotDogPlan{.upper = {{{Ingredient_HotDog_Sausage},
                                          {},
                                          {Ingredient_HotDog_Onion},
                                          {Ingredient_HotDog_Bacon}}},
                               .lower = {{{Ingredient_HotDog_Sausage, Cooked},
                                          {Ingredient_HotDog_Bun},
                                          {Ingredient_HotDog_Cheese},
                                          {Ingredient_HotDog_Pickle}}},
                               .byTheDesk = {Ingredient_HotDog_Ketchup}};
constexpr MainPlan kTacoPlan{.upper = {{{Ingredient_Taco_Tortilla},
                                        {Ingredient_Taco_GroundBeef},
                                        {Ingredient_Taco_GrilledChicken},
                                        {Ingredient_Taco_ShreddedCheese}}},
                             .lower = {{{Ingredient_Taco_Tortilla, Cooked},
                                        {Ingredient_Taco_GroundBeef, Cooked},
                                        {Ingredient_Taco_GrilledChicken, Cooked},
                                        {Ingredient_Taco_Guacamole}}},
                             .byTheDesk = {Ingredient_Taco_Salsa}};
constexpr MainPlan kBurgerPlan{.upper = {{{Ingredient_Burger_Patty},
                                          {Ingredient_Burger_Bacon},
                                          {Ingredient_Burger_Lettuce},
                                          {Ingredient_Burger_BunTop}}},
                               .lower = {{{Ingredient_Burger_Patty, Cooked},
                                          {Ingredient_Burger_Bacon, Cooked},
                                          {Ingredient_Burger_Cheese},
                                          {Ingredient_Burger_Tomato}}},
                               .byTheDesk = {Ingredient_Burger_BunBottom},
                               .lidRoom = 0.09f};

struct SidePlan {
    KQMenuType menu;
    KQType ingredient;
};

// The order matters within a kind: the first entry gets the left vat and pans, the next the right
// ones. A station has room for two, as a third would land on the second.
constexpr SidePlan kSides[] = {
    {KQMenuType::HotDogSide_CornDog, Ingredient_HotDog_CornDog},
    {KQMenuType::HotDogSide_CheeseFries, Ingredient_HotDog_CheeseFries},
    {KQMenuType::TacoSide_Nachos, Ingredient_Taco_Nachos},
    {KQMenuType::TacoSide_ChurroBites, Ingredient_Taco_ChurroBites},
    {KQMenuType::BurgerSide_FrenchFries, Ingredient_Burger_FrenchFries},
    {KQMenuType::BurgerSide_ChickenNugget, Ingredient_Burger_ChickenNugget},
};

const MainPlan& MainPlanOf(KQFoodTruckKind kind) {
    // Other kinds get the hot-dog plan, the same fallback as KitchenLookOf, so the food agrees
    // with the sign and the paint.
    return kind == KQFoodTruckKind::FoodTruck_Taco     ? kTacoPlan
           : kind == KQFoodTruckKind::FoodTruck_Burger ? kBurgerPlan
                                                       : kHotDogPlan;
}

/// An outline in z and y, drawn out along x.
Shape Across(const Outline& section, float width, Color color, float chamfer = 0) {
    // The quarter turn lays the outline's first coordinate along z and the drawn-out width along
    // x.
    return Extrude(section, width, color, chamfer).TurnedY(-90);
}

/// The steps under the pans, their cheeks, and the shelf with its name board.
Shape Gantry(int columns, std::string_view title, const KitchenLook& look) {
    constexpr float kShelfFront = kBack - kShelfDepth;
    constexpr float kTop = kShelfHeight + 0.21f;
    // Four columns make 1.57 m and three 1.18 m. AimBoxesOf repeats this sum, so both must change
    // together.
    const float width = kPanPitch * float(columns) + 0.01f;
    const float side = width / 2;
    // From the front: a riser, the slope under the lower pans, a second riser and the slope under
    // the upper pans. The pans hover about a centimetre above these slopes.
    const Outline steps{{-0.085f, kWorktop}, {-0.085f, 1.015f}, {0.205f, 1.125f},
                        {0.205f, 1.21f},     {kBack, 1.38f},    {kBack, kWorktop}};
    const Outline cheek{
        {-0.11f, kWorktop},    {-0.11f, 1.08f}, {0.21f, 1.33f},   {0.21f, kShelfHeight + 0.03f},
        {kBack - 0.06f, kTop}, {kBack, kTop},   {kBack, kWorktop}};
    Shape gantry = Across(steps, width, kSlate).Graded(kIron, kSlate);
    // A cheek is 4 cm wide and its middle 2 cm outside the steps, so its inner face meets their
    // end without covering a pan. PairX adds the one on the other side.
    gantry += Across(cheek, 0.04f, look.paint, 0.01f)
                  .Graded(look.paint.Shaded(0.8f), look.paint)
                  .At(side + 0.02f, 0, 0)
                  .PairX();
    // It starts at 1.34, below the 1.38 at which the steps reach the back, so no gap shows between
    // them.
    gantry += Span({-side, 1.34f, kBack - 0.015f}, {side, kShelfHeight, kBack}, kSlate)
                  .Graded(kSlate, kCharcoal);
    gantry +=
        Span({-side, kShelfHeight - 0.025f, kShelfFront}, {side, kShelfHeight, kBack}, kLightWood);
    gantry += Span({-side, kShelfHeight, kBack - 0.012f}, {side, kTop - 0.02f, kBack}, kDarkWood)
                  .Graded(kDarkWood, kWood);
    gantry += Span({-side, kTop - 0.03f, kBack - 0.04f}, {side, kTop, kBack}, look.accent);
    // The board is centred 4.2 cm below the shelf's top and is 10.5 cm high, so it hides the
    // shelf's front edge and hangs down over the upper pans' back.
    return gantry +
           Sign(title, {width, 0.105f}, look).At(0, kShelfHeight - 0.042f, kShelfFront - 0.01f);
}

// Approximates the station by five boxes, so that a look between or just above its parts still
// meets it: the cupboard with some air over the worktop, a narrow column of air, and three boxes
// that follow the gantry's profile.
std::vector<Bounds> AimBoxesOf(const truck_plan::Footprint& footprint, int columns) {
    constexpr float kOnTheWorktop = 0.15f;
    // The gantry's side, in steps: up its front, along the slope of the pans, and up its shelf.
    constexpr std::array<Vec2, 3> kSteps{
        {{-0.11f, 1.12f}, {0.05f, 1.33f}, {0.21f, kShelfHeight + 0.21f}}};
    // The cheeks stand outside the pans.
    const float side = (kPanPitch * float(columns) + 0.01f) / 2 + 0.04f;
    const Vec3 half = footprint.size / 2.0f;
    // Also the air before the pans' middle, under the task's arrow, where one who follows the
    // arrow looks; only that narrow, so that a look past it at the wall beside names nothing.
    constexpr float kUnderTheArrow = 0.3f;
    constexpr float kAboveTheArrow = 1.6f;
    // The second box starts where the first ends, 15 cm above the worktop, and stops at the
    // gantry's front, z -0.11.
    std::vector<Bounds> boxes{{{-half.x, 0, -half.z}, {half.x, kWorktop + kOnTheWorktop, half.z}},
                              {{-kUnderTheArrow, kWorktop + kOnTheWorktop, -half.z},
                               {kUnderTheArrow, kAboveTheArrow, kSteps.front().x}}};
    float bottom = kWorktop;
    for (const Vec2& step : kSteps) {
        // Each box begins at the height where the last one ended and has its front further back,
        // while all reach kBack. The steps must therefore be listed from low to high: the second
        // spans 1.12 to 1.33 from z 0.05, the third 1.33 to 1.845 from z 0.21.
        boxes.push_back({{-side, bottom, step.x}, {side, step.y, kBack}});
        bottom = step.y;
    }
    return boxes;
}

// Height and depth are already those of the cupboard's front, so a caller moves the strip along x
// alone.
Shape Knobs(int count, Color paint) {
    const float width = 0.13f * float(count);
    return (Box({width, 0.11f, 0.03f}, kCharcoal, 0.01f) +
            Knob(paint).At(0, 0, -0.015f).Row(count, {0.125f, 0, 0}))
        .At(0, 0.77f, -0.4f);
}

Shape ChoppingBoard(Vec2 size) {
    constexpr float kThickness = 0.022f;
    return Prism(RoundedRectangle(size.x, size.y, 0.035f, 2), kThickness, kWood, 0.005f)
               .Without(-axis::kUp) +
           Patch(RoundedRectangle(size.x - 0.045f, size.y - 0.045f, 0.02f, 2), kLightWood)
               .At(0, kThickness + 0.001f, 0);
}
// The board is 2.2 cm thick and its light inlay lies 1 mm higher; another millimetre keeps what is
// put on the desk from flickering against it.
constexpr float kBoardTop = kWorktop + 0.024f;

// The pan goes into the fixed body and its tray into the list. A spare pan adds no tray, so an
// index into the trays is not a column: the hot-dog truck has nine pans by the plan but eight
// trays.
void AddTray(Station& station, Shape& body, const TrayPlan& plan, const PanPlace& place) {
    if (plan.ingredient == KQType::None) {
        body += CoveredPan(place);
        return;
    }
    body += Pan(plan.ingredient, plan.status, place);
    station.trays.push_back(BuildPrepTray(plan.ingredient, plan.status, place));
}

void Finish(Station& station, const Shape& body, Vec3 desk, int shelfPlaces) {
    // Five places span 4 * 0.285 = 1.14 m of the main station's 1.57 m shelf, and four span 0.855
    // m of the side station's 1.18 m.
    station.shelf = {.point = "Shelf", .columns = shelfPlaces, .spacing = {0.285f, 0.19f, 0}};
    // The camera is the target moved by this offset and looks along its opposite, so it faces the
    // target whatever the orbit's height and radius.
    const Vec3 back{0, kStationOrbit.height, -kStationOrbit.radius};
    station.model = FurnitureModel(body);
    station.model.AddPoint("Desk", {desk})
        .AddPoint("Shelf", {{0, kShelfHeight, kBack - kShelfDepth / 2 - 0.01f}})
        .AddPoint("CameraTarget", {kCameraTarget})
        .AddPoint("Camera", {kCameraTarget + back, LookRotation(-back)});
}

constexpr Vec3 kGrillSize{0.63f, 0.05f, 0.35f};

Shape Hotplate() {
    constexpr int kBars = 11;
    const Shape embers =
        Sheet(
            2, 2,
            [](float u, float v) { return Vec3{0.58f * (u - 0.5f), 0.024f, 0.3f * (v - 0.5f)}; },
            kEmber)
            .PaintedCorners([](const Shape::Corner& corner) {
                // The embers darken with distance from the middle. A corner of the sheet is 0.33 m
                // away, so it is mixed 0.33 / 0.36 = 0.91 of the way to dark red.
                return Lerp(kEmber, kWine.Shaded(0.5f), Length(Flat(corner.position)) / 0.36f);
            });
    // The undersides and backs are left out, as the bars are seen from above and from -z.
    const Shape bar =
        Box({0.034f, 0.012f, 0.31f}, kIron).Without(-axis::kUp).Without(axis::kForward);
    return Tub(kGrillSize, 0.022f, kCharcoal) + embers.Glowing() +
           bar.At(0, kGrillSize.y - 0.006f, 0).Row(kBars, {0.58f / kBars, 0, 0});
}

// The fitting holds points and a tap area but no faces, since the hotplate belongs to the
// station's body. Both have to be given the same position.
Fitting BuildGrill(KQFoodTruckKind kind, Vec3 position) {
    constexpr int kPlaces = 6;
    std::vector<Pose> places;
    for (int i = 0; i < kPlaces; ++i) {
        // Each place is half a millimetre higher than the last, so foods that overlap on the grill
        // do not share a plane.
        const float y = kGrillSize.y + 0.0005f * float(i + 1);
        // Sausages lie side by side in one row, turned to point away from the viewer, from x
        // -0.235 to 0.235. Other food lies in two rows of three: place 4 has x 0 and z 0.08.
        if (kind == KQFoodTruckKind::FoodTruck_HotDog)
            places.push_back({{0.094f * (float(i) - 2.5f), y, 0}, Yaw(90)});
        else
            places.push_back({{0.195f * float(i % 3 - 1), y, i < 3 ? -0.08f : 0.08f}});
    }
    Model model;
    model.AddPoints("Places", places).AddPoint("Centre", {{0, kGrillSize.y, 0}});
    return {
        model, {position}, Bounds::FromCenter({0, 0.04f, 0}, {kGrillSize.x, 0.08f, kGrillSize.z})};
}

Shape Utensils(Color paint) {
    const Shape spatula = Rod({0, 0, 0}, {0, 0.24f, 0}, 0.008f, kDarkWood, 4) +
                          Block({0.065f, 0.085f, 0.005f}, kChrome).At(0, 0.23f, 0);
    const Shape spoon =
        Rod({0, 0, 0}, {0, 0.22f, 0}, 0.008f, kLightWood, 4) +
        Lump(0.03f, kLightWood).Scaled(0.9f, 1.3f, 0.35f).Smoothed().At(0, 0.24f, 0);
    // The holder's inside slopes down to a raised floor at 8 cm, which hides that the handles run
    // on through it almost to the worktop.
    return Lathe({{0.055f, 0}, {0.065f, 0.14f}, {0.055f, 0.14f}, {0, 0.08f}}, paint, 8) +
           spatula.TurnedZ(7).At(-0.005f, 0.01f, 0.02f) +
           spoon.TurnedZ(-9).At(0.01f, 0.01f, -0.02f);
}

Shape PaperRoll() {
    // The cylinders share one foot, and the thinner ones are taller, so the foot plate and the top
    // 4 cm of the core show around the paper.
    return Cylinder(0.075f, 0.014f, kWood, 8) +
           Cylinder(0.06f, 0.24f, kWhite, 10).Graded(kLightGrey, kWhite) +
           Cylinder(0.016f, 0.28f, kWood, 6);
}

Shape Shakers() {
    const auto shaker = [](Color filling) {
        return Lathe({{0.028f, 0}, {0.022f, 0.07f}}, filling, 6) +
               Lathe({{0.024f, 0.07f}, {0.02f, 0.09f}, {0, 0.096f}}, kChrome, 6);
    };
    return shaker(kWhite).At(-0.035f, 0, 0) + shaker(kBrown).At(0.03f, 0, 0.03f);
}

Shape Towel(Color stripe) {
    return Block({0.15f, 0.018f, 0.2f}, kWhite, 0.006f) +
           Fleck(0.138f, 0.018f, stripe).At(0, 0.019f, -0.05f).Row(2, {0, 0, 0.035f});
}

MainStationModel BuildMainStation(KQFoodTruckKind kind) {
    constexpr Vec3 kGrill{-0.465f, kWorktop, kFrontRow};
    // The front row is filled closely: the grill ends at x -0.15, the board runs from -0.12 to
    // 0.36, and the pan by the desk starts at 0.3975. A wider part needs the others moved.
    constexpr Vec3 kDesk{0.12f, kWorktop, kFrontRow};
    // The loose things stand at this distance on both sides, outside the cheeks, which end at
    // 0.825.
    constexpr float kWing = 0.935f;
    const KitchenLook& look = KitchenLookOf(kind);
    const MainPlan& plan = MainPlanOf(kind);

    constexpr int kColumns = 4;
    Shape body =
        Cupboard(truck_plan::kMainStation, look.paint) + Gantry(kColumns, look.dishes, look);
    body += Hotplate().At(kGrill) + Knobs(4, look.accent).At(kGrill.x, 0, 0);
    body += ChoppingBoard({0.48f, 0.32f}).At(kDesk);
    body +=
        Utensils(look.accent).At(-kWing, kWorktop, 0.12f) + Shakers().At(-kWing, kWorktop, -0.16f);
    body += PaperRoll().At(kWing, kWorktop, 0.15f) +
            Towel(look.paint).TurnedY(6).At(kWing - 0.01f, kWorktop, -0.22f);

    MainStationModel station;
    for (size_t i = 0; i < plan.upper.size(); ++i) {
        // The trays are listed column by column, upper before lower, with the one by the desk
        // last.
        AddTray(station, body, plan.upper[i], UpperRow(float(i) - 1.5f));
        AddTray(station, body, plan.lower[i], LowerRow(float(i) - 1.5f));
    }
    // This pan lies flat. Its underside is 1 cm below its origin, so 1.4 cm leaves it 4 mm above
    // the worktop.
    AddTray(station, body, plan.byTheDesk,
            {{1.5f * kPanPitch, kWorktop + 0.014f, kFrontRow + 0.012f}, 0});
    // The look's kind is passed rather than the caller's, so that an unknown kind gets the hot-dog
    // layout here too.
    station.grill = BuildGrill(look.kind, kGrill);
    // For burgers the desk point moves left from 0.12 to 0.03, to leave room beside it on the
    // board.
    Finish(station, body, {kDesk.x - plan.lidRoom, kBoardTop, kDesk.z - 0.05f}, 5);
    station.aimBoxes = AimBoxesOf(truck_plan::kMainStation, kColumns);
    return station;
}

constexpr Vec3 kVatSize{0.4f, 0.075f, 0.34f};
constexpr float kOilLevel = 0.052f;

Shape Vat() {
    // The oil is 0.37 m wide but the vat's inside 0.364, so its edges vanish into the walls and
    // leave no gap.
    return Tub(kVatSize, 0.018f, kChrome).Without(-axis::kUp).Graded(kDarkSteel, kChrome) +
           Fleck(kVatSize.x - 0.03f, kVatSize.z - 0.03f, kOil).At(0, kOilLevel, 0);
}

/// It stands on the origin, with its handle towards `side` (-1 or 1) of x.
Shape WireBasket(float side, Color grip) {
    // It must fit the vat's inside, 0.364 by 0.304 m, with room to be lifted out.
    constexpr Vec3 kSize{0.33f, 0.045f, 0.27f};
    // One rib is a strip along the floor with an upright at both ends. The uprights are two-sided
    // because the basket is seen from inside as well as outside.
    const auto ribs = [&](float span, int count, float across) {
        const Shape rib = Fleck(span, 0.006f, kSteel) + Panel(0.006f, kSize.y, kSteel)
                                                            .TurnedY(90)
                                                            .TwoSided()
                                                            .At(span / 2, kSize.y / 2, 0)
                                                            .PairX();
        return rib.Row(count, {0, 0, across / float(count)});
    };
    // The crossing ribs are half a millimetre higher, so that the two sets of floor strips do not
    // flicker where they meet.
    Shape basket =
        ribs(kSize.x, 6, kSize.z) + ribs(kSize.z, 7, kSize.x).TurnedY(90).At(0, 0.0005f, 0);
    basket += Box({kSize.x + 0.01f, 0.01f, 0.01f}, kIron).At(0, kSize.y, kSize.z / 2).PairZ();
    basket += Box({0.01f, 0.01f, kSize.z}, kIron).At(kSize.x / 2, kSize.y, 0).PairX();
    const Vec3 root{side * kSize.x / 2, kSize.y, -0.06f};
    const Vec3 neck = root + Vec3{side * 0.02f, 0.035f, 0};
    return basket + Rod(root, neck, 0.006f, kIron, 4) +
           Rod(neck, neck + Vec3{side * 0.045f, 0.025f, -0.05f}, 0.015f, grip);
}

FryerBasket BuildBasket(const SidePlan& plan, Vec3 position, Color grip) {
    constexpr int kPlaces = 4;
    Model model;
    // The handle points away from the station's middle: the vat at x -0.365 gets its handle on the
    // left. The basket's floor hangs at 0.07, 1.8 cm above the oil.
    model.AddPiece("Basket", WireBasket(std::copysign(1.0f, position.x), grip),
                   {.pose = {{0, kOilLevel + 0.018f, 0}}});
    // The places belong to the "Basket" piece, so food in them moves along when it is lifted or
    // dipped.
    model.AddPoints(
        "Places", PackedSlots(plan.ingredient, FoodForm::Whole, {0.31f, 0.25f}, kPlaces), "Basket");
    model.AddPoint("Heat", {{0, kVatSize.y, 0}}).AddPoint("Centre", {{0, kVatSize.y, 0}});
    return {{model.SeenWithin(kFoodDrawDistance),
             {position},
             Bounds::FromCenter({0, 0.055f, 0}, {kVatSize.x, 0.11f, kVatSize.z})},
            plan.ingredient,
            plan.menu};
}

/// What stands between a side station's two columns of pans.
Shape Condiments(const KitchenLook& look) {
    // The middle column has no pans at a side station. The caddy is 0.36 m wide and fits that one
    // 0.39 m pitch.
    const Vec3 ledge = LowerRow(0).position + Vec3{0, 0.03f, 0};
    Shape caddy = Span({-0.18f, -0.12f, -0.14f}, {0.18f, 0, 0.14f}, look.paint, 0.01f) +
                  Fleck(0.32f, 0.24f, kPaper).At(0, 0.002f, 0) + Shakers().At(0, 0, -0.07f);
    const std::vector<KQMenuType>& menus = GetAllMenuTypesFor(look.sides);
    for (size_t i = 0; i < menus.size(); ++i) {
        const Color sauce =
            look.sides == KQMenuKind::BurgerSide && i == 0 ? kKetchup : ToppingColor(menus[i]);
        // The first sauce stands on the left and later ones on the right, so two menus fill the
        // caddy and a third bottle would coincide with the second.
        caddy += Bottle(sauce).At(i == 0 ? -0.115f : 0.115f, 0, 0.02f);
    }
    const auto zone = [](float from, Color color) {
        // An arc closed through the centre gives a slice of the dial. Slices are 70 degrees wide
        // and start 75 apart, which leaves gaps of 5 degrees: -20 to 50, 55 to 125, 130 to 200.
        Outline wedge = Arc(0.058f, from, from + 70, 3);
        wedge.emplace_back(0, 0);
        return Decal(wedge, color).At(0, 0, -0.035f);
    };
    // The layers come 3 mm nearer one by one, face at -0.032, slices at -0.035 and needle at
    // -0.038, so that none hides or flickers against the next.
    const Shape gauge = Cylinder(0.085f, 0.03f, look.accent, 12).TurnedX(-90) +
                        Decal(Circle(0.07f, 12), kWhite).At(0, 0, -0.032f) + zone(-20, kRed) +
                        zone(55, kGreen) + zone(130, kSkyBlue) +
                        Panel(0.01f, 0.06f, kBlack, 0.038f).At(0, 0.025f, 0).TurnedZ(-35);
    // The dial is made facing -z, then laid on its back to face up, and the upper row's pose tilts
    // it like the pans on both sides.
    return caddy.At(ledge) + gauge.TurnedX(90).At(0, -0.015f, 0).Placed(UpperRow(0).GetPose());
}

SideStationModel BuildSideStation(KQFoodTruckKind kind) {
    const KitchenLook& look = KitchenLookOf(kind);
    constexpr int kColumns = 3;
    Shape body = Cupboard(truck_plan::kSideStation, look.paint) + Gantry(kColumns, "Sides", look) +
                 Condiments(look);
    body += ChoppingBoard({0.28f, 0.28f}).At(0, kWorktop, kFrontRow);

    SideStationModel station;
    for (const SidePlan& plan : kSides) {
        if (MenuKindOf(plan.menu) != look.sides)
            continue;
        // The column depends on whether a basket has been added yet, so it must be read before
        // this pass adds its own. Vats at x -0.365 and 0.365 end 0.165 from the middle, 2.5 cm
        // clear of the board.
        const float column = station.baskets.empty() ? -1 : 1;
        const Vec3 vat{column * 0.365f, kWorktop, kFrontRow};
        body += Vat().At(vat) + Knobs(2, look.accent).At(vat.x, 0, 0);
        // The raw pan is behind the cooked one in the vat's own column, as at the main station.
        AddTray(station, body, {plan.ingredient, Raw}, UpperRow(column));
        AddTray(station, body, {plan.ingredient, Cooked}, LowerRow(column));
        station.baskets.push_back(BuildBasket(plan, vat, look.paint));
    }
    // The loop above still adds vats, knobs and pans to the body, so this has to wait until it is
    // done.
    Finish(station, body, {0, kBoardTop, kFrontRow}, 4);
    station.aimBoxes = AimBoxesOf(truck_plan::kSideStation, kColumns);
    return station;
}

}  // namespace

const MainStationModel& MainStation(KQFoodTruckKind kind) { return Shared<BuildMainStation>(kind); }
const SideStationModel& SideStation(KQFoodTruckKind kind) { return Shared<BuildSideStation>(kind); }

}  // namespace models
