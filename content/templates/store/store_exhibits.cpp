/*
 * Registers exhibits of three stores, each with ten sights that differ in viewpoint, hour or
 * guides. For each exhibit, Stage creates the city and its trucks from the pool and adds the
 * city's navigation. After a short delay Present sets the clock and, where the sight asks for it,
 * has ShowGuides bring up the install areas and the guide line. The delay matters, because the
 * clock first sets itself to the opening hour and would undo an earlier change.
 */
#include "content/models/store/branches.h"
#include "engine/navigation/navigation.h"
#include "engine/render/exhibit.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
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
// Seconds from staging to Present. The exhibit runs for twice as long, which leaves time after the
// clock and guides are set.
constexpr float kSettleTime = 0.05f;

// The truck at index i stands on site i of the city, so a showing needs at least as many sites as
// trucks.
struct Showing {
    std::string_view name;
    KQCityType city;
    int truckLevel;
    std::vector<KQFoodTruckType> trucks;
};

// The hour is a decimal: 17.5 is half past five, which Present turns into 63000 seconds.
struct Sight {
    std::string_view name;
    Viewpoint view;
    float hour = 10;
    bool showsGuides = false;
};

/// From the player's start, in the first truck's aisle, and over the square.
std::vector<Sight> SightsOf(const branch_plan::Plan& plan) {
    // The viewpoints come from the plan alone, since they are needed at registration, before a
    // city is created. TransformPoint takes them from the space of the start or of the first
    // truck's site to that of the branch.
    const Pose start = plan.playerStart.GetPose();
    const Pose truck = plan.sites[0].GetPose();
    const Viewpoint atStart{start.TransformPoint({0, kEyes, 0}),
                            start.TransformPoint({0, 1.7f, 8})};
    const Viewpoint inAisle{truck.TransformPoint({0.1f, kEyes, -2.3f}),
                            truck.TransformPoint({0.1f, 1.3f, 2}), 70};
    // Across the square to the first truck's windows, from nearer and further than its pantry's
    // stock is drawn.
    const auto across = [&](float distance) {
        return Viewpoint{truck.TransformPoint({distance, kEyes, 0.8f}),
                         truck.TransformPoint({0, 1.4f, 0.8f}), 40};
    };
    const Rect tables = plan.sections[0].tableFloor;
    const Vec3 eye = start.TransformPoint({0, kEyes, 0});
    return {
        {"Start", atStart},
        {"Sunset", atStart, 17.5f},
        {"Night", atStart, 20},
        {"Square", {{0, kEyes, -11}, {0, 2, 8}, 75}},
        {"Across", across(11)},
        {"FarAcross", across(19)},
        {"Kitchen", inAisle},
        {"KitchenAtNight", inAisle, 20},
        {"GuideLine", {eye, truck.TransformPoint({1.6f, 0.8f, 1.5f})}, 10, true},
        {"TableFloors", {eye, {tables.Center().x, 0.4f, tables.Center().y}, 70}, 10, true},
    };
}

// Enters the facilities in the archive records of the truck's type, as machines or storage racks
// according to their kind; a facility of neither kind is skipped. Stage calls this before it
// creates the truck.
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
    // The stock gets the area of every section first, so that the call to show them has areas to
    // work on.
    for (int index = 0; index < city.GetBranchSectionCount(); ++index)
        stock.InstallableArea_TryToAdd(city.GetCurrentBranchSectionInstallableArea(index));
    stock.InstallArea_ShowFor(KQType::Table_TableAnd2Chair_1);

    // The poses chain from the first site to the counter's place in the truck and on to the
    // working spot at the counter, so the target needs nothing from the truck's own nodes.
    Node& counter = root.AddChild("Target", branch_plan::PlanOf(city._cityType).sites[0].GetPose() *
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
        // A truck at level 1 gets no purchases, so Park shows only what its truck comes with,
        // while Harbour and Downtown, at levels 2 and 3, get the rest too.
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
    // Static, because the prepare functions hold a reference to their showing after this function
    // has returned. The sights come from a temporary list, so each function copies its own.
    static const Showing showings[] = {
        {"Park", KQCityType::City1, 1, {FoodTruck_HotDog1}},
        {"Harbour", KQCityType::City2, 2, {FoodTruck_Taco2, FoodTruck_HotDog3}},
        {"Downtown", KQCityType::City3, 3, {FoodTruck_Burger1, FoodTruck_Taco3, FoodTruck_Burger3}},
    };
    const auto addDaylight = [](Node& root) {
        models::SetUpBranchDaylight(root.AddChild("Sun").Add<Sun>(), root.Add<Environment>());
    };
    for (const Showing& showing : showings) {
        for (const Sight& sight : SightsOf(branch_plan::PlanOf(showing.city))) {
            AddExhibit(resources, fmt::format("Store/{}/{}", showing.name, sight.name),
                       {.build = addDaylight,
                        .prepare = [&showing, sight](Node& root) { Stage(root, showing, sight); },
                        .view = sight.view,
                        .seconds = 2 * kSettleTime,
                        .needsGame = true});
        }
    }
});

}  // namespace
