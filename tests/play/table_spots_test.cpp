#include "content/models/front/dining.h"
#include "content/models/store/branch_plan.h"
#include "engine/render/line_renderer.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/table_base.h"
#include "game/store/guide_line.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/tutorial/target_indicators.h"
#include "tests/play/play_test.h"

namespace {

using DescriptorElement::KQCityType;
using enum KQInteractionType;

/// Metres short of the line's end from which the player puts the piece down where the arrow is.
constexpr float kShortOfTheEnd = 3;
/// Metres that the arrow and the line's end may lie from the spot that the piece is put down at.
constexpr float kOnTheSpot = 0.35f;

/// The point of the way that lies that many metres short of its end, or its start.
Vec3 ShortOfTheEnd(const std::vector<Vec3>& way, float metres) {
    for (size_t i = way.size() - 1; i > 0; --i) {
        const float length = Distance(way[i], way[i - 1]);
        if (length >= metres)
            return Lerp(way[i], way[i - 1], metres / length);
        metres -= length;
    }
    return way.front();
}

/// In each branch, with the tables that a player may have put down already where the way led
/// them, on all three of its floors and one of the second day's lesson, every table that comes in
/// a box is put down where the arrow and the line lead.
class TableSpots : public PlayTest, public testing::WithParamInterface<KQCityType> {
protected:
    TableSpots() {
        SkipGuidance();
        SaveBranch(GetParam());
    }

    static const branch_plan::Plan& Plan() { return branch_plan::PlanOf(GetParam()); }

    /// Follows the line to a little short of its end, puts the crosshair where the arrow stands,
    /// and puts the piece down there.
    void PlaceWhereLed(std::string_view piece) {
        const auto* arrow = sight::Find<KQPfTargetIndicator>();
        const auto* line = sight::Find<KQPfGuideLineToTarget>();
        ASSERT_TRUE(arrow && line) << piece;
        const Vec3 spot = Flat(arrow->Position());
        std::vector<Vec3> way = line->_lineForeground->points;
        EXPECT_FALSE(way.empty()) << piece << ": no way leads to " << spot.x << ", " << spot.z;
        if (way.empty())
            way = {Flat(Player().Position()), spot};
        EXPECT_LT(Distance(Flat(way.back()), spot), kOnTheSpot) << piece;

        robot.WalkTo(Flat(ShortOfTheEnd(way, kShortOfTheEnd)));
        robot.LookAt(spot);
        robot.Wait(0.2f);
        robot.Shot(piece);
        EXPECT_TRUE(Player().CanPlaceFurniture()) << piece << " at " << spot.x << ", " << spot.z;
        const size_t before = Stock().Table_GetAll().size();
        robot.Press(PlaceFurniture_Place);
        ASSERT_EQ(Stock().Table_GetAll().size(), before + 1) << piece;
        EXPECT_LT(Distance(Flat(Stock().Table_GetAll().back()->Position()), spot), kOnTheSpot)
            << piece;
    }
};

TEST_P(TableSpots, EveryTableStandsWhereTheWayLeads) {
    for (const branch_plan::Section& section : Plan().sections)
        SaveTable({section.tableFloor.Center().x, 0, section.tableFloor.Center().y});
    if (GetParam() == KQCityType::City1)
        SaveTable({-3.5f, 0, -8});
    const Vec3 delivery = Plan().delivery.position;
    std::vector<std::pair<uint64_t, std::string>> boxes;
    for (const int round : {0, 1})
        for (const KQType type : models::kTableTypes) {
            // In two rows of three about the spot where boxes are delivered, clear of each other.
            const Vec3 place = delivery + Vec3{1.2f * (float(boxes.size() % 3) - 1), 0,
                                               1.2f * (float(boxes.size() / 3) - 0.5f)};
            boxes.emplace_back(SaveBox(type, place),
                               fmt::format("{}_{}", EnumName(type), round ? "turned" : "as_is"));
        }
    EnterStore();

    for (const auto& [id, piece] : boxes) {
        jobs::PickUp(robot, *Stock().FindContainerBoxFor(id));
        robot.Press(BoxOpen);
        // A turned piece may need another spot.
        if (piece.ends_with("turned"))
            robot.Press(PlaceFurniture_RotateNormal);
        robot.Wait(0.5f);
        PlaceWhereLed(piece);
        if (HasFatalFailure())
            return;
        jobs::ThrowAwayBox(robot);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, TableSpots,
                         testing::Values(KQCityType::City1, KQCityType::City2, KQCityType::City3),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
