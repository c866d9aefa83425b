#include "content/models/store/truck_plan.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/catalog/menu_type_list.h"
#include "game/people/customer.h"
#include "game/store/city/branch_section.h"
#include "game/store/city/city.h"
#include "game/store/points/random_points.h"
#include "game/store/points/wait_line.h"
#include "game/tables/static_data.h"
#include "tests/game/people/people_test.h"
#include "tests/support/drawn_people.h"
#include "tests/support/store_test.h"
#include "tools/robot/prepared_saves.h"

namespace {

using DescriptorElement::KQCityType;

/// Seconds for which two bodies may touch, as when one brushes past another.
constexpr float kLongestTouch = 0.5f;
/// Seconds for which the crew may touch in a kitchen, whose aisle between two at work is narrower
/// than two bodies: one who has to pass squeezes by.
constexpr float kLongestSqueeze = 2;
/// Seconds by which a clock read from frames may run over.
constexpr double kClockSlack = 1e-3;
/// Seconds between two passers-by: five times the game's busiest, so that they meet the customers
/// on the square.
constexpr Vec2 kPassersBy{2, 4};
constexpr float kDay = 600;  // Seconds.

/// Somebody's body seen from above: a circle as wide as their arms.
struct Body {
    const KQPfNPCBase* person;
    Vec3 position;
    float radius;
    bool isInKitchen;
};

float RadiusOf(const KQPfNPCBase& person) {
    const Bounds& bounds = person.GetNode().Find("Skin")->Get<SkinnedMeshRenderer>()->mesh->bounds;
    return std::max(bounds.max.x, -bounds.min.x);
}

bool IsInKitchen(Vec3 position) {
    return std::ranges::any_of(GameManager().Stock().FoodTruck_GetAll(), [&](const auto* truck) {
        return truck_plan::Room(truck_plan::kLevelCount)
            .Contains(truck->GetNode().InverseTransformPoint(position));
    });
}

using Among = std::function<bool(const KQPfNPCBase&)>;

std::vector<Body> Bodies(const Among& among) {
    std::vector<Body> bodies;
    for (const KQPfNPCBase* person : GetScenes().FindAll<KQPfNPCBase>())
        if (person->GetNode().Find("Skin") && (!among || among(*person)))
            bodies.push_back(
                {person, person->Position(), RadiusOf(*person), IsInKitchen(person->Position())});
    return bodies;
}

/// Metres by which two drawn people may reach into each other, as where a hand brushes a sleeve.
constexpr float kSkinDeep = 0.02f;

/// Times each pair of people for as long as their bodies overlap, and keeps the longest of the
/// overlaps in kitchens and elsewhere.
class OverlapWatch {
public:
    /// Their bodies as circles round their middles, of only those whom `among` names when it is
    /// given.
    void See(double now, const Among& among = {}) {
        const std::vector<Body> bodies = Bodies(among);
        std::vector<Touching> touching;
        for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Body& a = bodies[i];
                const Body& b = bodies[j];
                if (Length(Flat(a.position - b.position)) < a.radius + b.radius)
                    touching.push_back(
                        {a.person, b.person, a.isInKitchen && b.isInKitchen, Describe(a, b)});
            }
        _Track(now, std::move(touching));
    }

    /// Their figures as they are drawn, heads, hair and hats included.
    void See(double now, const std::vector<DrawnFigure>& figures) {
        std::vector<Touching> touching;
        for (size_t i = 0; i < figures.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const DrawnFigure& a = figures[i];
                const DrawnFigure& b = figures[j];
                if (Length(Flat(a.Root().Position() - b.Root().Position())) > kNeverTouch)
                    continue;
                const DrawnFigure::Overlap overlap = DrawnFigure::Between(a, b);
                if (overlap.heads > kSkinDeep || overlap.bodies > kSkinDeep)
                    touching.push_back(
                        {&a.Root(), &b.Root(), false,
                         fmt::format("{} and {}, heads {:.2f} m into each other and bodies {:.2f} "
                                     "after {:.1f} s",
                                     ::Describe(a), ::Describe(b), overlap.heads, overlap.bodies,
                                     now)});
            }
        _Track(now, std::move(touching));
    }

    void Finish() {
        for (const auto& [key, touch] : _touching)
            _End(touch);
        _touching.clear();
    }

    struct Longest {
        double seconds = 0;
        std::string who;
        int overHalfASecond = 0;
    };
    Longest outside;
    Longest inKitchens;

    /// Metres between two people's middles beyond which no pose brings them into each other.
    static constexpr float kNeverTouch = 1.4f;

private:
    struct Touching {
        const void* a;
        const void* b;
        bool isInKitchen;
        std::string who;
    };
    struct Touch {
        double since = 0;
        double until = 0;
        bool isInKitchen = false;
        std::string who;
    };

    static std::string Describe(const Body& a, const Body& b) {
        return fmt::format("{} and {} at ({:.1f}, {:.1f})", a.person->GetNode().Name(),
                           b.person->GetNode().Name(), a.position.x, a.position.z);
    }

    void _Track(double now, std::vector<Touching> touching) {
        std::map<std::pair<const void*, const void*>, Touch> still;
        for (Touching& pair : touching) {
            const auto key = std::minmax(pair.a, pair.b);
            const auto known = _touching.find(key);
            Touch touch = known != _touching.end() ? known->second
                                                   : Touch{.since = now,
                                                           .isInKitchen = pair.isInKitchen,
                                                           .who = std::move(pair.who)};
            touch.until = now;
            touch.isInKitchen &= pair.isInKitchen;
            still[key] = std::move(touch);
        }
        for (const auto& [key, touch] : _touching)
            if (!still.contains(key))
                _End(touch);
        _touching = std::move(still);
    }

    void _End(const Touch& touch) {
        Longest& longest = touch.isInKitchen ? inKitchens : outside;
        const double seconds = touch.until - touch.since;
        longest.overHalfASecond += seconds > kLongestTouch + kClockSlack;
        if (seconds > longest.seconds)
            longest = {seconds, touch.who, longest.overHalfASecond};
    }

    std::map<std::pair<const void*, const void*>, Touch> _touching;
};

class CrowdingTest : public StoreTest {
protected:
    /// The busiest branch: three top trucks with all their crew, its bussers and tables, and
    /// customers coming as fast as they ever do.
    CrowdingTest() {
        platform.step = 1.0f / 30;
        SkipGuidance();
        prepared::LearnEverything();
        Archives().GlobalItems().UnassignFoodTruck(kFirstTruck, true);
        prepared::SaveBussers(KQCityType::City1);
        prepared::SaveTables(KQCityType::City1);
        prepared::SaveTopTruck(KQCityType::City1, 0, KQFoodTruckType::FoodTruck_HotDog1);
        prepared::SaveTopTruck(KQCityType::City1, 1, KQFoodTruckType::FoodTruck_Taco1);
        prepared::SaveTopTruck(KQCityType::City1, 2, KQFoodTruckType::FoodTruck_Burger1);
        Archives().Status().BusinessLevel_SetCurrentLevel(500, true);
    }
};

// Queueing, waiting at the pick-up window, walking the square, sitting side by side: nobody stands
// or walks inside anybody else for longer than it takes to brush past them.
TEST_F(CrowdingTest, NobodyStandsOrWalksInsideAnotherOnABusyDay) {
    StartDay();
    KQStaticData::Instance()->StoreOption.CitizenSpawningPeriodRange = kPassersBy;
    OverlapWatch watch;
    const double end = Time::Now() + kDay;
    while (Time::Now() < end) {
        RunFrames();
        watch.See(Time::Now());
    }
    watch.Finish();
    for (const auto* where : {&watch.outside, &watch.inKitchens})
        fmt::print("{} over half a second, the longest {:.1f} s: {}\n", where->overHalfASecond,
                   where->seconds, where->who);
    EXPECT_LE(watch.outside.seconds, kLongestTouch + kClockSlack) << watch.outside.who;
    EXPECT_LE(watch.inKitchens.seconds, kLongestSqueeze + kClockSlack) << watch.inKitchens.who;
}

/// One truck whose cashier is slow and whose kitchen cooks nothing, so that those who have paid
/// pile up waiting for their food.
class WaitingCrowdTest : public PeopleTest {
protected:
    using Status = KQPfNPCCustomer::KQCustomerStatus;
    static constexpr double kPaymentEvery = 12;  // Seconds.

    WaitingCrowdTest() { platform.step = 1.0f / 30; }

    /// Takes the payment of the one at the counter, if the last was long enough ago.
    void TakeASlowPayment() {
        if (KQPfNPCCustomer* paying = Counter().PendingCustomer();
            Time::Now() >= _nextPayment && paying &&
            paying->CurrentStatus() == Status::Checkingout) {
            paying->SetDidPaymentComplete(true);
            _nextPayment = Time::Now() + kPaymentEvery;
        }
    }

    /// The spots of the crowd that waits at the truck.
    const std::vector<Ref<Node>>& WaitingSpots() const {
        const KQPfCity& city = *GameManager().City();
        const KQPfBranchSection& section =
            *city._sections[city.Section_GetNearestSection(Truck(truck).Position())];
        return section.CustomerMenuWaitingPoints()->_randomPoints;
    }

    bool IsOnWaitingSpot(const KQPfNPCCustomer& customer) const {
        return std::ranges::any_of(WaitingSpots(), [&](const Ref<Node>& spot) {
            return spot.Get() == customer.TargetDestination();
        });
    }

private:
    double _nextPayment = 0;
};

// More customers wait for their food than there are spots to wait on: no two are sent to one spot,
// and nobody stands inside anybody else.
TEST_F(WaitingCrowdTest, MoreWaitForFoodThanThereAreSpotsAndNoneShareOne) {
    constexpr double kRun = 900;    // Seconds.
    constexpr float kApart = 0.5f;  // Between two spots, at the least.
    Stock(200);
    Open();
    OverlapWatch watch;
    int mostWaiting = 0;
    std::string shared;
    const double end = Time::Now() + kRun;
    while (Time::Now() < end) {
        RunFrames();
        TakeASlowPayment();
        std::vector<const KQPfNPCCustomer*> waiting;
        for (const KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers())
            if (const Node* spot = customer->TargetDestination();
                customer->CurrentStatus() == Status::WaitingMenu && spot && spot->Parent() &&
                spot->Parent()->Name() == "MenuWaiting")
                waiting.push_back(customer);
        mostWaiting = std::max(mostWaiting, CountOf(waiting));
        for (size_t i = 0; i < waiting.size() && shared.empty(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const Vec3 spot = waiting[i]->TargetDestination()->Position();
                if (Length(Flat(spot - waiting[j]->TargetDestination()->Position())) < kApart)
                    shared = fmt::format("{} and {} at ({:.2f}, {:.2f}) after {:.0f} s",
                                         waiting[i]->GetNode().Name(), waiting[j]->GetNode().Name(),
                                         spot.x, spot.z, kRun - (end - Time::Now()));
            }
        watch.See(Time::Now());
    }
    watch.Finish();
    fmt::print("most waiting {}, longest overlap {:.2f} s: {}\n", mostWaiting,
               watch.outside.seconds, watch.outside.who);
    EXPECT_GT(mostWaiting, CountOf(WaitingSpots()));
    EXPECT_EQ(shared, "");
    EXPECT_LE(watch.outside.seconds, kLongestTouch + kClockSlack) << watch.outside.who;
}

// One who has had to wait beside the crowd takes a spot of it once its holder goes for their food.
TEST_F(WaitingCrowdTest, OneWhoWaitsBesideTheCrowdMovesUpToASpotThatFrees) {
    constexpr float kThere = 0.3f;   // Metres from a spot.
    constexpr float kSettling = 15;  // Seconds for the last who has paid to join the crowd.
    const auto standsAtTheirSpot = [](const KQPfNPCCustomer& customer) {
        return Length(Flat(customer.Position() - customer.TargetDestination()->Position())) <
               kThere;
    };
    const auto waitsBeside = [&](const KQPfNPCCustomer& customer) {
        const Node* spot = customer.TargetDestination();
        return customer.CurrentStatus() == Status::WaitingMenu && spot && spot->Parent() &&
               spot->Parent()->Name() == "MenuWaiting" && !IsOnWaitingSpot(customer);
    };
    Stock(200);
    Open();
    ASSERT_TRUE(RunUntil(
        [&] {
            TakeASlowPayment();
            return std::ranges::any_of(
                GameManager().Customer().GetAllCustomers(), [&](const auto* customer) {
                    return waitsBeside(*customer) && standsAtTheirSpot(*customer);
                });
        },
        600));
    // Nobody else pays, and the last who has paid joins the crowd, so that only those beside it
    // want a spot.
    GameManager().Customer().PauseSpawn();
    RunFor(kSettling);
    std::vector<Lease<KQPfNPCCustomer>> beside;
    for (KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers())
        if (waitsBeside(*customer))
            beside.emplace_back(customer);
    ASSERT_FALSE(beside.empty());

    const std::vector<KQPfNPCCustomer*> waiting = GameManager().Customer().GetAllCustomers();
    const auto holder = std::ranges::find_if(waiting, [&](const KQPfNPCCustomer* customer) {
        return customer->CurrentStatus() == Status::WaitingMenu && IsOnWaitingSpot(*customer);
    });
    ASSERT_NE(holder, waiting.end());
    const KQPfNPCCustomer& served = **holder;
    const Node* freed = served.TargetDestination();
    HandOutFoodOf(served);
    EXPECT_TRUE(RunUntil(
        [&] {
            return std::ranges::any_of(beside, [&](const Lease<KQPfNPCCustomer>& customer) {
                return customer && customer->TargetDestination() == freed &&
                       standsAtTheirSpot(*customer);
            });
        },
        20));
}

/// A truck whose queue is never short, with a cashier who takes a couple of seconds and the food
/// handed out a little later, at a phone's slow frames: walkers cover several centimetres a frame.
class BusyCounterTest : public PeopleTest {
protected:
    using Status = KQPfNPCCustomer::KQCustomerStatus;
    static constexpr float kCooking = 8;  // Seconds from payment to the pick-up window.

    /// With that many of each ingredient in the storage.
    explicit BusyCounterTest(int units = 400) {
        platform.step = 1.0f / 15;
        KQStaticDataStoreOption& option = KQStaticData::Instance()->StoreOption;
        option.CustomerSpawningPeriodRange = {5, 5};
        option.CustomerMinimumSpawningPeriod = 1;
        Stock(units);
        Open();
    }

    float payingSeconds = 2;  ///< At the till.
    /// Orders that the kitchen hands out together, once that many are ready, as a crew that cooks
    /// a round at a time.
    int round = 1;

    /// One frame of the day, with the till and the kitchen kept going.
    void RunAFrame() {
        RunFrames();
        _TakePayment();
        _HandOutFood();
    }

    bool StepsAside(const KQPfNPCCustomer& customer) const {
        return customer.CurrentStatus() == Status::WaitingMenu &&
               std::ranges::any_of(Counter()._customerGoOutPoints, [&](const Ref<Node>& exit) {
                   return exit.Get() == customer.TargetDestination();
               });
    }

    static bool MovesUpToTheCounter(const KQPfNPCCustomer& customer) {
        const KQCustomerWaitLine* line = customer.CurrentWaitLine();
        return customer.CurrentStatus() == Status::WaitCounter && line &&
               line->GetOccupyedPointIndex(&customer) == 0;
    }

private:
    void _TakePayment() {
        KQPfNPCCustomer* paying = Counter().PendingCustomer();
        if (!paying || paying->CurrentStatus() != Status::Checkingout) {
            _paymentDue.reset();
            return;
        }
        if (!_paymentDue)
            _paymentDue = Time::Now() + payingSeconds;
        if (Time::Now() < *_paymentDue)
            return;
        paying->SetDidPaymentComplete(true);
        _orders.push_back({Lease<KQPfNPCCustomer>(paying), Time::Now() + kCooking});
        _paymentDue.reset();
    }

    void _HandOutFood() {
        std::erase_if(_orders, [](const Order& order) { return !order.customer; });
        const auto isReady = [](const Order& order) { return Time::Now() >= order.ready; };
        if (std::ranges::count_if(_orders, isReady) < round)
            return;
        std::erase_if(_orders, [&](const Order& order) {
            if (!isReady(order) || ServeTable().Tray_IsFull())
                return false;
            HandOutFoodOf(*order.customer);
            return true;
        });
    }

    struct Order {
        Lease<KQPfNPCCustomer> customer;
        double ready;
    };
    std::optional<double> _paymentDue;
    std::vector<Order> _orders;
};

// The next in line walks up to the counter only once the one who has paid has stepped out of their
// way, rather than into them as they turn to go.
TEST_F(BusyCounterTest, TheNextInLineWaitsForTheOneWhoHasPaidToStepAside) {
    constexpr double kRun = 300;  // Seconds.
    int handOvers = 0;
    int touches = 0;
    std::string first;
    Lease<KQPfNPCCustomer> steppingAside;
    const double end = Time::Now() + kRun;
    while (Time::Now() < end) {
        RunAFrame();
        std::vector<const KQPfNPCCustomer*> leaving;
        const KQPfNPCCustomer* next = nullptr;
        for (KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers()) {
            if (StepsAside(*customer)) {
                leaving.push_back(customer);
                handOvers += customer != steppingAside.Get();
                steppingAside = Lease<KQPfNPCCustomer>(customer);
            }
            if (MovesUpToTheCounter(*customer))
                next = customer;
        }
        for (const KQPfNPCCustomer* paid : leaving)
            if (next && Length(Flat(next->Position() - paid->Position())) <
                            RadiusOf(*next) + RadiusOf(*paid)) {
                if (touches++ == 0)
                    first =
                        fmt::format("{} into {} at ({:.2f}, {:.2f})", next->GetNode().Name(),
                                    paid->GetNode().Name(), paid->Position().x, paid->Position().z);
            }
    }
    EXPECT_GT(handOvers, 30);
    EXPECT_EQ(touches, 0) << first;
}

/// The figures of those outside the kitchens within `reach` of `middle` who have somebody else
/// beside them: posing and cutting up a figure is dear.
std::vector<DrawnFigure> FiguresBesideOthers(Vec3 middle, float reach) {
    std::vector<const KQPfNPCBase*> around;
    for (const KQPfNPCBase* person : GetScenes().FindAll<KQPfNPCBase>())
        if (Length(Flat(person->Position() - middle)) < reach && !IsInKitchen(person->Position()))
            around.push_back(person);
    std::vector<DrawnFigure> figures;
    for (const KQPfNPCBase* person : around)
        if (std::ranges::any_of(around, [&](const KQPfNPCBase* other) {
                return other != person && Length(Flat(other->Position() - person->Position())) <
                                              OverlapWatch::kNeverTouch;
            }))
            if (std::optional<DrawnFigure> figure = DrawnFigure::Of(person->GetNode()))
                figures.push_back(std::move(*figure));
    return figures;
}

/// Watches the queue at the counter and the crowd that waits for its food beside it, as they are
/// drawn, through a day at a slow till: joining the queue, moving up, paying, stepping aside and
/// going to wait, all while more come.
class CounterCrowdWatch {
public:
    explicit CounterCrowdWatch(const KQPfCounterBase& counter) : _line(*counter.WaitLine()) {}

    void See() {
        _drawn.See(Time::Now(), _FiguresAround());
        _SeePlaces();
    }

    void Finish() { _drawn.Finish(); }

    /// Of those who have stood still in the queue for a moment, the farthest off their place.
    struct OffPlace {
        float metres = 0;
        std::string who;
    };

    const OverlapWatch::Longest& LongestOverlap() const { return _drawn.outside; }
    const OffPlace& FarthestOffPlace() const { return _offPlace; }
    int MostInTheQueue() const { return _mostInTheQueue; }

private:
    /// Seconds for which one who has come to stand in the queue may still be shuffling into place.
    static constexpr double kSettling = 1;
    /// Metres round the queue's places and the crowd's spots, from the middle of the queue.
    static constexpr float kAround = 4.5f;

    std::vector<DrawnFigure> _FiguresAround() const {
        return FiguresBesideOthers(_line.GetWaitPointAt(_line.GetWaitPointCount() / 2)->Position(),
                                   kAround);
    }

    void _SeePlaces() {
        using Status = KQPfNPCCustomer::KQCustomerStatus;
        int inTheQueue = 0;
        std::map<const void*, double> standing;
        for (const KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers()) {
            const int place = _line.GetOccupyedPointIndex(customer);
            const Status status = customer->CurrentStatus();
            if (place < 0 || status == Status::WaitingMenu || status == Status::GoExit)
                continue;
            ++inTheQueue;
            if (customer->GetNode().Get<NavMeshAgent>()->HasPath())
                continue;
            const auto since = _standingSince.find(customer);
            const double from = since != _standingSince.end() ? since->second : Time::Now();
            standing[customer] = from;
            const Vec3 spot = _line.GetWaitPointAt(place)->Position();
            const float off = Length(Flat(customer->Position() - spot));
            if (Time::Now() - from > kSettling && off > _offPlace.metres)
                _offPlace = {off, fmt::format("{} at place {} after {:.0f} s",
                                              customer->GetNode().Name(), place, Time::Now())};
        }
        _standingSince = std::move(standing);
        _mostInTheQueue = std::max(_mostInTheQueue, inTheQueue);
    }

    const KQCustomerWaitLine& _line;
    OverlapWatch _drawn;
    std::map<const void*, double> _standingSince;
    OffPlace _offPlace;
    int _mostInTheQueue = 0;
};

/// A slow till and customers coming fast, so that the queue fills, watched for a while.
class CounterCrowdTest : public BusyCounterTest {
protected:
    static constexpr double kRun = 600;            // Seconds.
    static constexpr float kOnTheirPlace = 0.15f;  // Metres.

    CounterCrowdTest() {
        payingSeconds = 20;
        KQStaticData::Instance()->StoreOption.CustomerSpawningPeriodRange = {2, 2};
    }

    void ExpectNobodyInsideAnother() {
        CounterCrowdWatch watch(Counter());
        const double end = Time::Now() + kRun;
        while (Time::Now() < end) {
            RunAFrame();
            watch.See();
        }
        watch.Finish();
        const OverlapWatch::Longest& overlap = watch.LongestOverlap();
        fmt::print(
            "at most {} in the queue, {:.2f} m off a place: {}; {} overlaps over half a "
            "second, the longest {:.2f} s: {}\n",
            watch.MostInTheQueue(), watch.FarthestOffPlace().metres, watch.FarthestOffPlace().who,
            overlap.overHalfASecond, overlap.seconds, overlap.who);
        EXPECT_GE(watch.MostInTheQueue(), 5);
        EXPECT_LE(overlap.seconds, kLongestTouch + kClockSlack) << overlap.who;
        EXPECT_LT(watch.FarthestOffPlace().metres, kOnTheirPlace) << watch.FarthestOffPlace().who;
    }
};

// Those who queue at the counter, join it, move up, pay and step aside, and those who wait beside
// it for their food, are never drawn inside one another, heads, hair and hats included, for longer
// than it takes to brush past; and whoever stands in the queue stands on their place in it, which
// a queue too tight for the people in it would push them off.
TEST_F(CounterCrowdTest, NobodyInTheQueueStandsInsideAnother) { ExpectNobodyInsideAnother(); }

/// Watches those who go for their food at the pick-up window, from the moment it is put out there
/// until they take it, and everybody round the window and the queue at the counter, as drawn.
class PickUpWatch {
public:
    PickUpWatch(const KQPfMenuServeTable& window, const KQPfCounterBase& counter)
        : _window(window), _queue(*counter.WaitLine()) {}

    void See() {
        const KQCustomerWaitLine& line = *_window.WaitLine();
        _drawn.See(Time::Now(), FiguresBesideOthers(line.GetWaitPointAt(0)->Position(), kAround));
        for (const KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers()) {
            _SeeTheirFood(*customer);
            _SeeWhereTheyWait(*customer);
        }
    }

    void Finish() {
        _drawn.Finish();
        for (const auto& [customer, since] : _foodOut)
            _Waited(Time::Now() - since,
                    fmt::format("one whose food was out since {:.0f} s", since));
    }

    struct Worst {
        float amount = 0;
        std::string who;
    };

    const OverlapWatch::Longest& LongestOverlap() const { return _drawn.outside; }
    int PickedUp() const { return _pickedUp; }
    /// Metres between the window's place and those who took their food there.
    const Worst& FarthestFromTheWindow() const { return _farthest; }
    /// Seconds from their food being put out to their taking it.
    const Worst& LongestWait() const { return _longestWait; }
    /// Metres into the room of a place in the queue at the counter, of one who waits for food.
    const Worst& DeepestOnTheQueue() const { return _onTheQueue; }

private:
    /// Metres round the window within which everybody is watched.
    static constexpr float kAround = 5;

    void _SeeTheirFood(const KQPfNPCCustomer& customer) {
        const bool isOut =
            customer.CurrentStatus() == KQPfNPCCustomer::KQCustomerStatus::WaitingMenu &&
            _window.Tray_PeekTrayFor(customer.CurrentCustomerOrderID());
        const auto known = _foodOut.find(&customer);
        if (isOut && known == _foodOut.end())
            _foodOut[&customer] = Time::Now();
        if (isOut || known == _foodOut.end())
            return;
        ++_pickedUp;
        const std::string who =
            fmt::format("{} after {:.0f} s", customer.GetNode().Name(), Time::Now());
        _Waited(Time::Now() - known->second, who);
        const float off =
            Length(Flat(customer.Position() - _window.WaitLine()->GetWaitPointAt(0)->Position()));
        if (off > _farthest.amount)
            _farthest = {off, who};
        _foodOut.erase(known);
    }

    /// Those who wait for their food and stand still, away from the counter, keep off every place
    /// of its queue, taken or not: the queue may grow onto it at any moment.
    void _SeeWhereTheyWait(const KQPfNPCCustomer& customer) {
        if (customer.CurrentStatus() != KQPfNPCCustomer::KQCustomerStatus::WaitingMenu ||
            _queue.GetOccupyedPointIndex(&customer) >= 0 ||
            customer.GetNode().Get<NavMeshAgent>()->HasPath())
            return;
        const float room = 2 * RadiusOf(customer);
        for (int i = 0; i < _queue.GetWaitPointCount(); ++i) {
            const float into =
                room - Length(Flat(customer.Position() - _queue.GetWaitPointAt(i)->Position()));
            if (into > _onTheQueue.amount)
                _onTheQueue = {into, fmt::format("{} by place {} of the queue after {:.0f} s",
                                                 customer.GetNode().Name(), i, Time::Now())};
        }
    }

    void _Waited(double seconds, const std::string& who) {
        if (seconds > _longestWait.amount)
            _longestWait = {float(seconds), who};
    }

    const KQPfMenuServeTable& _window;
    const KQCustomerWaitLine& _queue;
    OverlapWatch _drawn;
    std::map<const KQPfNPCCustomer*, double> _foodOut;
    int _pickedUp = 0;
    Worst _farthest;
    Worst _longestWait;
    Worst _onTheQueue;
};

/// A quick till and a kitchen that hands out its orders four at a time, so that several who wait go
/// for their food at once while the queue at the counter is long.
class PickUpRoundTest : public BusyCounterTest {
protected:
    static constexpr double kRun = 600;  // Seconds.

    PickUpRoundTest() {
        payingSeconds = 1;
        round = 4;
        KQStaticData::Instance()->StoreOption.CustomerSpawningPeriodRange = {2, 2};
    }
};

// Several whose orders are out at once go to the pick-up window's line along the truck's side and
// take their food there in turn: each reaches the window, and none waits long. How near those who
// go for their food come to others, and to the places of the queue at the counter, is printed.
TEST_F(PickUpRoundTest, SeveralWhoseFoodIsOutTakeItAtTheWindowInTurn) {
    constexpr float kAtTheWindow = 0.15f;  // Metres.
    // Seconds for a round of four: each walks up and takes about four seconds to pick up.
    constexpr float kLongestWait = 40;
    PickUpWatch watch(ServeTable(), Counter());
    const double end = Time::Now() + kRun;
    while (Time::Now() < end) {
        RunAFrame();
        watch.See();
    }
    watch.Finish();
    const OverlapWatch::Longest& overlap = watch.LongestOverlap();
    fmt::print(
        "{} picked up, the farthest {:.2f} m off the window: {}; the longest wait {:.1f} s: "
        "{}; {:.2f} m on the queue: {}; {} overlaps over half a second, the longest {:.2f} "
        "s: {}\n",
        watch.PickedUp(), watch.FarthestFromTheWindow().amount, watch.FarthestFromTheWindow().who,
        watch.LongestWait().amount, watch.LongestWait().who, watch.DeepestOnTheQueue().amount,
        watch.DeepestOnTheQueue().who, overlap.overHalfASecond, overlap.seconds, overlap.who);
    EXPECT_GT(watch.PickedUp(), 60);
    EXPECT_LT(watch.FarthestFromTheWindow().amount, kAtTheWindow)
        << watch.FarthestFromTheWindow().who;
    EXPECT_LT(watch.LongestWait().amount, kLongestWait) << watch.LongestWait().who;
}

// Those who leave the pick-up window, along the truck's side, go round the queue at the counter
// rather than through the one at its front, who stands with the truck at their back: they may brush
// past one who walks up or steps aside, but for moments only.
TEST_F(BusyCounterTest, LeaversGoRoundTheQueueRatherThanThroughIt) {
    constexpr double kRun = 600;     // Seconds.
    constexpr double kBrushing = 2;  // Seconds in touch, for all the leavers together.
    const auto isInTheQueue = [](const KQPfNPCCustomer& customer) {
        const KQCustomerWaitLine* line = customer.CurrentWaitLine();
        return customer.CurrentStatus() != Status::GoExit && line &&
               line->GetOccupyedPointIndex(&customer) >= 0;
    };
    std::set<uint64_t> leavers;
    double inTouch = 0;
    std::string first;
    const double end = Time::Now() + kRun;
    while (Time::Now() < end) {
        RunAFrame();
        const std::vector<KQPfNPCCustomer*> customers = GameManager().Customer().GetAllCustomers();
        for (const KQPfNPCCustomer* leaver : customers) {
            if (leaver->CurrentStatus() != Status::GoExit || !leaver->DidPaymentComplete())
                continue;
            leavers.insert(leaver->NPC_ID);
            for (const KQPfNPCCustomer* queuer : customers)
                if (isInTheQueue(*queuer) && Length(Flat(leaver->Position() - queuer->Position())) <
                                                 RadiusOf(*leaver) + RadiusOf(*queuer)) {
                    if (inTouch == 0)
                        first = fmt::format("{} through {} at ({:.2f}, {:.2f})",
                                            leaver->GetNode().Name(), queuer->GetNode().Name(),
                                            queuer->Position().x, queuer->Position().z);
                    inTouch += Time::Delta();
                }
        }
    }
    fmt::print("{} leavers, {:.2f} s in touch with the queue\n", leavers.size(), inTouch);
    EXPECT_GT(CountOf(leavers), 60);
    EXPECT_LT(inTouch, kBrushing) << first;
}

/// One truck with customers coming fast and passers-by five times as many as ever, and the player
/// standing in their way.
class PlayersViewTest : public BusyCounterTest {
protected:
    /// Seconds at each spot.
    static constexpr double kStanding = 120;

    PlayersViewTest() {
        KQStaticData::Instance()->StoreOption.CitizenSpawningPeriodRange = kPassersBy;
        KQStaticData::Instance()->StoreOption.CustomerSpawningPeriodRange = {3, 3};
    }

    /// The nearest that the head of anybody on their way elsewhere comes to the player's eye.
    struct Nearest {
        float metres = kInfinity;
        std::string who;
    };
    Nearest WatchFrom(Vec3 spot) {
        // Farther from the player than anybody's reach in a pose, so that those who are going to a
        // spot beside the player are left out.
        constexpr float kGoingElsewhere = 1.5f;
        Player().SetPosition(spot);
        Nearest nearest;
        const double end = Time::Now() + kStanding;
        while (Time::Now() < end) {
            RunAFrame();
            const Vec3 eye = Player().GetBodyEyePoint().Position();
            for (const KQPfNPCCustomer* person : GetScenes().FindAll<KQPfNPCCustomer>()) {
                const Node* goal = person->TargetDestination();
                if (Length(Flat(person->Position() - eye)) > kGoingElsewhere ||
                    !person->GetNode().Get<NavMeshAgent>()->HasPath() ||
                    (goal && Length(Flat(goal->Position() - eye)) < kGoingElsewhere))
                    continue;
                const std::optional<DrawnFigure> figure = DrawnFigure::Of(person->GetNode());
                if (figure && Distance(figure->HeadCentre(), eye) < nearest.metres)
                    nearest = {Distance(figure->HeadCentre(), eye),
                               fmt::format("{} after {:.0f} s", Describe(*figure), Time::Now())};
            }
        }
        return nearest;
    }
};

// Passers-by and customers on their way keep their heads well away from the player's eye where they
// have room, in the queue's way, beside it and among those who wait: they neither fill the view
// nor vanish from it as they pass.
TEST_F(PlayersViewTest, PassersByKeepTheirHeadsOutOfThePlayersView) {
    constexpr float kClearOfTheEye = 0.85f;  // Metres.
    const KQCustomerWaitLine& line = *Counter().WaitLine();
    const Vec3 queue = line.GetWaitPointAt(2)->Position();
    const Vec3 side = line.GetWaitPointAt(2)->Right();
    const struct {
        std::string_view where;
        Vec3 spot;
    } spots[] = {
        {"beside the queue", queue + side * 1.2f},
        {"behind the queue", line.GetWaitPointAt(line.GetWaitPointCount() - 1)->Position() +
                                 line.GetWaitPointAt(0)->Forward() * -1.5f},
        {"where the player starts", Player().Position()},
    };
    for (const auto& [where, spot] : spots) {
        const Nearest nearest = WatchFrom(spot);
        fmt::print("{}: {:.2f} m, {}\n", where, nearest.metres, nearest.who);
        EXPECT_GT(nearest.metres, kClearOfTheEye) << where << ": " << nearest.who;
    }
}

}  // namespace
