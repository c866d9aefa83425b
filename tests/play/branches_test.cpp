/*
 * Plays the start of a day once for each of three branches. The fixture sets the branch in its
 * constructor, before a test calls EnterStore, so the store opens on that branch's plan. One test
 * serves a customer by the player's own hands; the other hires crew and leaves the selling to
 * them.
 */
#include "content/models/store/branch_plan.h"
#include "game/kitchen/front/table_base.h"
#include "game/store/city/city.h"
#include "tests/play/play_test.h"

namespace {

using DescriptorElement::KQCityType;

/// A day in each branch, on its own ground plan: the first truck moves there from the park.
class EveryBranch : public PlayTest, public testing::WithParamInterface<KQCityType> {
protected:
    EveryBranch() {
        SkipGuidance();
        SaveBranch(GetParam());
    }

    static const branch_plan::Plan& Plan() { return branch_plan::PlanOf(GetParam()); }
};

TEST_P(EveryBranch, ThePlayerWalksToTheTruckAndServesACustomerFromTheQueue) {
    EnterStore();
    EXPECT_EQ(GameManager().City()->CityType(), GetParam());
    jobs::SellOne(robot);
}

TEST_P(EveryBranch, CrewSellAndAGuestSitsAtATableOnTheSectionsFloor) {
    for (const KQStaffType crew :
         {KQStaffType::FoodTruckCrew_1, KQStaffType::FoodTruckCrew_2, KQStaffType::Busser1}) {
        Archives().Staff().HireStaffPermanantly(Archives().ID().GetNextStaffID(), crew, true, true);
    }
    // The plan is flat, so its y becomes the world's z and the table stands at height 0.
    const Vec2 floor = Plan().sections[0].tableFloor.Center();
    const uint64_t id = SaveTable({floor.x, 0, floor.y});
    EnterStore();
    const KQPfTableBase& table = *Stock().Table_Get(id);
    // Whichever of chairs 0 and 1 the guest takes will do.
    robot.WaitUntil(
        "a guest at the table",
        [&] { return table.IsChairOccupiedByCustomer(0) || table.IsChairOccupiedByCustomer(1); },
        400);
}

INSTANTIATE_TEST_SUITE_P(Each, EveryBranch,
                         testing::Values(KQCityType::City1, KQCityType::City2, KQCityType::City3),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
