#include "engine/navigation/navigation.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_components.h"
#include "tests/support/engine_test.h"

namespace {

constexpr float kFloor = 0.1f;

/// 30 by 30 metres, with a planter south of the middle.
NavMeshData Lot() {
    static const NavMeshData data = [] {
        NavMeshSource source;
        source.AddFloor({}, {30, 30});
        source.AddBlock({0, 0.4f, -5}, {6, 0.8f, 1});
        return NavMeshData(source);
    }();
    return data;
}

/// An aisle 1.2 wide and 6 long, along z.
NavMeshData Aisle() {
    NavMeshSource source{.cellSize = 0.05f, .agentRadius = 0.25f};
    source.AddFloor({0, kFloor, 0}, {1.2f, 6});
    return NavMeshData(source);
}

float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Distance(corners[i - 1], corners[i]);
    return length;
}

class NavigationTest : public EngineTest {
protected:
    /// Its door is at the back, and it is built at the origin before it drives to its site.
    static Node& Truck(Vec3 site, float yaw) {
        Node& truck = CreateNode("Truck");
        auto& surface = truck.Add<NavMeshSurface>();
        surface._data = Aisle();
        surface.AddData();
        truck.Add<NavMeshObstacle>(Vec3{2.6f, 2, 6.2f}, Vec3{0, 1, 0})._sparesOwnSurface = true;
        auto& link = truck.Add<NavMeshLink>();
        link.SetStartPoint({0, kFloor, -2.6f});
        link.SetEndPoint({0, 0, -3.6f});
        EXPECT_TRUE(Navigation::SamplePosition({0, kFloor, 0}, 0.01f));
        truck.SetPositionAndRotation(site, Yaw(yaw));
        return truck;
    }

    NavMeshAgent& Agent(Vec3 at) {
        auto& agent = CreateNode("Agent").Add<NavMeshAgent>();
        agent.avoidancePriority = 50 + int(agents.size());
        agent.Warp(at);
        agents.push_back(&agent);
        return agent;
    }

    /// Notes how near any two came on the way.
    bool RunUntilAllArrive(float seconds) {
        return RunUntil(
            [this] {
                for (size_t i = 0; i < agents.size(); ++i)
                    for (size_t j = 0; j < i; ++j)
                        nearestPass =
                            std::min(nearestPass, Distance(At(*agents[i]), At(*agents[j])));
                return std::ranges::none_of(agents, &NavMeshAgent::HasPath);
            },
            seconds);
    }

    static Vec3 At(const NavMeshAgent& agent) { return agent.GetNode().Position(); }

    NavMeshHandle lot = Navigation::AddData(Lot());
    std::vector<NavMeshAgent*> agents;
    float nearestPass = kInfinity;
};

TEST_F(NavigationTest, SamplingFollowsDataSetsAndObstaclesAtOnce) {
    EXPECT_TRUE(IsNear(*Navigation::SamplePosition({3, 0.05f, 3}, 0.1f), {3, 0, 3}));
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, -5}, 0.5f));
    EXPECT_FALSE(Navigation::AddData({}));

    auto& table = CreateNode("Table").Add<NavMeshObstacle>(Vec3{1}, Vec3{0, 0.5f, 0});
    EXPECT_FALSE(Navigation::SamplePosition({}, 0.6f));
    table.GetNode().SetPosition({5, 0, 5});
    EXPECT_TRUE(Navigation::SamplePosition({}, 0.1f));
    EXPECT_FALSE(Navigation::SamplePosition({5, 0, 5}, 0.6f));
    table.SetEnabled(false);
    EXPECT_TRUE(Navigation::SamplePosition({5, 0, 5}, 0.1f));

    const NavMeshHandle second = Navigation::AddData(Lot(), {100, 0, 0});
    Navigation::RemoveData(lot);
    Navigation::RemoveData(lot);
    EXPECT_FALSE(Navigation::SamplePosition({}, 1));
    EXPECT_TRUE(Navigation::SamplePosition({100, 0, 0}, 0.1f));
    Navigation::RemoveAllData();
    EXPECT_FALSE(second);
}

TEST_F(NavigationTest, PathsAreStraightInTheOpenAndTautRoundBlocks) {
    EXPECT_EQ(Navigation::FindPath({-13, 0, -2}, {12, 0, 13}).size(), 2u);
    const auto around = Navigation::FindPath({1, 0, -12}, {1, 0, 12});
    EXPECT_GT(around.size(), 2u);
    EXPECT_LT(LengthOf(around), 25.2f);
    EXPECT_TRUE(Navigation::FindPath({}, {40, 0, 0}).empty());

    CreateNode("Thin fence").Add<NavMeshObstacle>(Vec3{40, 2, 0.02f}, Vec3{0, 1, 8});
    EXPECT_TRUE(IsNear(Navigation::FindPath({}, {0, 0, 12}).back(), {0, 0, 7.6f}, 0.2f));
}

TEST_F(NavigationTest, DestinationIsPendingOrMeasuredAndRefusalsChangeNothing) {
    NavMeshAgent& agent = Agent({});
    EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    EXPECT_TRUE(agent.IsPathPending());
    RunFrames();
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.05f);
    RunFor(1);
    EXPECT_NEAR(Length(agent.Velocity()), agent.speed, 0.01f);
    EXPECT_TRUE(IsNear(agent.GetNode().Forward(), axis::kRight));

    agent.SetEnabled(false);
    const Vec3 halted = At(agent);
    EXPECT_FALSE(agent.SetDestination({}));
    RunFor(0.5f);
    agent.SetEnabled(true);
    RunFor(0.5f);
    EXPECT_EQ(At(agent), halted);
}

TEST_F(NavigationTest, AgentWalksOffAChairAndRoundATablePutInItsWay) {
    CreateNode("Chair").Add<NavMeshObstacle>();
    NavMeshAgent& agent = Agent({0.2f, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    RunFrames(2);
    EXPECT_LT(At(agent).x, 0.3f);
    RunFor(0.5f);
    CreateNode("Table").Add<NavMeshObstacle>(Vec3{2}, Vec3{6, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return At(agent).x > 6; }));
    EXPECT_GT(std::abs(At(agent).z), 1.1f);
    ASSERT_TRUE(RunUntilAllArrive(5));
    EXPECT_TRUE(IsNear(At(agent), {10, 0, 0}));
}

// They fill the aisle from side to side, so that each can pass those who stand already.
TEST_F(NavigationTest, SixAgentsGoRoundABlockAndOverALinkIntoAMovedSurface) {
    const auto play = [this] {
        const Node& truck = Truck({4, 0, 7}, 70);
        const auto goal = [&](int i) {
            return truck.TransformPoint({i % 2 ? 0.3f : -0.3f, kFloor, 2.5f - 0.9f * float(i)});
        };
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(
                Agent({float(i % 4) - 1.5f, 0, -8.0f - float(i / 4)}).SetDestination(goal(i)));
        RunFor(4);
        const Vec3 underWay = At(*agents[5]);
        EXPECT_TRUE(RunUntilAllArrive(20));
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(IsNear(At(*agents[i]), goal(i), 0.05f)) << i;
        return underWay;
    };
    const Vec3 first = play();
    ReplaceEngine();
    agents.clear();
    Navigation::AddData(Lot());
    EXPECT_EQ(play(), first);
}

// The aisle has room for one walker beside one who works at its side, and none for two abreast:
// they squeeze past each other, and each ends on its spot, or beside it where somebody who made
// room for them stands, clear of the others.
TEST_F(NavigationTest, CrewsSwapTrucksPastEachOtherAndAWorkerInTheAisle) {
    const Node* trucks[] = {&Truck({-6, 0, 6}, 0), &Truck({6, 0, 6}, 200)};
    for (const Node* truck : trucks)
        Agent(truck->TransformPoint({0.3f, kFloor, -1.5f})).SetEnabled(false);
    std::vector<Vec3> goals;
    for (int i = 0; i < 8; ++i) {
        const Vec3 station{0, kFloor, 0.7f * float(i / 2)};
        goals.push_back(trucks[1 - i % 2]->TransformPoint(station));
        NavMeshAgent& crew = Agent(trucks[i % 2]->TransformPoint(station));
        crew.goalPatience = 2;
        ASSERT_TRUE(crew.SetDestination(goals.back()));
    }
    ASSERT_TRUE(RunUntilAllArrive(60));
    RunFor(1);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(IsNear(At(*agents[i + 2]), goals[i], 1)) << i;
    for (const NavMeshAgent* a : agents)
        for (const NavMeshAgent* b : agents)
            EXPECT_TRUE(a == b || Distance(At(*a), At(*b)) >= a->radius + b->radius);
}

// One who stands in the middle of the aisle leaves no room to pass on either side: a walker told to
// squeeze by once held up gets past within moments, where a patient one waits for many seconds.
TEST_F(NavigationTest, AWalkerWhoSqueezesWhenHeldUpGetsPastAWorkerInTheAisleAtOnce) {
    Truck({0, 0, 6}, 0);
    Agent({0, kFloor, 6});
    NavMeshAgent& walker = Agent({0, kFloor, 4});
    walker.squeezesAfter = 0.3f;
    ASSERT_TRUE(walker.SetDestination({0, kFloor, 8}));
    EXPECT_TRUE(RunUntil([&] { return !walker.HasPath(); }, 4));
}

TEST_F(NavigationTest, ClosedDoorStopsAnAgentOutsideTheHull) {
    Truck({0, 0, 6}, 0).Get<NavMeshLink>()->SetEnabled(false);
    ASSERT_TRUE(Agent({8, 0, 6}).SetDestination({0.2f, kFloor, 6}));
    ASSERT_TRUE(RunUntilAllArrive(10));
    EXPECT_TRUE(IsNear(At(*agents[0]), {1.6f, 0, 6}, 0.15f));
}

TEST_F(NavigationTest, WalkersKeepClearOfEachOtherAndOfAQueue) {
    for (int i = 0; i < 4; ++i)
        Agent({0, 0, 6 + 0.8f * float(i)}).SetEnabled(false);
    ASSERT_TRUE(Agent({0, 0, 13}).SetDestination({0, 0, 4}));
    ASSERT_TRUE(Agent({-6, 0, 0}).SetDestination({6, 0, 0}));
    ASSERT_TRUE(Agent({6, 0, 0}).SetDestination({-6, 0, 0}));
    ASSERT_TRUE(Agent({5, 0, -10}).SetDestination({13, 0, -10}));
    ASSERT_TRUE(Agent({9, 0, -14}).SetDestination({9, 0, -6}));
    ASSERT_TRUE(RunUntilAllArrive(5));
    EXPECT_GT(nearestPass, 0.4f);
    EXPECT_EQ(At(*agents[0]), Vec3(0, 0, 6));
}

// A queue stands out from the planter's side, its front against it: one who walks along that side
// goes round the queue's end, and one who squeezes past those who stand goes through as before.
TEST_F(NavigationTest, AWalkerAlongAWallGoesRoundAQueueThatStandsOutFromIt) {
    constexpr float kFront = -4.5f + 0.3f;  // Against the planter's north side.
    for (int i = 0; i < 3; ++i)
        Agent({0, 0, kFront + 0.8f * float(i)});
    const auto nearestToTheQueue = [&](NavMeshAgent& walker) {
        float nearest = kInfinity;
        (void)RunUntil(
            [&] {
                for (size_t i = 0; i < 3; ++i)
                    nearest = std::min(nearest, Length(Flat(At(walker) - At(*agents[i]))));
                return !walker.HasPath();
            },
            20);
        return nearest;
    };
    NavMeshAgent& walker = Agent({-2.5f, 0, kFront});
    ASSERT_TRUE(walker.SetDestination({2.5f, 0, kFront}));
    EXPECT_GT(nearestToTheQueue(walker), 2 * walker.radius);
    EXPECT_TRUE(IsNear(At(walker), {2.5f, 0, kFront}, 0.1f));

    NavMeshAgent& squeezer = Agent({2.5f, 0, kFront + 0.1f});
    squeezer.squeezesAfter = 0.3f;
    ASSERT_TRUE(squeezer.SetDestination({-2.5f, 0, kFront}));
    EXPECT_LT(nearestToTheQueue(squeezer), 2 * squeezer.radius);
}

TEST_F(NavigationTest, WalkersGoRoundABystanderAndWaitForOneWhoStandsOnTheirGoal) {
    Node& bystander = CreateNode("Bystander");
    bystander.SetPosition({0, 0, 4});
    bystander.Add<NavMeshBystander>().radius = 0.3f;
    const auto nearest = [&] {
        float nearest = kInfinity;
        (void)RunUntil(
            [&] {
                for (const NavMeshAgent* agent : agents)
                    nearest = std::min(nearest, Distance(At(*agent), bystander.Position()));
                return std::ranges::none_of(agents, &NavMeshAgent::HasPath);
            },
            5);
        return nearest;
    };
    // Straight at the bystander, one from each side and one offset, as though behind each other.
    ASSERT_TRUE(Agent({0, 0, 0}).SetDestination({0, 0, 8}));
    ASSERT_TRUE(Agent({0.1f, 0, 9}).SetDestination({0.1f, 0, 1}));
    ASSERT_TRUE(Agent({-0.2f, 0, -1}).SetDestination({-0.2f, 0, 7}));
    EXPECT_GT(nearest(), 0.5f);
    EXPECT_TRUE(std::ranges::none_of(agents, &NavMeshAgent::HasPath));

    NavMeshAgent& late = Agent({3, 0, 4});
    ASSERT_TRUE(late.SetDestination(bystander.Position()));
    EXPECT_GT(nearest(), 0.5f);
    EXPECT_TRUE(late.HasPath());
    bystander.SetPosition({0, 0, 6});
    EXPECT_TRUE(RunUntil([&] { return !late.HasPath(); }, 2));
    EXPECT_TRUE(IsNear(At(late), {0, 0, 4}, 0.02f));
}

// One who gives berths passes a bystander at their berth where there is room, yet still walks up to
// a goal within it; one who gives none passes at arm's length.
TEST_F(NavigationTest, AWalkerWhoGivesBerthsPassesABystanderAtTheBerthYetReachesAGoalInIt) {
    Node& bystander = CreateNode("Bystander");
    bystander.SetPosition({0, 0, 4});
    auto& standing = bystander.Add<NavMeshBystander>();
    standing.radius = 0.3f;
    standing.berth = 1;
    const struct {
        bool givesBerths;
        float nearest, farthest;  ///< Between which it passes, in metres.
    } cases[] = {{true, 0.95f, 1.5f}, {false, 0.5f, 0.9f}};
    for (const auto& [givesBerths, nearest, farthest] : cases) {
        NavMeshAgent& walker = Agent({0.05f, 0, 0});
        walker.givesBerths = givesBerths;
        ASSERT_TRUE(walker.SetDestination({0.05f, 0, 8}));
        float passed = kInfinity;
        EXPECT_TRUE(RunUntil(
            [&] {
                passed = std::min(passed, Length(Flat(At(walker) - bystander.Position())));
                return !walker.HasPath();
            },
            10));
        EXPECT_GT(passed, nearest) << givesBerths;
        EXPECT_LT(passed, farthest) << givesBerths;
        walker.GetNode().SetActive(false);
    }

    NavMeshAgent& customer = Agent({3, 0, 1});
    customer.givesBerths = true;
    ASSERT_TRUE(customer.SetDestination({0.7f, 0, 4}));
    ASSERT_TRUE(RunUntil([&] { return !customer.HasPath(); }, 10));
    EXPECT_TRUE(IsNear(At(customer), {0.7f, 0, 4}, 0.05f));
}

// In an aisle too narrow to pass, a walker waits for as long as the bystander stays, never
// pushing into them, and goes on once they step aside.
TEST_F(NavigationTest, AWalkerWithNoWayPastABystanderWaitsOutsideThemAndGoesOn) {
    const Node& truck = Truck({-6, 0, 6}, 0);
    Node& bystander = CreateNode("Bystander");
    bystander.SetPosition(truck.TransformPoint({0, kFloor, 0}));
    bystander.Add<NavMeshBystander>().radius = 0.3f;
    NavMeshAgent& walker = Agent(truck.TransformPoint({0.1f, kFloor, -2.2f}));
    const Vec3 goal = truck.TransformPoint({0, kFloor, 2.2f});
    ASSERT_TRUE(walker.SetDestination(goal));

    float nearest = kInfinity;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        nearest = std::min(nearest, Distance(At(walker), bystander.Position()));
    }
    EXPECT_GT(nearest, 0.5f);
    EXPECT_TRUE(walker.HasPath());

    bystander.SetPosition(truck.TransformPoint({0, kFloor, -5}));
    ASSERT_TRUE(RunUntilAllArrive(4));
    EXPECT_TRUE(IsNear(At(walker), goal, 0.02f));
}

// The crew works round the player: one told to squeeze by once held up brushes past a bystander who
// stands in the middle of the aisle, rather than wait behind them for as long as they stay.
TEST_F(NavigationTest, AWalkerWhoSqueezesWhenHeldUpGetsPastABystanderInTheAisle) {
    const Node& truck = Truck({-6, 0, 6}, 0);
    Node& bystander = CreateNode("Bystander");
    bystander.SetPosition(truck.TransformPoint({0, kFloor, 0}));
    bystander.Add<NavMeshBystander>().radius = 0.3f;
    NavMeshAgent& walker = Agent(truck.TransformPoint({0.1f, kFloor, -2.2f}));
    walker.squeezesAfter = 0.3f;
    const Vec3 goal = truck.TransformPoint({0, kFloor, 2.2f});
    ASSERT_TRUE(walker.SetDestination(goal));
    ASSERT_TRUE(RunUntilAllArrive(4));
    EXPECT_TRUE(IsNear(At(walker), goal, 0.02f));
}

// Walkers wait a little for each other where there is no room, and stop beside one who stands on
// their goal, but nobody is held up for long. A few at a time go into the truck's aisle, which has
// room to stand for only so many.
TEST_F(NavigationTest, NobodyOfABusyCrowdIsLateOrLeavesTheMesh) {
    constexpr float kWaitingAllowed = 4;  // Seconds.
    constexpr int kCrowd = 40;
    Random random(7);
    const Node& truck = Truck({-7, 0, 5}, 25);
    for (int i = 0; i < 12; ++i) {
        Node& table = CreateNode("Table");
        table.SetPositionAndRotation({1.0f + 3 * float(i % 4), 0, 3 * float(i / 4)},
                                     Yaw(30 * float(i)));
        table.Add<NavMeshObstacle>(Vec3{1.4f});
    }
    const auto somewhere = [&] {
        const Vec2 spot = random.InsideUnitCircle() * 13.0f;
        const Vec3 inside = truck.TransformPoint({0, kFloor, random.Range(-2.5f, 2.5f)});
        return *Navigation::SamplePosition(random.Chance(0.05f) ? inside : Vec3{spot.x, 0, spot.y},
                                           3);
    };
    for (int i = 0; i < kCrowd; ++i) {
        NavMeshAgent& agent = Agent(somewhere());
        agent.acceleration = 4;
        agent.goalPatience = 2;
    }

    std::vector<Vec3> goals(agents.size());
    std::vector<double> deadlines(agents.size());
    for (int frame = 0; frame < 1800; ++frame) {
        platform.step = frame % 200 < 20 ? 0.1f : 1.0f / 60;
        for (size_t i = 0; i < agents.size(); ++i) {
            NavMeshAgent& agent = *agents[i];
            ASSERT_TRUE(agent.IsOnNavMesh());
            if (agent.HasPath()) {
                ASSERT_LT(Time::Now(), deadlines[i]) << "agent " << i;
                continue;
            }
            // One who has just come to stand may already have made room for somebody.
            ASSERT_TRUE(frame == 0 || agent.StoppedShort() || IsNear(At(agent), goals[i], 0.15f))
                << "agent " << i;
            goals[i] = somewhere();
            const float length = LengthOf(Navigation::FindPath(At(agent), goals[i]));
            deadlines[i] = Time::Now() + 2 * length / agent.speed + kWaitingAllowed;
            ASSERT_TRUE(agent.SetDestination(goals[i]));
        }
        RunFrames();
    }
}

}  // namespace
