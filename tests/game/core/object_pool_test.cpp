#include "game/core/object_pool.h"

#include "engine/tween/curve.h"
#include "game/core/managers.h"
#include "game/core/objects/tween_object.h"
#include "tests/support/game_test.h"

namespace {

/// A range marker, so that no real template has it.
constexpr PoolId kCrate = PoolId::ElementBegin;

class Crate : public KQPfTweenObjectBase {
public:
    int uses = 0;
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
    PoolTest() {
        GetResources().AddTemplate(PathOf(kCrate), [](Node& root) { root.Add<Crate>(); });
    }

    static Crate* Pop(Node* parent = nullptr) { return Pool().PopupObject<Crate>(kCrate, parent); }
};

TEST_F(PoolTest, HandsOutWhatWaitedLongestAndEachOnlyOnce) {
    Crate* first = Pop();
    Crate* second = Pop();
    const Lease<Crate> lease = first;
    first->DestroySelf();
    second->DestroySelf();
    first->DestroySelf();
    EXPECT_FALSE(lease);
    EXPECT_TRUE(first->IsObjectPooled());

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
    RunFrames();
    EXPECT_TRUE(held);
    EXPECT_FALSE(waiting);

    Node& shelf = CreateNode("shelf");
    Pop(&shelf)->returnsWhenDestroyed = true;
    shelf.Destroy();
    RunFrames();
    EXPECT_EQ(Pop()->uses, 1);
}

TEST_F(PoolTest, AMissingTemplateIsAFaultButAKindWithoutOneIsNot) {
    EXPECT_EQ(Pool().PopupStaff<Crate>(KQStaffType::ADStaff_PRStaff, nullptr), nullptr);
    EXPECT_EQ(PoolIdOf(KQType{5303}), PoolId::None);
    EXPECT_EQ(PoolIdOf(KQType::Ingredient_Burger_ChickenNugget), PoolId{15852});
    EXPECT_EQ(PoolIdOf(KQType::ContainerBox_Taco_ChurroBites), PoolId{12452});
    EXPECT_TRUE(Faults().All().empty());
    EXPECT_EQ(Pool().PopupObject<Crate>(PoolId::UIEnd), nullptr);
    EXPECT_EQ(Faults().Take().size(), 1u);
}

TEST_F(PoolTest, AResetHopsToWhereTheParentEndsUpAndAReturnStopsAnyMove) {
    Node& tray = CreateNode("tray");
    Crate& crate = *Pop(&tray);
    crate.SetPosition({4, 0, 0});
    const Curve arc = Curve::Arc(1);
    EXPECT_FLOAT_EQ(crate.DO_LocalReset(0.2f, 0.5f, true, true, {.y = &arc}), 0.7f);
    RunFor(0.35f);
    EXPECT_GT(crate.Position().y, 0.9f);
    tray.SetPosition({0, 0, 3});
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(crate.Position(), {0, 0, 3}));

    crate.DoLocalFadeOut(0, 0.5f, true);
    crate.DestroySelf();
    EXPECT_EQ(Pop(), &crate);
    RunFor(1);
    EXPECT_FALSE(crate.IsObjectPooled());
    crate.DoLocalFadeOut(0, 0.5f, true);
    RunFor(0.5f);
    EXPECT_TRUE(crate.IsObjectPooled());
}

TEST_F(PoolTest, TheHubOutlivesScenesWithItsDelayedCallsAndASecondOneEnds) {
    int calls = 0;
    const Action count = {Owner::Forever(), [&] { ++calls; }};
    const Ref<Managers> first = Hub();
    Hub().InvokeDelayFunction(0, count);
    Hub().InvokeDelayFunction(0.5f, count);
    EXPECT_EQ(calls, 1);

    GetResources().AddScene("other", [](Node& scene) { scene.AddChild("hub").Add<Managers>(); });
    GetScenes().Load("other");
    RunFor(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(GetScenes().FindAll<Managers>(), std::vector{first.Get()});
    EXPECT_TRUE(platform.screenKeptAwake);
}

}  // namespace
