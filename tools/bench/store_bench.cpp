// The busiest store: three top-level trucks with all their crew, and a full square. Also how long
// the game takes to show its first picture, and to load that store.
#include "content/launch.h"
#include "content/models/store/branches.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/engine.h"
#include "engine/ui/text/font.h"
#include "game/archive/archive_manager.h"
#include "game/flow/scene_manager.h"
#include "game/people/customer.h"
#include "game/people/staff_base.h"
#include "game/player/character_player.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "tools/robot/prepared_saves.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace KQInteractableType;
using DescriptorElement::KQCityType;

constexpr int kTopLevel = 3;
constexpr int kWarmUpFrames = 150 * 60;
/// Well within the opening hours that are left after that.
constexpr int kStepFrames = 240 * 60;
/// Seconds between two passers-by. They take about 25 s to cross the square, so at the game's own
/// pace only a few are ever in it; this fills it to its most.
constexpr Vec2 kCrowdingPeriod{0.2f, 0.4f};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// What all the threads of this process have spent on the processor so far. The renderer's own
/// threads count too, so that this changes less than the time when other programs keep the
/// processor busy.
double ProcessCpuMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1000 + double(spent.tv_nsec) / 1e6;
}

/// Since the kernel started this process, from /proc; 0 where that cannot be read.
double MillisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    const size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    // The state is the third field and the start time the 22nd.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return (uptime - std::stod(field) / double(sysconf(_SC_CLK_TCK))) * 1000;
}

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

/// The most that this process has held in memory so far, from /proc; 0 where that cannot be read.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Saves the busiest store, ready for its scene to be loaded.
void PrepareBusiestStore(KQCityType city = KQCityType::City1) {
    InstallContent();
    StartServices();
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    if (city != owned.CurrentBranch()) {
        owned.UnassignFoodTruck(owned.CurrentBranch(), 0, true);
        owned.AddRetainedBranch(city, true);
        owned.SetCurrentBranch(city, true);
    }
    KQStaticData::Instance()->StoreOption.CitizenSpawningPeriodRange = kCrowdingPeriod;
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
}

void OpenBusiestStore(Engine& engine, KQCityType city = KQCityType::City1) {
    PrepareBusiestStore(city);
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
    HeadlessPlatform platform;
    Engine engine(platform);
    OpenBusiestStore(engine);

    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine.RunFrame();
        times.push_back(MillisecondsSince(start));
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    CountPeople(state);
}
BENCHMARK(StoreStep)->Name("store_step")->Iterations(kStepFrames)->Unit(benchmark::kMillisecond);

/// Where the player stands to see all three trucks of a branch, and what they look at.
struct Lookout {
    Vec3 position;
    Vec3 target;
};

/// Runs and draws a frame for each iteration, as a window does: a picture's pixels are filled while
/// the next frame runs, and waited for once the next picture has been chosen. So a frame's time is
/// the time between two pictures. It counts what the last one drew. The slowest frame in a hundred
/// is given beside the mean, since a hitch is felt where the mean hides it.
void MeasureDrawnFrames(benchmark::State& state, Engine& engine,
                        const std::function<void()>& beforeFrame = {}) {
    const double cpuBefore = ProcessCpuMilliseconds();
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (beforeFrame)
            beforeFrame();
        engine.RunFrame();
        DrawOffscreenInTurn();
        times.push_back(MillisecondsSince(start));
    }
    FinishDrawing();
    state.counters["all_cores_ms"] =
        (ProcessCpuMilliseconds() - cpuBefore) / double(state.iterations());
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["draws"] = LastRenderStats().draws;
    state.counters["triangles"] = LastRenderStats().triangles;
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

/// Seen from where the player starts, or from where all three trucks of a branch are in view.
void StoreFrame(benchmark::State& state, KQCityType city, std::optional<Lookout> lookout) {
    HeadlessPlatform platform;
    Engine engine(platform);
    OpenBusiestStore(engine, city);
    if (lookout) {
        KQPfCharacterPlayer& player = *GetScenes().FindAll<KQPfCharacterPlayer>().at(0);
        player.SetPosition(lookout->position);
        player.SetLookAt(lookout->target);
        for (int frame = 0; frame < 60; ++frame)
            engine.RunFrame();
    }
    DrawOffscreen();  // Compiles the shaders.

    MeasureDrawnFrames(state, engine);
    CountPeople(state);
}
BENCHMARK_CAPTURE(StoreFrame, start, KQCityType::City1, std::nullopt)
    ->Name("store_frame")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// From the south of each square.
BENCHMARK_CAPTURE(StoreFrame, square, KQCityType::City1, Lookout{{0, 0, -10.5f}, {0, 1.6f, 4}})
    ->Name("store_frame_square")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StoreFrame, harbour, KQCityType::City2, Lookout{{0, 0, -10.5f}, {0, 1.6f, 8}})
    ->Name("store_frame_harbour")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// From the north-east, over the tables, towards the kerb and the west side.
BENCHMARK_CAPTURE(StoreFrame, downtown, KQCityType::City3, Lookout{{12, 0, 10}, {-6, 1.6f, -3}})
    ->Name("store_frame_downtown")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The square while a thing that stood still comes or goes in every frame, as a crate or a tray
/// does when it is put down or taken up: the kept shadows are drawn anew round it each time.
void StoreFrameStillChange(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    OpenBusiestStore(engine, KQCityType::City1);
    KQPfCharacterPlayer& player = *GetScenes().FindAll<KQPfCharacterPlayer>().at(0);
    player.SetPosition({0, 0, -10.5f});
    player.SetLookAt({0, 1.6f, 4});
    for (int frame = 0; frame < 120; ++frame)
        engine.RunFrame();
    DrawOffscreen();

    // Of the rigid things in view that are not merged, one that has not moved for a while.
    std::vector<std::pair<Renderer*, Mat4>> candidates;
    for (Renderer* renderer : Renderer::AllActive())
        if (const MaterialPtr material = renderer->SharedMaterial();
            material && material->blending == Blending::Opaque &&
            material->shading == Shading::Lit && !renderer->IsStatic() && renderer->RigidMesh() &&
            renderer->castsShadow && Length(renderer->WorldBounds().Size()) > 0.3f &&
            Camera::Main()->GetView().frustum.Sees(renderer->WorldBounds()))
            candidates.emplace_back(renderer, renderer->GetNode().WorldMatrix());
    // Drawn, so that what stands still comes to rest in the kept map.
    for (int frame = 0; frame < 100; ++frame) {
        engine.RunFrame();
        DrawOffscreen();
    }
    Renderer* still = nullptr;
    for (const auto& [renderer, matrix] : candidates)
        if (renderer->IsEnabled() && renderer->GetNode().WorldMatrix() == matrix)
            still = renderer;
    if (!still) {
        state.SkipWithError("nothing in view stands still");
        return;
    }
    MeasureDrawnFrames(state, engine, [still] { still->SetEnabled(!still->IsEnabled()); });
}
BENCHMARK(StoreFrameStillChange)
    ->Name("store_frame_still_change")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Everybody whose head is in the picture and not behind a wall.
int PeopleInView() {
    constexpr Vec3 kHead{0, 1.5f, 0};
    constexpr float kBodyDepth = 1;
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Vec2(GetPlatform().ScreenSize());
    int seen = 0;
    const auto count = [&](const auto& people) {
        for (const auto* person : people) {
            const Vec3 head = person->Position() + kHead;
            const Vec3 point = camera.WorldToScreenPoint(head);
            if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x ||
                point.y > screen.y)
                continue;
            const Ray ray = camera.ScreenPointToRay(Vec2(point));
            const float distance = Distance(ray.origin, head);
            const auto hit = Physics::Raycast(ray, distance);
            seen += !hit || hit->distance > distance - kBodyDepth;
        }
    };
    count(GameManager().Staff().GetAllStaffs());
    count(GameManager().Customer().GetAllCustomers());
    count(GameManager().Customer().GetAllCitizens());
    return seen;
}

/// The late game's busiest branch: the busiest store, and also its bussers and its tables, with
/// guests at them. It is drawn from whichever of a few views over the park shows most people.
void StoreFrameLate(benchmark::State& state) {
    constexpr Lookout kViews[] = {{{0, 0, -10.5f}, {0, 1.6f, 4}},
                                  {{0, 0, -14}, {0, 1.6f, 4}},
                                  {{-12, 0, -13}, {4, 1.6f, 4}},
                                  {{13, 0, -13}, {-4, 1.6f, 4}},
                                  {{14, 0, 0}, {-6, 1.6f, -4}}};
    HeadlessPlatform platform;
    Engine engine(platform);
    PrepareBusiestStore();
    prepared::SaveBussers(KQCityType::City1);
    prepared::SaveTables(KQCityType::City1);
    KQSceneManager::LoadPlay();
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        engine.RunFrame();
    KQPfCharacterPlayer& player = *GetScenes().FindAll<KQPfCharacterPlayer>().at(0);
    int mostSeen = -1;
    for (const Lookout& view : kViews) {
        player.SetPosition(view.position);
        player.SetLookAt(view.target);
        for (int frame = 0; frame < 60; ++frame)
            engine.RunFrame();
        if (const int seen = PeopleInView(); seen > mostSeen) {
            mostSeen = seen;
            state.counters["view"] = double(&view - kViews);
        }
    }
    const Lookout& best = kViews[int(state.counters["view"])];
    player.SetPosition(best.position);
    player.SetLookAt(best.target);
    for (int frame = 0; frame < 60; ++frame)
        engine.RunFrame();
    DrawOffscreen();

    MeasureDrawnFrames(state, engine);
    state.counters["in_view"] = PeopleInView();
    CountPeople(state);
}
BENCHMARK(StoreFrameLate)
    ->Name("store_frame_late")
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Builds each branch's meshes and bakes its light map, as the first store day there does.
void BranchBuild(benchmark::State& state) {
    for (auto _ : state) {
        double slowest = 0;
        for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3}) {
            const Clock::time_point start = Clock::now();
            const models::Branch branch = models::BuildBranch(city);
            benchmark::DoNotOptimize(branch.groundLight->Pixels());
            const double took = MillisecondsSince(start);
            state.counters[fmt::format("{}_ms", EnumName(city))] = took;
            slowest = std::max(slowest, took);
        }
        state.counters["slowest_ms"] = slowest;
    }
}
BENCHMARK(BranchBuild)->Name("branch_build")->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the launch to the splash's first picture, in a fresh engine. Run it alone in its process
/// (`--benchmark_filter=first_picture`) for "since_start_ms" to count the process's own start.
void FirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        HeadlessPlatform platform;
        Engine engine(platform);
        fonts::Load();
        LaunchGame();
        engine.RunFrame();
        DrawOffscreen();
        state.counters["launch_ms"] = MillisecondsSince(start);
        state.counters["since_start_ms"] = MillisecondsSinceProcessStart();
    }
}
BENCHMARK(FirstPicture)->Name("first_picture")->Iterations(1)->Unit(benchmark::kMillisecond);

/// From asking for the busiest store's scene to its first picture once the day has started: its
/// branch, trucks, crew and light maps are built, and its meshes made for the first time in the
/// process. Pictures are kept from one run to the next as the game keeps them, in a folder of the
/// benchmark's own, so that a run times a launch after another; the first after a build paints
/// them, and says so in "pictures_painted".
void SceneLoad(benchmark::State& state) {
    if (const std::filesystem::path cache = files::UserCacheFolder(); !cache.empty())
        picture_cache::KeepIn(cache / "curbside" / "bench");
    for (auto _ : state) {
        HeadlessPlatform platform;
        Engine engine(platform);
        PrepareBusiestStore();
        const picture_cache::Counts before = picture_cache::CountsSoFar();
        const Clock::time_point start = Clock::now();
        KQSceneManager::LoadPlay();
        while (!GameManager().Customer().IsGameStarted())
            engine.RunFrame();
        DrawOffscreen();
        state.counters["load_ms"] = MillisecondsSince(start);
        const picture_cache::Counts after = picture_cache::CountsSoFar();
        state.counters["pictures_read"] = after.read - before.read;
        state.counters["pictures_painted"] = after.painted - before.painted;
    }
    picture_cache::KeepIn({});
}
BENCHMARK(SceneLoad)->Name("scene_load")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
