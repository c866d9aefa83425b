#include "content/models/store/branches.h"
#include "engine/navigation/navigation.h"
#include "engine/render/exhibit.h"
#include "game/archive/archive_manager.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/store/city/city.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/store/guide_line.h"
#include "game/tables/static_data.h"

namespace {

using enum KQFoodTruckType;

constexpr float kEyes = 1.55f;
constexpr float kSettleTime = 0.05f;

struct Showing {
    std::string_view name;
    KQCityType city;
    int truckLevel;
    std::vector<KQFoodTruckType> trucks;
};

struct Sight {
    std::string_view name;
    Viewpoint view;
    float hour = 10;
    bool showsGuides = false;
};

constexpr Viewpoint kAtStart{{-3.6f, kEyes, -0.6f}, {-0.4f, 1.7f, 8}};
constexpr Viewpoint kInAisle{{-2.3f, kEyes, 7.9f}, {2, 1.3f, 7.9f}, 70};
constexpr Sight kSights[] = {
    {"Start", kAtStart},
    {"Sunset", kAtStart, 17.5f},
    {"Night", kAtStart, 20},
    {"Square", {{0, kEyes, -11}, {0, 2, 8}, 75}},
    {"Kitchen", kInAisle},
    {"KitchenAtNight", kInAisle, 20},
    {"GuideLine", {{-4.4f, kEyes, 0.4f}, {-4.2f, 0.8f, 6}}, 10, true},
    {"TableFloors", {{0, kEyes, -2}, {-2, 0.4f, -9}, 70}, 10, true},
};

void BuyAllFacilities(KQFoodTruckType truck) {
    ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
    for (const KQType type : Tables().FoodTruck.GetAllFoodTruckFacilities(truck)) {
        if (IsInteractableKindMachine(type))
            records.StockMachine().AddEmptyMachine(type, true, false);
        else if (IsInteractableKindStorageRack(type))
            records.StorageRack().AddStorageRack(type, false);
    }
}

void ShowGuides(Node& root, KQPfCity& city) {
    KQGameManagerStock& stock = GameManager().Stock();
    for (int index = 0; index < city.GetBranchSectionCount(); ++index)
        stock.InstallableArea_TryToAdd(city.GetCurrentBranchSectionInstallableArea(index));
    stock.InstallArea_ShowFor(KQType::Table_TableAnd2Chair_1);

    Node& counter = root.AddChild("Target", branch_plan::kSites[0].GetPose() *
                                                truck_plan::kCounterPlace.GetPose() *
                                                truck_plan::kCounter.Working().GetPose());
    Pool()
        .PopupObject<KQPfGuideLineToTarget>(PoolId::KQPfGuideLineToTarget, &root)
        ->SetLine(city._startPosition, &counter, 0.3f);
}

void Present(Node& root, KQPfCity& city, const Sight& sight) {
    KQGameManagerDayAndNight& clock = GameManager().DayAndNight();
    clock.ResetElapsedSecondsWith(sight.hour * 3600);
    clock.Resume();
    if (sight.showsGuides)
        ShowGuides(root, city);
}

void Stage(Node& root, const Showing& showing, const Sight& sight) {
    KQPfCity& city = *Pool().CreateCity<KQPfCity>(showing.city, &root);
    city.Section_SetBranchSection(city.GetBranchSectionCount());
    Navigation::AddData(city.navMeshData());
    for (int site = 0; site < CountOf(showing.trucks); ++site) {
        if (showing.truckLevel > 1)
            BuyAllFacilities(showing.trucks[site]);
        KQPfFoodTruckBase& truck = *Pool().CreateFoodTruck(showing.trucks[site], &root);
        truck.GetNode().SetLocalPose(city.GetFoodTruckPoint(site)->WorldPose());
        truck.SetFoodTruckUpgradeLevel(showing.truckLevel);
        truck.DoorOrderWindow_Open(false);
    }

    // By then the clock has set itself to the opening hour, and the trucks' doors are linked.
    Hub().InvokeDelayFunction(kSettleTime, {root, [&] { Present(root, city, sight); }});
}

const ContentModule kStoreExhibits([](Resources& resources) {
    static const Showing showings[] = {
        {"Park", KQCityType::City1, 1, {FoodTruck_HotDog1}},
        {"Harbour", KQCityType::City2, 2, {FoodTruck_Taco2, FoodTruck_HotDog3}},
        {"Downtown", KQCityType::City3, 3, {FoodTruck_Burger1, FoodTruck_Taco3, FoodTruck_Burger3}},
    };
    const auto addDaylight = [](Node& root) {
        models::SetUpBranchDaylight(root.AddChild("Sun").Add<Sun>(), root.Add<Environment>());
    };
    for (const Showing& showing : showings) {
        for (const Sight& sight : kSights) {
            AddExhibit(resources, fmt::format("Store/{}/{}", showing.name, sight.name),
                       {.build = addDaylight,
                        .prepare = [&](Node& root) { Stage(root, showing, sight); },
                        .view = sight.view,
                        .seconds = 2 * kSettleTime,
                        .needsGame = true});
        }
    }
});

}  // namespace
