/*
 * Checks the pool that hands out objects built from templates and takes them back, the hub that
 * outlives scenes, and the mapping from catalog types to template ids. PoolTest registers a
 * template under a marker id. Pop then takes a Crate from the pool and DestroySelf gives it back,
 * so the next Pop shows whether that Crate is used again. Objects that are really destroyed are
 * followed through Ref, which tests false afterwards.
 */
#include "game/core/object_pool.h"

#include "engine/tween/curve.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/core/objects/tween_object.h"
#include "tests/support/game_test.h"

namespace {

/// A range marker, so that no real template has it.
constexpr PoolId kCrate = PoolId::ElementBegin;

// Tells a new object from a reused one: the count lasts while the crate waits in the pool, so 1
// after a Pop means newly made and 2 means handed out again.
class Crate : public KQPfTweenObjectBase {
public:
    int uses = 0;
    // Makes the crate give itself back in the middle of its own destruction, the case where a
    // dying object could end up in the pool.
    bool returnsWhenDestroyed = false;

    void InitializeObjectPool() override { ++uses; }

private:
    void _MyOnDestroy() override {
        if (returnsWhenDestroyed)
            DestroySelf();
    }
};

class PoolTest : public GameTest {
protected:
    // Registered in the constructor, so the template is there before the body of a test asks for a
    // crate.
    PoolTest() {
        GetResources().AddTemplate(PathOf(kCrate), [](Node& root) { root.Add<Crate>(); });
    }

    static Crate* Pop(Node* parent = nullptr) { return Pool().PopupObject<Crate>(kCrate, parent); }
};

TEST_F(PoolTest, HandsOutWhatWaitedLongestAndEachOnlyOnce) {
    Crate* first = Pop();
    Crate* second = Pop();
    // Taken while the crate is out. It ends with the return and does not come back to life when
    // the same crate is handed out again.
    const Lease<Crate> lease = first;
    first->DestroySelf();
    second->DestroySelf();
    // The second return of the same crate must not queue it twice; otherwise the third Pop below
    // would give it out again, with 3 uses instead of 1.
    first->DestroySelf();
    EXPECT_FALSE(lease);
    EXPECT_TRUE(first->IsObjectPooled());

    // The crate returned first comes out first.
    EXPECT_EQ(Pop(), first);
    EXPECT_EQ(Pop(), second);
    EXPECT_EQ(Pop()->uses, 1);
    EXPECT_EQ(first->uses, 2);
    EXPECT_FALSE(lease);
}

TEST_F(PoolTest, CleanupSparesWhatIsHandedOutAndTheDyingAreNotReused) {
    const Ref<Crate> held = Pop();
    const Ref<Crate> waiting = Pop();
    waiting->DestroySelf();
    Pool().CleanupAllObject();
    // The destroyed crate is looked for only after a frame has run.
    RunFrames();
    EXPECT_TRUE(held);
    EXPECT_FALSE(waiting);

    Node& shelf = CreateNode("shelf");
    // The crate is still out when its shelf is destroyed, so it tries to return while dying. The
    // fresh count of 1 below shows that it was not reused.
    Pop(&shelf)->returnsWhenDestroyed = true;
    shelf.Destroy();
    RunFrames();
    EXPECT_EQ(Pop()->uses, 1);
}

TEST_F(PoolTest, AMissingTemplateIsAFaultButAKindWithoutOneIsNot) {
    // A kind for which no template is meant gives null and reports nothing, as the empty fault
    // list below confirms.
    EXPECT_EQ(Pool().PopupStaff<Crate>(KQStaffType::ADStaff_PRStaff, nullptr), nullptr);
    EXPECT_EQ(PoolIdOf(KQType{5303}), PoolId::None);
    EXPECT_EQ(PoolIdOf(KQType::Ingredient_Burger_ChickenNugget), PoolId{15852});
    EXPECT_EQ(PoolIdOf(KQType::ContainerBox_Taco_ChurroBites), PoolId{12452});
    EXPECT_TRUE(Faults().All().empty());
    // An id without a template also gives null, but is reported once.
    EXPECT_EQ(Pool().PopupObject<Crate>(PoolId::UIEnd), nullptr);
    EXPECT_EQ(Faults().Take().size(), 1u);
}

TEST_F(PoolTest, AResetHopsToWhereTheParentEndsUpAndAReturnStopsAnyMove) {
    Node& tray = CreateNode("tray");
    Crate& crate = *Pop(&tray);
    crate.SetPosition({4, 0, 0});
    const Curve arc = Curve::Arc(1);
    // The returned time is the sum of the two that are passed, 0.2 + 0.5. Half of it, 0.35
    // seconds, brings the crate near the top of the arc.
    EXPECT_FLOAT_EQ(crate.DO_LocalReset(0.2f, 0.5f, true, true, {.y = &arc}), 0.7f);
    RunFor(0.35f);
    EXPECT_GT(crate.Position().y, 0.9f);
    // Moved while the crate is in the air. It must land where the tray is now, so the target is
    // not fixed in the world at the start.
    tray.SetPosition({0, 0, 3});
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(crate.Position(), {0, 0, 3}));

    // On its own this fade would return the crate after half a second. The crate is returned and
    // handed out again first, and the old fade must not take it from its new user.
    crate.DoLocalFadeOut(0, 0.5f, true);
    crate.DestroySelf();
    EXPECT_EQ(Pop(), &crate);
    RunFor(1);
    EXPECT_FALSE(crate.IsObjectPooled());
    // The same fade left undisturbed does return the crate.
    crate.DoLocalFadeOut(0, 0.5f, true);
    RunFor(0.5f);
    EXPECT_TRUE(crate.IsObjectPooled());
}

TEST_F(PoolTest, TheHubOutlivesScenesWithItsDelayedCallsAndASecondOneEnds) {
    int calls = 0;
    const Action count = {Owner::Forever(), [&] { ++calls; }};
    const Ref<Managers> first = Hub();
    // A delay of 0 calls at once: the count is 1 before any frame has run.
    Hub().InvokeDelayFunction(0, count);
    Hub().InvokeDelayFunction(0.5f, count);
    EXPECT_EQ(calls, 1);

    // The new scene brings a hub of its own. That one has to go, while the first survives the load
    // together with its pending call.
    GetResources().AddScene("other", [](Node& scene) { scene.AddChild("hub").Add<Managers>(); });
    GetScenes().Load("other");
    RunFor(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(GetScenes().FindAll<Managers>(), std::vector{first.Get()});
    EXPECT_TRUE(platform.screenKeptAwake);
}

TEST(PoolIds, EachKindFindsItsTemplate) {
    // Written out case by case because the ids do not follow the types by a fixed offset: menu
    // 15001 maps to 50102 but 15002 to 50101. A type without a template gives 0.
    const std::pair<PoolId, int> cases[] = {
        {PoolIdOf(KQType(5302)), 15031},
        {PoolIdOf(KQType(5303)), 0},
        {PoolIdOf(KQType(5512)), 15052},
        {PoolIdOf(KQType(11252)), 15852},
        {PoolIdOf(KQType(30203)), 20622},
        {PoolIdOf(KQType(40112)), 21012},
        {PoolIdOf(KQType(50306)), 24006},
        {PoolIdOf(KQType(50402)), 24102},
        {PoolIdOf(KQType(60109)), 12111},
        {PoolIdOf(KQType(60202)), 12202},
        {PoolIdOf(KQType(60452)), 12352},
        {PoolIdOf(KQType(60652)), 12552},
        {PoolIdOf(KQCityType(301)), 10103},
        {PoolIdOf(KQCharacterType(10001)), 10011},
        {PoolIdOf(KQFoodTruckType(102)), 11001},
        {PoolIdOf(KQFoodTruckType(203)), 11102},
        {PoolIdOf(KQFoodTruckType(301)), 11103},
        {PoolIdOf(KQCustomerType(106)), 60006},
        {PoolIdOf(KQStaffType(404)), 60134},
        {PoolIdOf(KQStaffType(10007)), 60207},
        {PoolIdOf(KQStaffType(501)), 0},
        {PoolIdOf(KQPaymentType(101)), 80202},
        {PoolIdOf(KQPaymentType(201)), 80201},
        {PoolIdOf(KQMenuType(10003)), 40201},
        {PoolIdOf(KQMenuType(30005)), 40401},
        {PoolIdOf(KQMenuType(15001)), 50102},
        {PoolIdOf(KQMenuType(15002)), 50101},
        {PoolIdOf(KQMenuType(25002)), 50112},
        {PoolIdOf(KQMenuType(35002)), 50122},
        {WrapperPoolIdOf(KQMenuType(20005)), 26305},
        {WrapperPoolIdOf(KQMenuType(30005)), 26405},
        {SaucePouringPoolIdOf(KQType(11105)), 74005},
        {SauceBottlePoolIdOf(KQType(11003)), 74011},
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(int(id), expected);
}

}  // namespace
