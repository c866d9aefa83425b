// The busiest store: three top-level trucks with all their crew, and a full square.
#include "content/launch.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine.h"
#include "game/archive/archive_manager.h"
#include "game/flow/scene_manager.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace KQInteractableType;

constexpr int kTopLevel = 3;
constexpr int kWarmUpFrames = 150 * 60;
/// Well within the opening hours that are left after that.
constexpr int kStepFrames = 240 * 60;

void SaveTruck(KQFoodTruckType type, int site) {
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.AddRetainedFoodTruckType(type, false);
    items.AssignFoodTruck(items.CurrentBranch(), site, type, true);

    ArchiveFoodTruckWrapper& truck = *Archives().FoodTruckDataOf(type);
    truck.Util_TryToProvideInitialMachineAndStorage(true);
    truck.Util_TryToOpenDefaultFacility(true);
    truck.GlobalData().SetFoodTruckUpgradeLevel(kTopLevel, true);
    for (const KQType facility : Tables().FoodTruck.GetAllFoodTruckFacilities(type)) {
        if (IsInteractableKindMachine(facility))
            truck.StockMachine().AddEmptyMachine(facility, true, true);
        else if (IsInteractableKindStorageRack(facility))
            truck.StorageRack().AddStorageRack(facility, true);
    }
    const auto menus = GetAllMenuTypesFor(FoodTruckKindOf(type));
    for (const KQType ingredient : Tables().MenuInfo.Util_GetIngredientCountFor(menus).Keys())
        truck.IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage, ingredient,
                                                          100, true);

    for (int i = 0; i < Archives().MaxCrewCountOf(type); ++i) {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(
            id, DescriptorElement::Staff_GetAllFoodTruckCrewTypes()[i], false, false);
        Archives().Staff().SetWorkingFoodTruckType(id, type, true);
    }
}

void OpenBusiestStore(Engine& engine) {
    InstallContent();
    StartServices();
    for (const TutorialID id : EnumValues<TutorialID>())
        TryToCountTutorial(id);
    while (!Archives().PlayerTask().Play_IsAllTaskCleared())
        Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
    // So high that customers come at their fastest, and no level-up covers the view.
    Archives().Status().BusinessLevel_SetCurrentLevel(500, true);
    Archives().CurrentBranchData()->GlobalData().SetCurrentBranchSectionLevel(kTopLevel, true);
    SaveTruck(KQFoodTruckType::FoodTruck_HotDog1, 0);
    SaveTruck(KQFoodTruckType::FoodTruck_Taco1, 1);
    SaveTruck(KQFoodTruckType::FoodTruck_Burger1, 2);

    KQSceneManager::LoadPlay();
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        engine.RunFrame();
}

void CountPeople(benchmark::State& state) {
    state.counters["crew"] = double(GameManager().Staff().GetAllStaffs().size());
    state.counters["customers"] = double(GameManager().Customer().GetAllCustomers().size());
    state.counters["passers"] = double(GameManager().Customer().GetAllCitizens().size());
}

void StoreStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    HeadlessPlatform platform;
    Engine engine(platform);
    OpenBusiestStore(engine);

    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine.RunFrame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    CountPeople(state);
}
BENCHMARK(StoreStep)->Name("store_step")->Iterations(kStepFrames)->Unit(benchmark::kMillisecond);

/// Seen from where the player starts, or from the south of the square with all three trucks.
void StoreFrame(benchmark::State& state, bool fromTheSquare) {
    HeadlessPlatform platform;
    Engine engine(platform);
    OpenBusiestStore(engine);
    if (fromTheSquare) {
        KQPfCharacterPlayer& player = *GetScenes().FindAll<KQPfCharacterPlayer>().at(0);
        player.SetPosition({0, 0, -10.5f});
        player.SetLookAt({0, 1.6f, 4});
        for (int frame = 0; frame < 60; ++frame)
            engine.RunFrame();
    }
    DrawOffscreen();  // Compiles the shaders.

    for (auto _ : state) {
        engine.RunFrame();
        DrawOffscreen();
    }
    state.counters["draws"] = LastRenderStats().draws;
    state.counters["triangles"] = LastRenderStats().triangles;
    CountPeople(state);
}
BENCHMARK_CAPTURE(StoreFrame, start, false)
    ->Name("store_frame")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StoreFrame, square, true)
    ->Name("store_frame_square")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
