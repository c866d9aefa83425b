#include "content/models/food/ingredients.h"

#include "content/models/food/looks.h"
#include "engine/core/faults.h"

namespace models {
namespace {

using shapes::Scatter;

const std::vector<IngredientLook>& LooksOf(KQFoodTruckKind kind) {
    switch (kind) {
    case KQFoodTruckKind::FoodTruck_Taco: return Shared<TacoLooks>();
    case KQFoodTruckKind::FoodTruck_Burger: return Shared<BurgerLooks>();
    default: return Shared<HotDogLooks>();
    }
}

const IngredientLook& LookOf(KQType type) {
    for (const KQFoodTruckKind kind : kTruckKinds) {
        const auto& looks = LooksOf(kind);
        if (const auto look = std::ranges::find(looks, type, &IngredientLook::type);
            look != looks.end())
            return *look;
    }
    ReportFault("the ingredient {} has no model", EnumName(type));
    return LooksOf(kTruckKinds[0]).front();
}

/// Fills one part with the pieces that change when it is spread; `lower` takes a form that rests on
/// the origin into the part's space.
void AddSpreadingPieces(Model& model, const IngredientLook& look, const std::string& part,
                        Vec3 lower) {
    const PieceOptions shown{.pose = {lower}, .parent = part};
    const PieceOptions hidden{.pose = {lower}, .parent = part, .hidden = true};
    switch (look.spreading) {
    case Spreading::Hinges:
        model.AddPiece("BunBottom", BunHalf().TurnedY(180), shown);
        model.AddPiece("BunTop", BunHalf(), shown);
        break;
    case Spreading::Melting:
        model.AddPiece("Normal", look.whole, shown).AddPiece("Spread", look.served, hidden);
        break;
    case Spreading::Squeezing:
        model.AddPiece("Bottle", look.whole, shown).AddPiece("Sauce", look.served, hidden);
        model.AddPoint("SauceBegin", {{look.served.GetBounds().min.x, 0, 0}}, "Sauce");
        model.AddPoint("SauceEnd", {{look.served.GetBounds().max.x, 0, 0}}, "Sauce");
        break;
    case Spreading::Ladling: model.AddPiece("Sauce", look.served, shown); break;
    case Spreading::BlendShape:
        model.AddPiece("Blend", look.served,
                       {.pose = {lower},
                        .parent = part,
                        .blendShapes = {{"Stored", IngredientShape(look.type, FoodForm::Cooked)}}});
        break;
    case Spreading::None: break;
    }
}

IngredientModel BuildIngredient(KQType type) {
    const IngredientLook& look = LookOf(type);
    IngredientModel unit{.isSliced = !look.sliced.IsEmpty() || look.spreading == Spreading::Ladling,
                         .isCooked = !look.cooked.IsEmpty(),
                         .spreading = look.spreading,
                         .layerHeight = look.layerHeight,
                         .bounds = look.whole.GetBounds()};

    // The last form that it takes before it is served is the one that spreads.
    const std::string_view lastPart = unit.isCooked   ? "CookedWhole"
                                      : unit.isSliced ? "RawSliced"
                                                      : "RawWhole";
    const auto addPart = [&](const std::string& parent, const std::string& name,
                             const Shape& form) {
        const Vec3 lower = -unit.model.PoseOf(parent).position;
        const bool spreads = name == lastPart && look.spreading != Spreading::None;
        unit.model.AddPiece(name, spreads ? Shape{} : form.At(lower),
                            {.parent = parent, .hidden = name == "RawSliced"});
        if (spreads)
            AddSpreadingPieces(unit.model, look, name, lower);
    };
    const auto middleOf = [](const Shape& form) {
        return Pose{{0, form.GetBounds().Center().y, 0}};
    };

    unit.model.AddPoint("Raw", middleOf(look.whole));
    addPart("Raw", "RawWhole", look.whole);
    if (unit.isSliced)
        addPart("Raw", "RawSliced", look.sliced);
    if (unit.isCooked) {
        unit.model.AddPiece("Cooked", {}, {.pose = middleOf(look.cooked), .hidden = true});
        addPart("Cooked", "CookedWhole", look.cooked);
    }
    unit.model.SeenWithin(kFoodDrawDistance);
    return unit;
}

Model BuildStockUnit(KQType type) {
    return Model(LookOf(type).whole).SeenWithin(kStockDrawDistance);
}

std::vector<KQType> ListIngredients() {
    std::vector<KQType> all;
    for (const KQFoodTruckKind kind : kTruckKinds)
        std::ranges::copy(IngredientsOf(kind), std::back_inserter(all));
    return all;
}

struct Packing {
    bool turned = false;
    IVec2 grid{1, 1};  ///< Columns and rows of one layer.
    Vec2 footprint{0};
    float ease = 0;  ///< The room of a cell over that of a unit; below 1 they overlap.
};

/// The roomiest full grid in the fewest layers in which no two units meet, or the roomiest of all
/// where there is none.
Packing BestPacking(Vec2 size, Vec2 area, int count) {
    constexpr float kTightest = 1;
    Packing best;
    for (int layers = 1; layers <= count && best.ease < kTightest; ++layers) {
        const int perLayer = (count + layers - 1) / layers;
        for (const bool turned : {false, true}) {
            const Vec2 footprint = turned ? Vec2{size.y, size.x} : size;
            for (int rows = 1; rows <= perLayer; ++rows) {
                const IVec2 grid{perLayer / rows, rows};
                const Vec2 room = area / (Vec2(grid) * footprint);
                const float ease = std::min(room.x, room.y);
                if (perLayer % rows == 0 && ease > best.ease)
                    best = {turned, grid, footprint, ease};
            }
        }
    }
    return best;
}

}  // namespace

const IngredientModel& Ingredient(KQType type) { return Shared<BuildIngredient>(type); }
const Model& StockUnit(KQType type) { return Shared<BuildStockUnit>(type); }
const std::vector<KQType>& AllIngredients() { return Shared<ListIngredients>(); }

std::vector<KQType> IngredientsOf(KQFoodTruckKind kind) {
    std::vector<KQType> types;
    for (const IngredientLook& look : LooksOf(kind))
        types.push_back(look.type);
    return types;
}

const Shape& IngredientShape(KQType type, FoodForm form) {
    const IngredientLook& look = LookOf(type);
    if (form >= FoodForm::Served && !look.served.IsEmpty())
        return look.served;
    if (form >= FoodForm::Cooked && !look.cooked.IsEmpty())
        return look.cooked;
    if (form >= FoodForm::Prepared &&
        (!look.sliced.IsEmpty() || look.spreading == Spreading::Ladling))
        return look.sliced;
    return look.whole;
}

std::vector<Pose> PackedSlots(KQType type, FoodForm form, Vec2 area, int count) {
    constexpr float kJitter =
        0.003f;  ///< Metres each way, so that a full tray looks filled by hand.
    const Vec3 size =
        glm::max(IngredientShape(type, form).GetBounds().Size(), {0.01f, 0.008f, 0.01f});
    const float wobble = size.x > 1.3f * size.z ? 3 : 12;  // Degrees each way.
    // What a unit covers turned by as much as it wobbles and moved by its jitter, so that two
    // neighbours never reach into each other.
    const float turn = wobble * kDegToRad;
    const Vec2 reach = Vec2{size.x * std::cos(turn) + size.z * std::sin(turn),
                            size.z * std::cos(turn) + size.x * std::sin(turn)} +
                       2 * kJitter;
    const Packing packing = BestPacking(reach, area, count);
    const IVec2 grid = packing.grid;
    const Vec2 gaps = grid - 1;
    const Vec2 pitch =
        glm::min(area / Vec2(grid), (area - packing.footprint) / glm::max(gaps, 1.0f));
    const int perLayer = grid.x * grid.y;
    const int topLayer = (count - 1) / perLayer;
    // Layers are fanned out into the room that is left, so that they can be counted.
    const Vec2 spare = area - packing.footprint - gaps * pitch;
    const Vec2 fan = glm::min(spare / float(std::max(topLayer, 1)), 0.026f) * Vec2{1, -1};

    std::vector<Pose> slots;
    for (int i = 0; i < count; ++i) {
        const int layer = i / perLayer;
        const Vec2 cell{i % grid.x, grid.y - 1 - i % perLayer / grid.x};
        const Vec2 place = (cell - gaps / 2.0f) * pitch +
                           fan * (float(layer) - float(topLayer) / 2) +
                           kJitter * Vec2{Scatter(i), Scatter(i, 1)};
        // Each layer lies on the one below; the small steps keep neighbours' faces apart.
        const float height = size.y * float(layer) + 0.0004f * float(i % perLayer);
        slots.push_back(
            {{place.x, height, place.y}, Yaw((packing.turned ? 90 : 0) + wobble * Scatter(i, 2))});
    }
    return slots;
}

Color SauceColor(KQType type) {
    return type == KQType::Ingredient_Taco_Guacamole ? palette::kGuacamole : palette::kKetchup;
}

}  // namespace models
