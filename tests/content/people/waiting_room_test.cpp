#include "content/models/store/branch_plan.h"
#include "content/models/store/truck_plan.h"
#include "content/templates/people/figure.h"
#include "tests/support/drawn_people.h"
#include "tests/support/game_test.h"

namespace {

using namespace DescriptorElement;

/// Degrees either way by which one who waits for their food turns from facing the window.
constexpr float kTurnWhileWaiting = 25;
/// Metres by which two drawn people may reach into each other, as where a sleeve brushes a sleeve.
constexpr float kSkinDeep = 0.02f;
/// Metres apart beyond which no two places can hold people who reach into each other.
constexpr float kBeyondReach = 1.4f;

struct Place {
    std::string name;
    Pose pose;
    bool turns = false;  ///< Whoever waits there may turn a little.
};

/// The queue at the first truck's counter, its pick-up window's spots and the crowd beside it, in
/// the park. `queue` is in the counter's space.
std::vector<Place> PlacesToWait(std::span<const truck_plan::Spot> queue) {
    const branch_plan::Plan& park = branch_plan::PlanOf(KQCityType::City1);
    const Pose site = park.sites[0].GetPose();
    std::vector<Place> places;
    for (size_t i = 0; i < queue.size(); ++i)
        places.push_back({fmt::format("place {} in the queue", i),
                          site * truck_plan::kCounterPlace.GetPose() * queue[i].GetPose()});
    const std::vector<truck_plan::Spot> pickUp = truck_plan::ServeTableWaitSpots();
    for (size_t i = 0; i < pickUp.size(); ++i)
        places.push_back({fmt::format("pick-up spot {}", i),
                          site * truck_plan::kServeTablePlace.GetPose() * pickUp[i].GetPose()});
    const std::vector<branch_plan::Spot>& crowd = park.sections[0].menuWaiting;
    for (size_t i = 0; i < crowd.size(); ++i)
        places.push_back({fmt::format("crowd spot {}", i), crowd[i].GetPose(), true});
    return places;
}

/// Everybody, twice over, standing as they wait.
class WaitingRoomTest : public GameTest {
protected:
    WaitingRoomTest() {
        for (const KQCustomerType type : GetAllCustomerTypes())
            for (std::vector<Person>* set : {&_first, &_second}) {
                Node& node = CreateNode(std::string(EnumName(type)));
                set->push_back({&node, AddFigure(node, type).Radius()});
            }
        RunFor(1);
    }

    /// The first two places, near enough to each other, on which two people could not stand at
    /// once; empty when there are none.
    std::string FirstClash(const std::vector<Place>& places) const {
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (Length(Flat(places[i].pose.position - places[j].pose.position)) < kBeyondReach)
                    if (std::string clash = _Clash(places[i], places[j]); !clash.empty())
                        return clash;
        return "";
    }

private:
    struct Person {
        Node* node;
        float radius;  ///< The room that the crowd keeps round them.
    };

    static std::vector<float> TurnsAt(const Place& place) {
        return place.turns ? std::vector{-kTurnWhileWaiting, 0.0f, kTurnWhileWaiting}
                           : std::vector{0.0f};
    }

    /// The crowd keeps two people as far apart as their arms reach out, so neither may stand on
    /// their place while the other is on theirs; nearer still, they are drawn into each other.
    std::string _Clash(const Place& a, const Place& b) const {
        const float apart = Length(Flat(a.pose.position - b.pose.position));
        for (const Person& first : _first)
            for (const Person& second : _second) {
                const auto who = [&] {
                    return fmt::format("{} on {} and {} on {}", first.node->Name(), a.name,
                                       second.node->Name(), b.name);
                };
                if (apart < first.radius + second.radius)
                    return fmt::format("{}: {:.2f} m apart, with room for {:.2f}", who(), apart,
                                       first.radius + second.radius);
                for (const float turnA : TurnsAt(a))
                    for (const float turnB : TurnsAt(b)) {
                        first.node->SetPositionAndRotation(a.pose.position,
                                                           a.pose.rotation * Yaw(turnA));
                        second.node->SetPositionAndRotation(b.pose.position,
                                                            b.pose.rotation * Yaw(turnB));
                        const DrawnFigure::Overlap overlap = DrawnFigure::Between(
                            *DrawnFigure::Of(*first.node), *DrawnFigure::Of(*second.node));
                        if (overlap.heads > kSkinDeep || overlap.bodies > kSkinDeep)
                            return fmt::format("{}: heads {:.2f} m into each other, bodies {:.2f}",
                                               who(), overlap.heads, overlap.bodies);
                    }
            }
        return "";
    }

    std::vector<Person> _first;
    std::vector<Person> _second;
};

// Every place where a customer waits, in the queue at the counter, at the pick-up window and in the
// crowd beside it, leaves room for any of them beside any other on the next place, however they
// turn as they wait: nobody is drawn inside another, heads, hair and hats included. A queue drawn
// in to half its spacing leaves no such room.
TEST_F(WaitingRoomTest, EveryPlaceToWaitLeavesRoomForAnybodyBesideTheNext) {
    const std::vector<truck_plan::Spot> queue = truck_plan::CounterQueue();
    EXPECT_EQ(FirstClash(PlacesToWait(queue)), "");

    std::vector<truck_plan::Spot> tight = queue;
    for (truck_plan::Spot& spot : tight)
        spot.position = Lerp(queue.front().position, spot.position, 0.5f);
    EXPECT_NE(FirstClash(PlacesToWait(tight)), "");
}

}  // namespace
