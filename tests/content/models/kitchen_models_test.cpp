/*
 * Holds the kitchen's models to what the game's tables and screens ask of them: fittings large
 * enough to tap, trays with the right number of units, units that keep apart, food inside its box,
 * and icons that can be told from one another. AllStations lists the main and side station of each
 * truck kind, and the station tests loop over that list. The helpers reduce a model or an icon to
 * bounds, a depth or a share of pixels, which the tests compare with a limit.
 */
#include "content/models/food/menus.h"
#include "content/models/kitchen/stations.h"
#include "content/models/store/truck_plan.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/tables/static_data.h"
#include "tests/support/game_test.h"

namespace {

using namespace models;
using namespace KQInteractableType;

class KitchenModels : public GameTest {};

// A station with the fittings that are tapped on it, the menu kind whose recipes it is checked
// against, and its place in the truck. It refers to the models' own objects and does not own them,
// so they must outlive it.
struct StationCase {
    const Station& station;
    std::vector<const Fitting*> tapped;
    KQMenuKind menus;
    truck_plan::Place place;
};

std::vector<StationCase> AllStations() {
    std::vector<StationCase> cases;
    for (const KQFoodTruckKind kind : kTruckKinds) {
        // The order matters: the first kind goes with the main station and the second with the
        // side station, so each truck kind needs at least two.
        const std::vector<KQMenuKind> menus = GetAllMenuKindsFor(kind);
        cases.push_back({MainStation(kind),
                         {&MainStation(kind).grill},
                         menus[0],
                         truck_plan::kMainStationPlaces[0]});
        cases.push_back({SideStation(kind), {}, menus[1], truck_plan::kSideStationPlaces[0]});
        // These go to the case pushed last, so the loop must directly follow the side station's
        // push_back.
        for (const FryerBasket& basket : SideStation(kind).baskets)
            cases.back().tapped.push_back(&basket);
    }
    for (StationCase& each : cases) {
        for (const PrepTray& tray : each.station.trays)
            each.tapped.push_back(&tray);
    }
    return cases;
}

bool Encloses(const Bounds& room, const Bounds& thing) {
    // The slack lets faces that just touch pass despite rounding. It is in the units of the
    // bounds: metres for models, but a share of the screen for a SeenArea, where 0.002 is about 2
    // pixels of 1080.
    const Bounds roomy{room.min - 0.002f, room.max + 0.002f};
    return roomy.Contains(thing.min) && roomy.Contains(thing.max);
}

// The room stands on the floor, centred on the origin: a height of 2 spans y from 0 to 2.
Bounds RoomOf(Vec3 size) { return Bounds::FromCenter({0, size.y / 2, 0}, size); }

/// In 0..1 of a screen of that shape, from its bottom left.
Bounds SeenArea(const Fitting& fitting, const Pose& camera, float aspect) {
    // Half the size of the view at a distance of 1. A vertical angle of 90 degrees at 16:9 gives
    // 1.78 by 1.
    const Vec2 half =
        std::tan(kStationLens.FieldOfViewAt(aspect) * kDegToRad / 2) * Vec2{aspect, 1};
    Bounds seen;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick min or max on each axis: 5, binary 101, takes max x, min y and max z.
        const Vec3 corner =
            glm::mix(fitting.tapArea.min, fitting.tapArea.max, Vec3{i & 1, i >> 1 & 1, i >> 2});
        const Vec3 local = glm::conjugate(camera.rotation) *
                           (fitting.pose.TransformPoint(corner) - camera.position);
        // Dividing by the depth projects the corner to -1..1, and the rest brings that to 0..1:
        // the right edge, 1, gives 0.5 + 0.5 = 1. This holds only for corners in front of the
        // camera, where local.z is above 0.
        seen.Encapsulate(Vec3{Vec2(local) / (local.z * half) / 2.0f + 0.5f, 0});
    }
    return seen;
}

TEST_F(KitchenModels, AllThatIsTappedIsLargeAndClearOfTheHudOnEveryScreen) {
    constexpr float kThumb = 88.0f / 1080;
    const Bounds clear{{kStationSideMargin, 0.08f, 0}, {1 - kStationSideMargin, 0.8f, 0}};
    for (const StationCase& each : AllStations()) {
        SCOPED_TRACE(EnumName(each.menus));
        const Pose camera = each.station.model.PoseOf("Camera");
        // The camera's pose is in the station's own space; the place's pose carries it into the
        // truck.
        EXPECT_TRUE(
            truck_plan::Room(1).Contains(each.place.GetPose().TransformPoint(camera.position)));
        for (const float aspect : {4.0f / 3, 16.0f / 9, 21.0f / 9}) {
            for (const Fitting* fitting : each.tapped) {
                const Bounds seen = SeenArea(*fitting, camera, aspect);
                EXPECT_TRUE(Encloses(clear, seen))
                    << aspect << ": " << seen.min.x << ".." << seen.max.x << ", " << seen.min.y
                    << ".." << seen.max.y;
                // The aspect turns the width into screen heights, the measure of kThumb: 0.05 of
                // the width at 16:9 is 0.089 of the height, just over the limit of 0.081.
                EXPECT_GT(std::min(seen.Size().x * aspect, seen.Size().y), kThumb);
                // The middle of a fitting must lie in its own area and in no other's, so that a
                // press there means one thing.
                for (const Fitting* other : each.tapped)
                    EXPECT_EQ(SeenArea(*other, camera, aspect).Contains(seen.Center()),
                              other == fitting);
            }
        }
    }
}

TEST_F(KitchenModels, EveryUnitOfEveryRecipeHasATrayOfTheTablesSize) {
    for (const StationCase& each : AllStations()) {
        const auto slotsFor = [&](KQType type, KQCookingStatus status) {
            ptrdiff_t slots = 0;
            // An ingredient may be spread over several trays; their slots are added up before the
            // table's size is compared.
            for (const PrepTray& tray : each.station.trays) {
                if (tray.ingredient == type && tray.status == status)
                    slots +=
                        std::ranges::count(tray.model.Pieces(), "Slots", &Model::Piece::parent);
            }
            return slots;
        };
        for (const KQMenuType menu : GetAllMenuTypesFor(each.menus)) {
            for (const auto& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu)) {
                const KQType type = unit.IngredientType;
                SCOPED_TRACE(EnumName(type));
                const auto& items = Tables().InventoryItemInfo();
                const int size = items.InventoryInfoItemOf(type)->MaxCountInPrepTray;
                EXPECT_EQ(slotsFor(type, KQCookingStatus::Raw), size);
                EXPECT_EQ(slotsFor(type, KQCookingStatus::Cooked),
                          items.ShouldBeCooked(type) ? size : 0);
                EXPECT_EQ(Ingredient(type).isCooked, items.ShouldBeCooked(type));
            }
        }
    }
}

/// How far two units, each the box of its shape turned by its slot, reach into each other: the
/// least of their overlaps along the axes that could part them. Zero or less where they are apart.
float DepthOfOverlap(const Bounds& unit, const Pose& a, const Pose& b) {
    const auto axesOf = [](const Pose& pose) {
        return std::array{pose.rotation * Vec3{1, 0, 0}, pose.rotation * Vec3{0, 1, 0},
                          pose.rotation * Vec3{0, 0, 1}};
    };
    const Vec3 half = unit.Size() / 2.0f;
    // Half the length of the turned box along an axis: a cube of side 1 turned by 45 degrees
    // reaches 0.71 to each side, not 0.5.
    const auto reach = [&](const Pose& pose, Vec3 axis) {
        const auto own = axesOf(pose);
        return half.x * std::abs(glm::dot(own[0], axis)) +
               half.y * std::abs(glm::dot(own[1], axis)) +
               half.z * std::abs(glm::dot(own[2], axis));
    };
    // Measured between the middles of the boxes, as a shape need not be centred on its slot's
    // origin.
    const Vec3 apart = b.TransformPoint(unit.Center()) - a.TransformPoint(unit.Center());
    // Along one axis the overlap is both reaches less the distance: 0.05 + 0.05 - 0.08 = 0.02,
    // while a distance of 0.12 gives -0.02, and one such axis is enough to part the units. Only
    // the axes of the faces are tried, so boxes that are parted only along a slant between two
    // edges still count as overlapping.
    float least = kInfinity;
    for (const Pose* pose : {&a, &b})
        for (const Vec3& axis : axesOf(*pose))
            least =
                std::min(least, reach(a, axis) + reach(b, axis) - std::abs(glm::dot(apart, axis)));
    return least;
}

// However full a station's tray is, its buns, sausages, bottles and slices lie side by side or on
// one another, never drawn into each other.
TEST_F(KitchenModels, UnitsInATrayNeverReachIntoEachOther) {
    constexpr float kTouch = 0.002f;  // Metres.
    for (const StationCase& each : AllStations())
        for (const PrepTray& tray : each.station.trays) {
            const FoodForm form =
                tray.status == KQCookingStatus::Cooked ? FoodForm::Cooked : FoodForm::Prepared;
            const Bounds unit = IngredientShape(tray.ingredient, form).GetBounds();
            std::vector<Pose> slots;
            for (const Model::Piece& piece : tray.model.Pieces())
                if (piece.parent == "Slots")
                    slots.push_back(piece.pose);
            // With j below i, each pair is tested once and no unit against itself.
            for (size_t i = 0; i < slots.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    EXPECT_LE(DepthOfOverlap(unit, slots[i], slots[j]), kTouch)
                        << EnumName(tray.ingredient) << ": units " << j << " and " << i;
        }
}

TEST_F(KitchenModels, MenusShowTheirRecipesAndFitTheirBoxesAndShelves) {
    for (const KQMenuType menu : GetAllMenuTypes()) {
        SCOPED_TRACE(EnumName(menu));
        if (IsMenuTypeDrink(menu))
            continue;
        const Model& packed = IsMenuTypeSide(menu) ? SideDish(menu) : Wrapper(menu);
        EXPECT_TRUE(Encloses(RoomOf(kMenuRoom), packed.GetBounds()));
        if (IsMenuTypeSide(menu))
            continue;
        // The food is measured where the wrapper holds it, so a wrong "Food" pose fails here too.
        EXPECT_TRUE(Encloses(packed.GetBounds(),
                             MenuShape(menu).Placed(packed.PoseOf("Food")).GetBounds()));
        // Compares order and length as well, so a swapped, extra or absent layer fails. The
        // projections take the ingredient out of two different element types.
        EXPECT_TRUE(
            std::ranges::equal(LayersOf(menu), Tables().MenuInfo.Util_GetIngredientsFor(menu), {},
                               &Layer::ingredient, &KQDataTypeIngredientType::IngredientType));
    }
}

TEST_F(KitchenModels, FurnitureKeepsToItsFootprint) {
    for (const StationCase& each : AllStations()) {
        EXPECT_TRUE(Encloses(RoomOf(each.place.footprint.size), each.station.model.GetBounds()));
        EXPECT_TRUE(Encloses(RoomOf(truck_plan::kRack.size), Rack(each.menus).model.GetBounds()));
    }
    for (const KQFoodTruckKind kind : kTruckKinds)
        EXPECT_TRUE(
            Encloses(RoomOf(truck_plan::kStorage.size), IngredientStorage(kind).model.GetBounds()));
}

TEST_F(KitchenModels, EveryIngredientIsLightAndHasItsIcons) {
    // Without this count, a list that came back short or empty would pass the loop unnoticed. It
    // has to change along with the list.
    EXPECT_EQ(AllIngredients().size(), 26u);
    for (const KQType type : AllIngredients()) {
        SCOPED_TRACE(EnumName(type));
        for (const FoodForm form : {FoodForm::Whole, FoodForm::Prepared, FoodForm::Cooked})
            EXPECT_LE(IngredientShape(type, form).TriangleCount(), 110);
        const auto& item = *Tables().InventoryItemInfo().InventoryInfoItemOf(type);
        EXPECT_TRUE(item.InventoryIconOf(KQCookingStatus::Raw));
        // The two icons must differ for an ingredient that is cooked and be the same for one that
        // is not.
        EXPECT_EQ(item.InventoryIconOf(KQCookingStatus::Cooked) !=
                      item.InventoryIconOf(KQCookingStatus::Raw),
                  Ingredient(type).isCooked);
    }
}

/// Of the pixels of two icons at the size that a chip shows them, the share that look plainly
/// different: in another colour, or where the other has none.
float ShareThatDiffers(const SpritePtr& one, const SpritePtr& other) {
    constexpr IVec2 kChipSize{48, 48};
    constexpr float kPlainlyDifferent = 0.3f;
    const Bitmap a = one->texture->Pixels().Shrunk(kChipSize);
    const Bitmap b = other->texture->Pixels().Shrunk(kChipSize);
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color x = Unpack(a.pixels[i]);
        const Color y = Unpack(b.pixels[i]);
        // Weighted by alpha, clear pixels are equal whatever colour they store, while opaque red
        // against a clear pixel is 1 apart, well over 0.3.
        const Vec3 seenX = Vec3{x.r, x.g, x.b} * x.a;
        const Vec3 seenY = Vec3{y.r, y.g, y.b} * y.a;
        differing += Distance(seenX, seenY) > kPlainlyDifferent;
    }
    return float(differing) / float(a.pixels.size());
}

// The icon that the orders, the recipe list and the speech bubbles show is about 50 pixels wide:
// a topping that is a thin line of colour on a dish leaves its icon looking like its neighbours'.
TEST_F(KitchenModels, EachDishOfATruckCanBeToldFromTheOthersAtTheSizeOfAnOrdersRow) {
    // Of 48 by 48 pixels, 2304 in all, at least 231 must differ.
    constexpr float kFewestDiffering = 0.1f;
    for (const KQFoodTruckKind kind : kTruckKinds) {
        std::vector<std::pair<KQMenuType, SpritePtr>> icons;
        // Only the truck's first menu kind is compared, the one that AllStations gives to the main
        // station.
        for (const KQMenuType menu : GetAllMenuTypesFor(GetAllMenuKindsFor(kind)[0])) {
            // A menu without a row is the tables' own fault, which fails the test.
            if (const auto* row = Tables().MenuInfo.MenuInfoOf(menu))
                icons.emplace_back(menu, row->MenuIconSecond());
        }
        for (size_t i = 0; i < icons.size(); ++i) {
            for (size_t j = i + 1; j < icons.size(); ++j) {
                SCOPED_TRACE(
                    fmt::format("{} and {}", EnumName(icons[i].first), EnumName(icons[j].first)));
                EXPECT_GE(ShareThatDiffers(icons[i].second, icons[j].second), kFewestDiffering);
            }
        }
    }
}

}  // namespace
