/*
 * Exercises the sets of points where people stand: the ordered or unordered waiting line, shared
 * points, the random bag and the staff's ready points. Plain nodes act as people, and points lie a
 * metre apart on the x axis, so a point's index is also its x position. Most checks concern who
 * holds which point after someone leaves.
 */
#include "game/store/points/random_points.h"
#include "game/store/points/staff_ready_points.h"
#include "game/store/points/wait_line.h"
#include "tests/support/engine_test.h"

#include <set>

namespace {

class Points : public EngineTest {
protected:
    /// A metre apart along x.
    static std::vector<Ref<Node>> Row(int count) {
        std::vector<Ref<Node>> nodes;
        for (int i = 0; i < count; ++i) {
            nodes.emplace_back(CreateNode("Point"));
            nodes.back()->SetPosition({float(i), 0, 0});
        }
        return nodes;
    }

    Node& owner = CreateNode("Owner");
    const std::vector<Ref<Node>> people = Row(5);
};

TEST_F(Points, NobodyJoinsAQueueUntilThoseBehindAGapHaveMovedUp) {
    auto& line = owner.Add<KQCustomerWaitLine>();
    line._waitPoints = Row(4);
    // Peeking takes nothing: the first person still gets point 0 below.
    EXPECT_EQ(line.PeekPoint(), line.GetWaitPointAt(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(line.OccupyTail(people[i]), line.GetWaitPointAt(i));
    // Someone already in the line gets their own point back, not a second one.
    EXPECT_EQ(line.OccupyTail(people[2]), line.GetWaitPointAt(2));
    EXPECT_TRUE(line.IsFull());
    EXPECT_EQ(line.GetEmptyPointInFrontOf(2), -1);

    line.UnoccupyPoint(people[1]);
    EXPECT_FALSE(line.IsFull());
    // Point 1 is free, but persons 2 and 3 still stand behind it. Letting a newcomer in now would
    // put them ahead of those two.
    EXPECT_EQ(line.OccupyTail(people[4]), nullptr);
    // The front one goes first: person 2 moves to point 1, which frees point 2 for person 3.
    for (const int i : {2, 3})
        line.ChangeOccupyingPoint(people[i], line.GetEmptyPointInFrontOf(i));
    EXPECT_EQ(line.GetOccupyedPointIndex(people[3]), 2);
    EXPECT_EQ(line.OccupyTail(people[4]), line.GetWaitPointAt(3));
    EXPECT_EQ(line.GetCurrentOccuypingPointCount(), 4);
}

TEST_F(Points, OneWhoGoesBackToThePoolHoldsUpNoQueue) {
    auto& line = owner.Add<KQCustomerWaitLine>();
    line._waitPoints = Row(1);
    line.OccupyTail(people[0]);
    line.WaitingObject_Register(people[0]);
    // Marks the node as used anew. The line must then drop its hold on the point and its waiting
    // entry, without a call to UnoccupyPoint.
    people[0]->RaiseUseCount();

    EXPECT_EQ(line.GetOccupyedPointIndex(people[0]), -1);
    EXPECT_EQ(line.WaitingObject_GetCount(), 0);
    EXPECT_EQ(line.OccupyTail(people[1]), line.GetWaitPointAt(0));
}

TEST_F(Points, AnUnorderedLineFillsItsGaps) {
    auto& line = owner.Add<KQCustomerWaitLine>();
    line._waitPointHasOrder = false;
    // A line without points counts as full, and a random pick falls back to the owner's node.
    EXPECT_TRUE(line.IsFull());
    EXPECT_EQ(line.PeekRandomPoint(), &owner);

    line._waitPoints = Row(3);
    // Taking points 0 and 2 leaves a gap at 1, which an unordered line may hand out directly.
    line.ChangeOccupyingPoint(people[0], 0);
    line.ChangeOccupyingPoint(people[1], 2);
    EXPECT_EQ(line.OccupyPoint(people[2]), line.GetWaitPointAt(1));
    EXPECT_EQ(line.OccupyPoint(people[3]), nullptr);
}

TEST_F(Points, ASharedPointIsHeldUntilItsLastHolderLeaves) {
    auto& points = owner.Add<KQOccupiablePoints>();
    points._allPoints = Row(2);
    points.OccupyPoint(people[0], false, false);
    points.OccupyPoint(people[1], false, false);
    EXPECT_EQ(points.OccupyPoint(people[2], false, false), nullptr);
    // With the last flag set, a person may share a point that is taken; here it is point 1, held
    // by person 1.
    EXPECT_EQ(points.OccupyPoint(people[2], false, true), points.GetPointAt(1));

    // Person 2 still stands on point 1, so the set stays full until that one leaves too.
    points.UnoccupyPoint(people[1]);
    EXPECT_TRUE(points.IsFull());
    points.UnoccupyPoint(people[2]);
    EXPECT_FALSE(points.IsFull());
    // 0.5 is equally far from points 0 and 1, and the lower index wins.
    EXPECT_EQ(points.GetNearestPointIndex({0.5f, 0, 0}), 0);
}

TEST_F(Points, EachRandomPointComesOnceARound) {
    auto& bag = owner.Add<KQRandomPoints>();
    EXPECT_EQ(bag.GetNextRandomPoint(), nullptr);
    bag._randomPoints = Row(3);
    for (int round = 0; round < 3; ++round) {
        std::set<Node*> seen{bag.GetNextRandomPoint(), bag.GetNextRandomPoint()};
        // After two draws one point is left in the round, so index 1 is empty and index 0 tells
        // the next draw in advance.
        EXPECT_EQ(bag.GetPointAt(1), nullptr);
        Node* last = bag.GetPointAt(0);
        EXPECT_EQ(bag.GetNextRandomPoint(), last);
        seen.insert(last);
        EXPECT_EQ(seen.size(), 3u);
    }
}

TEST_F(Points, AFreedReadyPointReturnsOnlyWhenTheOthersHaveRunOut) {
    auto& ready = owner.Add<KQStaffReadyPoints>();
    EXPECT_EQ(ready.GetRandomPointWithMinimalOverlap(), &owner);
    const auto spots = Row(3);
    ready.AddReadyPoints(spots);
    // Adding the same spots again must not double them.
    ready.AddReadyPoints(spots);
    EXPECT_EQ(ready.GetAllPoints().size(), 3u);

    EXPECT_EQ(ready.OccupyNearestPoint(people[0], {}), spots[0].Get());
    EXPECT_EQ(ready.OccupyNearestPoint(people[1], {}), spots[1].Get());
    ready.TryToUnoccupytPoint(people[0]);
    // Point 0 is free again and nearer, but point 2 has not been used yet and goes first. Point 0
    // comes back only for person 3.
    EXPECT_EQ(ready.OccupyNearestPoint(people[2], {}), spots[2].Get());
    EXPECT_EQ(ready.OccupyNearestPoint(people[3], {}), spots[0].Get());

    // With all three held, person 4 still gets somewhere to stand, but no hold is recorded.
    EXPECT_NE(ready.OccupyNearestPoint(people[4], {}), nullptr);
    EXPECT_EQ(ready.GetOccupyingPoint(people[4]), nullptr);
    ready.CleanupPoints();
    EXPECT_EQ(ready.GetOccupyingPoint(people[1]), nullptr);
}

}  // namespace
