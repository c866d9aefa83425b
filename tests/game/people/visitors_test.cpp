/*
 * Brings an investor or a promoter into the city and follows the visit to its end. AwaitVisitor
 * creates the visitor and hands back a lease once the sign shows; the tests then talk to the
 * visitor, hire it or move the clock. A lease that turns empty is how they see that the visitor
 * has left.
 */
#include "engine/ui/label.h"
#include "game/people/ad_base.h"
#include "game/people/chat_dialog.h"
#include "game/people/staff_labels.h"
#include "game/store/city/city.h"
#include "tests/game/people/people_test.h"

namespace {

class VisitorsTest : public PeopleTest {
protected:
    void SetUp() override { Open(false); }

    Lease<KQPfNPCADBase> AwaitVisitor(KQStaffType type) {
        const KQPfCity& city = *Day().City();
        Node* spawn = city.GetADPromoter_SpawnPoints();
        KQGameManagerNPC& visitors = GameManager().NPC();
        KQPfNPCADBase* visitor =
            type == KQStaffType::ADStaff_PRStaff
                ? visitors.CreatePRStaff(spawn, city.GetADPromoter_ReadyPoints())
                : visitors.CreateInvestor(spawn, city.GetADPromoter_ReadyPoints());
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return visitor->_jobSeekingSign->IsVisible(); }, 30));
        return visitor;
    }
};

TEST_F(VisitorsTest, OneWaitsFiveHoursAndTalksAndDoesNotWalkOutOnThePlayer) {
    const Lease<KQPfNPCADBase> investor = AwaitVisitor(KQStaffType::ADStaff_Investor);
    EXPECT_EQ(investor->_uiRemainedTime->_textRemainedTime->Text(), "05:00");
    EXPECT_TRUE(
        RunUntil([&] { return investor->GetNode().GetInChildren<KQPfCustomerChatDialog>(); }, 21));

    investor->SetStaffTalkingWithPlayer(true);
    // Sets the clock to 50400 elapsed seconds, so that the wait runs out during the talk. The
    // visitor has to stay and hide its countdown, and may leave only when the talk is switched off
    // below.
    GameManager().DayAndNight().ResetElapsedSecondsWith(14 * 3600);
    RunFor(5);
    EXPECT_TRUE(investor->CanInteract());
    EXPECT_FALSE(investor->_uiRemainedTime->IsVisible());
    investor->SetStaffTalkingWithPlayer(false);
    EXPECT_TRUE(RunUntil([&] { return !investor; }, 30));
}

TEST_F(VisitorsTest, BothGoHomeWhenTheyAreHiredForNoTime) {
    for (const KQStaffType type : {KQStaffType::ADStaff_Investor, KQStaffType::ADStaff_PRStaff}) {
        const Lease<KQPfNPCADBase> visitor = AwaitVisitor(type);
        visitor->SetHiringStatus(KQStaffHiringStatus::HiredPermanantly);
        // The last argument is the length of the hire, 4 * 3600 in the promoter's test and 0 here,
        // so the hire is over as soon as it begins.
        visitor->SetHired(-1, 0, 0);
        EXPECT_TRUE(RunUntil([&] { return !visitor; }, 30));
    }
}

TEST_F(VisitorsTest, ThePromoterWalksTheRoundUntilTheTimeIsUp) {
    const Lease<KQPfNPCADBase> promoter = AwaitVisitor(KQStaffType::ADStaff_PRStaff);
    // Read again after the lease has turned empty, so the test relies on this node outliving the
    // promoter's visit.
    const Node& picket = *As<KQPfNPCADPRStaff>(promoter)->_holdingPicket;
    const auto round = Day().City()->ADStaff_GetWaypointFor(KQStaffType::ADStaff_PRStaff);
    const KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    promoter->SetWaypoints(round);
    promoter->SetHired(clock.GetCurrentDay(), clock.GetCurrentSeconds(), 4 * 3600);
    EXPECT_TRUE(picket.IsActiveSelf());
    // Goes one step past the end to show that the round closes: with three points the order is 0,
    // 1, 2, 0.
    for (size_t i = 0; i <= round.size(); ++i) {
        const Vec3 point = round[i % round.size()]->Position();
        ASSERT_TRUE(RunUntil([&] { return Distance(promoter->Position(), point) < 0.3f; }, 40))
            << i;
    }
    EXPECT_TRUE(RunUntil([&] { return !promoter; }, 240));
    EXPECT_FALSE(picket.IsActiveSelf());
}

}  // namespace
