/*
 * Drives the store's manager, reached through GameManager(), and reads the outcome from its parts.
 * The tests cover what must outlive a scene load or a relaunch, such as the manager itself and the
 * waiting orders, and what must end with StopGame, such as the guides, the registered areas and
 * the boxes held by staff. Time passes only through RunFrames and RunFor, so the order of
 * StartGame, resume and run calls decides what each check sees.
 */
#include "game/store/game_manager.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/archive/archive_manager.h"
#include "game/store/city/install_areas.h"
#include "tests/support/game_test.h"

namespace {

using GameManagerTest = GameTest;
constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
constexpr KQType kSausage = KQType::Ingredient_HotDog_Sausage;

TEST_F(GameManagerTest, SurvivesSceneLoadsAlsoWhenALookUpFoundItFirst) {
    // Comes before the manager's template in the scene, so its look-up can run while the
    // template's manager is not there yet.
    struct EarlyBird : Component {
        void OnCreate() override { GameManager().ContainerBox_SetHeldByStaff(7); }
    };
    GameManager().GetNode().Destroy();
    RunFrames();
    GetResources().AddScene("with_manager", [](Node& scene) {
        scene.AddChild("Early").Add<EarlyBird>();
        GetResources().Load<Template>("Startup/40_GameManager")->build(scene.AddChild("Manager"));
    });
    for (int load = 0; load < 2; ++load) {
        GetScenes().Load("with_manager");
        RunFrames(2);
        // The first load gives 50 and the second 51. A fresh manager would start at 50 again, so
        // the count shows that the same one lived on.
        EXPECT_EQ(GameManager().GetNextAvoidancePriority_Staff(), 50 + load);
    }
    EXPECT_EQ(GetScenes().FindAll<KQGameManager>().size(), 1u);
}

TEST_F(GameManagerTest, AvoidancePrioritiesWrapRound) {
    // The range holds fifty values, 50 to 99, and the call after the last is expected to give 50
    // again, not 100.
    for (int priority = 50; priority <= 99; ++priority)
        EXPECT_EQ(GameManager().GetNextAvoidancePriority_Customer(), priority);
    EXPECT_EQ(GameManager().GetNextAvoidancePriority_Staff(), 50);
}

TEST_F(GameManagerTest, OrdersComeOneBoxASecondAndWaitOverARelaunch) {
    std::vector<KQType> delivered;
    // Looks the manager up at each call, so it can be used after Relaunch.
    const auto listen = [&] {
        GameManager().Order().OnHandleOrder = {
            Owner::Forever(), [&](const KQDataTypeOrderInfo& order, int) {
                delivered.push_back(order.OrderItems.at(order.OrderProcessedCount));
            }};
    };
    const auto resume = [] {
        GameManager().StartGame();
        GameManager().Order().ResumeOrderProcessing();
    };
    // An order without items and one for a TipBox are both refused, so neither adds to the four
    // boxes counted below.
    EXPECT_FALSE(GameManager().Order().AddNewOrder({}));
    EXPECT_FALSE(GameManager().Order().AddNewOrder(KQType::TipBox, 1));
    ASSERT_TRUE(GameManager().Order().AddNewOrder({kBun, kSausage}));
    ASSERT_TRUE(GameManager().Order().AddNewOrder(kBun, 2));
    resume();
    // No listener is set yet, and these three seconds must not use up a box: the deliveries
    // checked below still begin with the first bun.
    RunFor(3);

    Relaunch();
    listen();
    GameManager().StartGame();
    // The game has started but order processing has not been resumed, so nothing may arrive.
    RunFor(2);
    EXPECT_TRUE(delivered.empty());
    const ArchiveBranchOrder& queue = Archives().CurrentBranchData()->Order();
    EXPECT_TRUE(GameManager().Order().HandleOrderRightNow(queue.PeekFirstOrderToDelivery()));
    resume();
    // Three boxes are due by now: the one asked for right away and one for each of the two full
    // seconds.
    RunFor(2.5f);
    EXPECT_EQ(delivered, (std::vector{kBun, kSausage, kBun}));
    // Three seconds would do for three more boxes, but only the last bun is left, so the total
    // stops at four.
    RunFor(3);
    EXPECT_EQ(delivered.size(), 4u);
    EXPECT_EQ(queue.GetPendingOrderCount(), 0);
}

TEST_F(GameManagerTest, GuidesShowOnTheAreasThatTakeThePieceUntilTheStoreIsLeft) {
    const auto addArea = [](float x) -> KQPfFurnitureInstallableArea& {
        Node& node = CreateNode("Area");
        node.SetPosition({x, 0, 0});
        auto& area = node.Add<KQPfFurnitureInstallableArea>();
        area._rootGuide = node.AddChild("Guide");
        return area;
    };
    KQPfFurnitureInstallableArea& anyTable = addArea(0);
    anyTable._acceptableKinds = {KQInteractableKind::None, KQInteractableKind::InventoryTable};
    KQPfFurnitureInstallableArea& smallTable = addArea(5);
    smallTable._accetableTypes = {KQType::Table_TableAnd2Chair_1};
    KQGameManagerStock& stock = GameManager().Stock();
    stock.InstallableArea_TryToAdd({anyTable, smallTable});

    // The four-seat table fits the first area by its kind, while the second lists only the exact
    // two-seat type.
    stock.InstallArea_ShowFor(KQType::Table_TableAnd4Chair_1);
    EXPECT_TRUE(anyTable._rootGuide->IsActiveSelf());
    EXPECT_FALSE(smallTable._rootGuide->IsActiveSelf());
    // The None entry in the accepted kinds must not open the area to pieces of other kinds.
    EXPECT_FALSE(anyTable.CanInteractableTypeBeInstalled(KQType::MenuServeTable_Front));
    // From x = 4 the small table's area is 1 away and the other 4. Its guide is hidden, so the
    // search does not depend on guides.
    EXPECT_EQ(stock.InstallAreaGetNearestFrom({4, 0, 0}), &smallTable);
    KQPfFurnitureInstallableArea& counterTop = addArea(-20);
    counterTop._accetableTypes = {KQType::HotDogMachine_HotDogMachine_1};
    EXPECT_TRUE(KQGameManagerStock::_CanInstallMachine(counterTop));
    EXPECT_FALSE(KQGameManagerStock::_CanInstallMachine(anyTable));

    GameManager().ContainerBox_SetHeldByStaff(7);
    GameManager().StopGame();
    EXPECT_FALSE(anyTable._rootGuide->IsActiveSelf());
    EXPECT_EQ(stock.InstallAreaGetNearestFrom({}), nullptr);
    EXPECT_FALSE(GameManager().ContainerBox_IsHeldByStaff(7));
}

TEST_F(GameManagerTest, APresetsLightMapsFollowTheCommonOnes) {
    const auto setOf = [](const TexturePtr& map) { return KQLightmapConfig{{{map, map}}}; };
    const TexturePtr common = Texture::Make({}), second = Texture::Make({});
    const auto& maps = CreateNode("Sky").Add<Environment>().lightMaps;
    KQGameManagerLightMap& manager = GameManager().LightMapManager();
    manager._lightMapConfigs = {{}, setOf(second)};
    // The common map takes index 0 of the environment's list, so a preset's map starts at index 1.
    manager.SetCommonInFront(setOf(common));

    Node& truck = CreateNode("Truck");
    auto& applier = truck.Add<KQFoodTruckLightmapApplier>();
    const auto addFloor = [](Node& parent) -> MeshRenderer& {
        Node& node = parent.AddChild("Floor");
        node.Add<KQLightMapSetter>()._lightMapData = {{1, 5}, {1, 1}};
        return node.Add<MeshRenderer>();
    };
    const MeshRenderer& floor = addFloor(truck);
    Node& otherLevel = truck.AddChild("OtherLevel");
    otherLevel.SetActive(false);
    const MeshRenderer& hiddenFloor = addFloor(otherLevel);

    EXPECT_TRUE(manager.ApplyLightMap(1, &applier));
    // Preset 0 is empty: it is refused, and the two maps from preset 1 stay in place.
    EXPECT_FALSE(manager.ApplyLightMap(0, &applier));
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[floor.lightMapIndex].color, second);
    EXPECT_TRUE(floor.isStatic);
    EXPECT_EQ(hiddenFloor.lightMapIndex, -1);

    // An index past the two presets is accepted and takes the preset's maps away: only the common
    // one remains and the floor goes back to -1.
    EXPECT_TRUE(manager.ApplyLightMap(9, &applier));
    EXPECT_EQ(maps.size(), 1u);
    EXPECT_EQ(floor.lightMapIndex, -1);

    // This applier also reaches the floor under the inactive level, which the truck's own applier
    // left at -1.
    EXPECT_TRUE(truck.Add<KQLightmapApplier>().ApplyLightMapInRenderer(1));
    EXPECT_EQ(hiddenFloor.lightMapIndex, 1);
}

}  // namespace
