#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "game/flow/scene_manager.h"
#include "tests/game/archive/archive_test.h"
#include "tests/play/play_test.h"
#include "tools/robot/books.h"

namespace {

using archive_test::Bytes;
using archive_test::ZeroWords;

constexpr int32_t kItems = 0x423F34DB;
constexpr int32_t kOwned = 0x00DE32F3;
constexpr int32_t kCharacters = 0x1010EFAC;
constexpr int32_t kIDs = 0x01740034;
constexpr int32_t kVersion = 1;
constexpr int32_t kHotDog = 101;
constexpr int32_t kPark = 101;
constexpr int32_t kUnknown = 7777;
constexpr int32_t kHuge = 2'000'000'000;
constexpr float kPlaySeconds = 40;

/// Money, gems, energy, video tickets and speed-ups, after the flags.
std::string Items(double money, int32_t gems, int32_t energy) {
    return Bytes(kItems, kVersion, std::string(21, '\0'), money, gems, energy, 0, 1, ZeroWords(5));
}

/// A save that the records read without fault, but that no play can make.
struct AbsurdSave {
    std::string_view name;
    std::string_view file;
    std::string contents;
    /// Or a change that the records take as it comes, and save.
    void (*edit)() = nullptr;
};

const AbsurdSave kAbsurdSaves[] = {
    {"NaNMoney", "abadata_m_itm", Items(std::nan(""), 0, 120)},
    {"HugeAndNegativeCurrencies", "abadata_m_itm", Items(1e300, -kHuge, kHuge)},
    // Started selling at an unknown branch, owning an unknown truck parked there.
    {"UnknownBranchAndTruck", "abadata_m_glitem",
     Bytes(kOwned, kVersion, true, 2, kPark, kUnknown, kUnknown, 2, kHotDog, kUnknown, 2, kHotDog,
           kPark, 0, kUnknown, kUnknown, 0, ZeroWords(5))},
    {"SiteOutOfRange", "abadata_m_glitem",
     Bytes(kOwned, kVersion, true, 1, kPark, kPark, 1, kHotDog, 1, kHotDog, kPark, 99,
           ZeroWords(5))},
    {"NegativeSite", "abadata_m_glitem",
     Bytes(kOwned, kVersion, false, 1, kPark, kPark, 1, kHotDog, 1, kHotDog, kPark, -3,
           ZeroWords(5))},
    // Counters that would hand out the ids of the scenes' own objects, or run past the last id.
    {"IdCountersAtTheEnds", "abadata_m_id",
     Bytes(kIDs, kVersion, 4, 201, uint64_t(1), 301, ~uint64_t(0), 401, ~uint64_t(0), 501,
           uint64_t(0), ZeroWords(5))},
    {"UnknownCharacter", "abadata_m_ch",
     Bytes(kCharacters, kVersion, kUnknown, 0, 1, kUnknown, 1, ZeroWords(5))},
    {.name = "HugeStock",
     .edit =
         [] {
             Archives()
                 .FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1)
                 ->IngredientsStorage()
                 .AddIngredientInStorage(KQType::IngredientsStorage, KQType::Ingredient_HotDog_Bun,
                                         kHuge, true);
         }},
    {.name = "HugeIngredientsInAStation",
     .edit =
         [] {
             Archives()
                 .FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1)
                 ->StockMachine()
                 .PushIngredient(KQType::HotDogMachine_HotDogMachine_1, KQCookingStatus::Cooked,
                                 KQType::Ingredient_HotDog_Bun, kHuge, true);
         }},
    {.name = "HugeLevels",
     .edit =
         [] {
             Archives()
                 .FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1)
                 ->GlobalData()
                 .SetFoodTruckUpgradeLevel(kHuge, true);
             Archives()
                 .BranchDataOf(KQCityType::City1)
                 ->GlobalData()
                 .SetCurrentBranchSectionLevel(kHuge, true);
         }},
    {.name = "HugeDay", .edit = [] { Archives().DayAndNight().SetCurrentDay(kHuge, true); }},
};

class AbsurdSaves : public PlayTest, public testing::WithParamInterface<AbsurdSave> {};

TEST_P(AbsurdSaves, NeitherCrashNorHangTheGame) {
    SkipGuidance();
    const AbsurdSave& save = GetParam();
    robot.GetEngine().Quit();
    if (save.edit)
        save.edit();
    else
        ASSERT_TRUE(files::Write(robot.Device().SaveFolder() / save.file, save.contents));
    robot.Relaunch();

    Random random(1);
    const Vec2 screen = robot.Device().ScreenSize();
    for (const double end = robot.SecondsPlayed() + kPlaySeconds; robot.SecondsPlayed() < end;) {
        robot.Tap({random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)});
        robot.Wait(random.Range(0.0f, 1.0f));
    }
    EXPECT_NE(GetScenes().CurrentName(), "");
    ExpectSoundBooks(ReadBooks());
}

INSTANTIATE_TEST_SUITE_P(Each, AbsurdSaves, testing::ValuesIn(kAbsurdSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
