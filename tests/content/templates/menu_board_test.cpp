/*
 * Checks which menus the boards on trucks sign, in which order, and whether the strips fit the
 * blackboard. InSpaceOf and MiddleHeightIn bring world positions into the board's space, where
 * ExpectRowsOnTheBlackboard compares them with the planned size. One test takes the boards from
 * whole trucks; the other calls AddMenuBoard with chosen numbers of menus to reach its limits.
 */
#include "content/models/store/menu_board.h"
#include "content/templates/front/facilities.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/object_pool.h"
#include "game/store/food_truck.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using MenuBoard = GameTest;
namespace board_plan = models::menu_board;

Bounds InSpaceOf(const Node& space, const Bounds& world) {
    Bounds local;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose min or max for x, y and z: corner 6, binary 110,
        // gives {0, 1, 1}. All eight are needed because the space may be turned against the
        // world's axes.
        const Vec3 pick{corner & 1, corner >> 1 & 1, corner >> 2};
        local.Encapsulate(space.InverseTransformPoint(world.min + (world.max - world.min) * pick));
    }
    return local;
}

float MiddleHeightIn(const Node& space, const Label& label) {
    Vec3 sum{0};
    for (const Vec3& corner : label.GetRect().WorldCorners())
        sum += space.InverseTransformPoint(corner);
    return sum.y / 4;
}

/// Each strip lies on the blackboard below the title and below the one before it, and the name
/// and the price of its menu are written on it.
void ExpectRowsOnTheBlackboard(const std::vector<Ref<KQPfMenuTag>>& tags) {
    constexpr float kTolerance = 1e-4f;
    ASSERT_FALSE(tags.empty());
    const Node& board = *tags.front()->GetNode().Parent();
    // The lowest height still free. The face is centred on the board's origin, so this starts at
    // half its height less the title and drops to the bottom of each strip in turn.
    float free = board_plan::kFace.y / 2 - board_plan::kTitle;
    for (const KQPfMenuTag* tag : tags) {
        SCOPED_TRACE(EnumName(tag->MenuType()));
        const Bounds strip =
            InSpaceOf(board, tag->GetNode().Find("Model")->Get<MeshRenderer>()->WorldBounds());
        EXPECT_LE(strip.max.y, free + kTolerance);
        EXPECT_GE(strip.min.y, -board_plan::kFace.y / 2 - kTolerance);
        EXPECT_GE(strip.min.x, -board_plan::kFace.x / 2 - kTolerance);
        EXPECT_LE(strip.max.x, board_plan::kFace.x / 2 + kTolerance);
        free = strip.min.y;
        for (const Label* writing :
             {&*tag->_menuScreen[0]->_textMenuName, &*tag->_menuScreen[0]->_textPrice}) {
            const float middle = MiddleHeightIn(board, *writing);
            EXPECT_GT(middle, strip.min.y);
            EXPECT_LT(middle, strip.max.y);
        }
    }
}

TEST_F(MenuBoard, EveryTrucksBoardSignsEachOfItsMenusInTurnOnTheBlackboard) {
    for (const KQFoodTruckType type : KQInteractableType::GetAllFoodTruckTypes()) {
        SCOPED_TRACE(EnumName(type));
        const KQPfFoodTruckBase& truck = *Pool().CreateFoodTruck(type, nullptr);
        RunFrames();
        std::vector<KQMenuType> signed_;
        for (const KQPfMenuTag* tag : truck._menuTags)
            signed_.push_back(tag->MenuType());
        EXPECT_EQ(signed_, GetAllMenuTypesFor(truck.FoodTruckKind()));
        ExpectRowsOnTheBlackboard(truck._menuTags);
        truck.GetNode().Destroy();
    }
}

TEST_F(MenuBoard, TakesAsManyMenusAsItCanShowAndNamesTheTruckThatSellsMore) {
    constexpr KQFoodTruckKind kTacos = KQFoodTruckKind::FoodTruck_Taco;
    const std::vector<KQMenuType> sold = GetAllMenuTypesFor(kTacos);
    // A single menu, then the numbers on both sides of the two limits.
    for (const int count : {1, board_plan::kFullRows, board_plan::kFullRows + 1,
                            board_plan::kMostRows, board_plan::kMostRows + 1}) {
        SCOPED_TRACE(count);
        std::vector<KQMenuType> menus;
        // Starts over when more are wanted than are sold: with 3 sold, a count of 5 takes menus 0,
        // 1, 2, 0, 1.
        for (int i = 0; i < count; ++i)
            menus.push_back(sold[size_t(i) % sold.size()]);
        std::vector<Ref<KQPfMenuTag>> tags;
        Node& root = Instantiate(
            {"Board", [&](Node& root) { tags = AddMenuBoard(root, kTacos, menus, {}); }});
        RunFrames();

        EXPECT_EQ(tags.size(), size_t(std::min(count, board_plan::kMostRows)));
        ExpectRowsOnTheBlackboard(tags);
        // Taken anew for each count, so that a fault is matched with the board that raised it.
        // Only a board given too many menus may raise one, and it names the kind of truck.
        const std::vector<std::string> faults = Faults().Take();
        if (count <= board_plan::kMostRows)
            EXPECT_THAT(faults, testing::IsEmpty());
        else
            EXPECT_THAT(faults, testing::ElementsAre(HasSubstr("FoodTruck_Taco")));
        root.Destroy();
    }
}

}  // namespace
