/*
 * Puts values that ordinary play cannot produce into the save files, then plays on top of them to
 * see that the game still loads, runs and keeps its books in order. A case is either raw bytes
 * written over a save file or a change made through the archive records, both while the engine is
 * stopped, so that the next launch reads them. The parameterised test plays at random, quits and
 * relaunches once more, so what the game saved from the absurd state has to load as well. The
 * tests after it forge a look speed, a quality and a store clock, and check the value that the
 * game ends up using.
 */
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/archive/format/archive_stream.h"
#include "game/core/afx_global.h"
#include "game/core/define.h"
#include "game/flow/scene_manager.h"
#include "game/player/input_simulator.h"
#include "game/store/city/city.h"
#include "game/store/game_manager.h"
#include "tests/game/archive/archive_test.h"
#include "tests/play/play_test.h"
#include "tools/robot/books.h"

namespace {

using archive_test::Bytes;
using archive_test::ZeroWords;

// These five each open a forged file, directly before kVersion, so a forged file begins as the
// record expects and its odd values get read.
constexpr int32_t kItems = 0x423F34DB;
constexpr int32_t kOwned = 0x00DE32F3;
constexpr int32_t kCharacters = 0x1010EFAC;
constexpr int32_t kIDs = 0x01740034;
constexpr int32_t kTutorial = 0x3210EF21;
/// Bytes of one text: far more than any the game writes, and within a file's cap.
constexpr size_t kHugeText = 50 << 20;
constexpr int32_t kVersion = 1;
constexpr int32_t kHotDog = 101;
constexpr int32_t kPark = 101;
constexpr int32_t kUnknown = 7777;
// It lies 147,483,647 below INT32_MAX, so it can be stored and negated without overflow, while
// doubling it in an int32_t cannot.
constexpr int32_t kHuge = 2'000'000'000;
constexpr float kPlaySeconds = 60;
constexpr float kPlaySecondsAfterRelaunch = 30;
constexpr float kSecondsToOpen = 10;
/// What forged records hold of what play makes by the dozen.
constexpr int kForgedCount = 20'000;
constexpr int kStackedBoxes = 3'000;
/// A count that a record is first given by its own mutator, so that its bytes can be found in the
/// file and forged.
constexpr int32_t kMarker = 0x5A5A5A5A;

/// Money, gems, energy, video tickets and speed-ups, after the flags.
std::string Items(double money, int32_t gems, int32_t energy) {
    // The 21 zero bytes fill the place of the flags. Width matters as much as order here: money
    // goes in as a double, the counts as int32_t.
    return Bytes(kItems, kVersion, std::string(21, '\0'), money, gems, energy, 0, 1, ZeroWords(5));
}

// The pointer is dereferenced without a check, so the truck's record has to exist when a forge
// calls this.
ArchiveFoodTruckWrapper& HotDogTruck() {
    return *Archives().FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1);
}

/// Writes `to` over every copy of the marker in the record's file.
void Forge(std::string_view file, int32_t to) {
    // The file must already be on disk, so a caller first saves the record with the marker in it.
    // Only the file changes; the record in memory keeps the marker.
    const auto path = AfxGlobal::GetArchivePathForSavingFile(file);
    std::string bytes = files::Read(path).value();
    const std::string marker = Bytes(kMarker);
    // The search resumes at the bytes just written, so `to` must differ from kMarker, or the same
    // place would match forever. INT32_MAX and INT32_MIN hold no 0x5A byte, so the loop moves on.
    for (size_t at = bytes.find(marker); at != std::string::npos; at = bytes.find(marker, at))
        bytes.replace(at, marker.size(), Bytes(to));
    // A failed ASSERT returns from this function alone: the test is marked as failed, but its
    // caller carries on. It also requires the function to return void.
    ASSERT_TRUE(files::Write(path, bytes));
}

void StackBoxesAtTheDeliveryPoint() {
    const KQPfCity* city = GameManager().City();
    // Without a city the boxes pile up at the origin instead.
    const Vec3 point = city ? city->GetDeliveryPoint() : Vec3{};
    ArchiveBranchStockContainerBox& boxes = Archives().CurrentBranchData()->StockContainerBox();
    for (int i = 0; i < kStackedBoxes; ++i) {
        KQArchiveTypeContainerBox box;
        box.ID = Archives().ID().GetNextInteractableID();
        box.StockType = KQType::Ingredient_HotDog_Bun;
        box.SetPosition(point);
        // The last argument holds back the save, here and in the forges below. The one Save()
        // after the loop then writes the file once rather than thousands of times.
        boxes.AddNewBox(box, false);
    }
    boxes.Save();
}

// Ids run from 1 to 20,000, so no two customers share one, and all of them wait at the same front
// table for the same dish.
void ForgeWaitingCustomers() {
    ArchiveFoodTruckCustomerWaitingMenu& waiting = HotDogTruck().CustomerWaitingMenu();
    for (int i = 1; i <= kForgedCount; ++i)
        waiting.AddCustomerWaitingMenu(
            KQType::MenuServeTable_Front, uint64_t(i), uint64_t(i), KQCustomerType::Customer1, 5, 0,
            0, KQFoodTruckType::FoodTruck_HotDog1, {KQMenuType::HotDog_Classic}, false);
    waiting.Save();
}

void ForgeCrew() {
    for (int i = 0; i < kForgedCount; ++i) {
        // Ids come from the game's own counter, so the forged crew also moves that counter on by
        // 20,000. Each is hired first and then given the truck under the same id.
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, KQStaffType::FoodTruckCrew_1, false, false);
        Archives().Staff().SetWorkingFoodTruckType(id, KQFoodTruckType::FoodTruck_HotDog1, false);
    }
    Archives().Staff().Save();
}

// Keys run from 900'000 to 919'999 with one unit each, so the storage grows in entries and not in
// the size of a count.
void ForgeStorageKeys() {
    ArchiveFoodTruckStorageIngrerdients& storage = HotDogTruck().IngredientsStorage();
    for (int i = 0; i < kForgedCount; ++i)
        storage.AddIngredientInStorage(KQType::IngredientsStorage, KQType(900'000 + i), 1, false);
    storage.Save();
}

// Both the number and the truck type differ in each call, so no assignment replaces an earlier one
// from this loop.
void ForgeTruckAssignments() {
    for (int i = 0; i < kForgedCount; ++i)
        Archives().GlobalItems().AssignFoodTruck(KQCityType::City1, i + 1,
                                                 KQFoodTruckType(900'000 + i), false);
    Archives().GlobalItems().Save();
}

void ForgeFinishedMenusInARack() {
    ArchiveFoodTruckStorageRack& racks = HotDogTruck().StorageRack();
    // The rack is added before the menus that go into it. `i % 3` then deals them over 0, 1 and 2:
    // 6,667, 6,667 and 6,666 of them.
    racks.AddStorageRack(KQType::StorageRackMain_HotDog, false);
    for (int i = 0; i < kForgedCount; ++i)
        racks.AddCompletedMenu(KQType::StorageRackMain_HotDog, i % 3, KQMenuType::HotDog_Classic,
                               false);
    racks.Save();
}

void ForgeOrdersOnTheWay() {
    ArchiveBranchOrder& orders = Archives().BranchDataOf(KQCityType::City1)->Order();
    for (int i = 0; i < kForgedCount; ++i)
        orders.AddNewOrder({.OrderID = Archives().ID().GetNextOrderID(),
                            .OrderItems = {KQType::Ingredient_HotDog_Bun}},
                           false);
    orders.Save();
}

void ForgeTrashOnTables() {
    ArchiveBranchTrashInTable& trash = Archives().BranchDataOf(KQCityType::City1)->TrashInTable();
    // The first argument is new each time, from 1'000'000 up, so each call makes an entry of its
    // own while the second cycles through 0 to 3.
    for (int i = 0; i < kForgedCount; ++i)
        trash.SetTrashInfo(uint64_t(1'000'000 + i), i % 4,
                           {.Trashes = {KQMenuType::HotDog_Classic}, .CashTip = 1}, false);
    trash.Save();
}

/// Logs and counts for levels far past any that play reaches, each at the end of int.
void ForgeLevelLogs() {
    for (int level = 1; level <= kForgedCount; ++level) {
        // At INT32_MAX a single further increment would overflow, so simply starting a level again
        // puts the count to the test.
        Archives().LevelLog().AddLevelStartLog(level, INT32_MAX);
        Archives().Tutorial().AddTutorialLevelShownCount(level, INT32_MAX, false);
    }
    Archives().LevelLog().Save();
    Archives().Tutorial().Save();
}

/// A count at the end of int in every place of a station and of the storage.
template <int32_t kCount>
void ForgeCountsAtTheEnds() {
    // The count is a template parameter because AbsurdSave::edit is a plain function pointer
    // without arguments, so each count needs a function of its own. The marker goes in through the
    // mutators with saving on, since Forge works on the files.
    HotDogTruck().StockMachine().PushIngredient(KQType::HotDogMachine_HotDogMachine_1,
                                                KQCookingStatus::Raw, KQType::Ingredient_HotDog_Bun,
                                                kMarker, true);
    HotDogTruck().StockMachine().PushIngredient(KQType::HotDogMachine_HotDogMachine_1,
                                                KQCookingStatus::Cooked,
                                                KQType::Ingredient_HotDog_Sausage, kMarker, true);
    HotDogTruck().IngredientsStorage().AddIngredientInStorage(
        KQType::IngredientsStorage, KQType::Ingredient_HotDog_Ketchup, kMarker, true);
    Forge("abadata_foodt1_101_machine", kCount);
    Forge("abadata_foodt1_101_storage_in", kCount);
}

/// A save that the records read without fault, but that no play can make.
struct AbsurdSave {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string_view name;
    // Relative to the save folder. It and `contents` are ignored when `edit` is set.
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
    {.name = "StoreLevelAtIntMax",
     .edit = [] { Archives().Status().BusinessLevel_SetCurrentLevel(INT32_MAX, true); }},
    {.name = "StackedBoxes", .edit = StackBoxesAtTheDeliveryPoint},
    {.name = "WaitingCustomers", .edit = ForgeWaitingCustomers},
    {.name = "Crew", .edit = ForgeCrew},
    {.name = "StorageKeys", .edit = ForgeStorageKeys},
    {.name = "TruckAssignments", .edit = ForgeTruckAssignments},
    {.name = "FinishedMenusInARack", .edit = ForgeFinishedMenusInARack},
    {.name = "OrdersOnTheWay", .edit = ForgeOrdersOnTheWay},
    {.name = "TrashOnTables", .edit = ForgeTrashOnTables},
    {.name = "LevelLogs", .edit = ForgeLevelLogs},
    {.name = "CountsAtIntMax", .edit = ForgeCountsAtTheEnds<INT32_MAX>},
    {.name = "CountsAtIntMin", .edit = ForgeCountsAtTheEnds<INT32_MIN>},
    {.name = "HugeVersionText",
     .edit =
         [] {
             // The text is built inside `edit`, so its 52,428,800 bytes exist only while this case
             // runs, not for as long as the table does.
             Archives().AppInfo().AppVersion = std::string(kHugeText, '9');
             Archives().AppInfo().Save();
         }},
    {.name = "HugeTutorialKey",
     .edit =
         [] {
             // The stream encodes the key as the archive format writes a text, and Written() is
             // then spliced into the forged file as raw bytes.
             ArchiveStream key;
             std::string text(kHugeText, 'k');
             key(text);
             ASSERT_TRUE(files::Write(
                 AfxGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveTutorial),
                 Bytes(kTutorial, kVersion, 0, 1, key.Written(), 1, 0, 0, 0, ZeroWords(5))));
         }},
    {.name = "NaNClock",
     .edit = [] { Archives().DayAndNight().SetElapsedSeconds(std::nanf(""), true); }},
};

class AbsurdSaves : public PlayTest, public testing::WithParamInterface<AbsurdSave> {
protected:
    /// Taps at random, as a lost player might.
    void Play(float seconds) {
        const Vec2 screen = robot.Device().ScreenSize();
        // The time is the robot's played seconds, not the wall clock. Waits average half a second,
        // so 60 seconds come to roughly 120 taps, and the last wait may overrun the end by up to a
        // second.
        for (const double end = robot.SecondsPlayed() + seconds; robot.SecondsPlayed() < end;) {
            // Braces evaluate left to right, so x is drawn before y and a seed gives the same taps
            // with any compiler.
            robot.Tap({random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)});
            robot.Wait(random.Range(0.0f, 1.0f));
        }
        EXPECT_NE(GetScenes().CurrentName(), "");
    }

    /// Seconds, on the wall clock, from the launch to the store, or to the garage where a save
    /// sends the player there.
    double TimedRelaunch() {
        const auto start = std::chrono::steady_clock::now();
        robot.Relaunch();
        // The stick appears in the store and in the garage alike. The result is dropped on
        // purpose: running out of time shows up as a long load time, not as a failure here.
        robot.TryWaitUntil([&] { return robot.Device().stick.has_value(); }, kSecondsToOpen);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // A fixed seed, and a new fixture for each test, make every case begin with the same sequence.
    // The second Play continues it.
    Random random{1};
};

TEST_P(AbsurdSaves, NeitherCrashNorHangTheGame) {
    SkipGuidance();
    const AbsurdSave& save = GetParam();
    // The engine stops before the forging, or a save by the running game could land on top of the
    // forged file.
    robot.GetEngine().Quit();
    if (save.edit)
        save.edit();
    else
        ASSERT_TRUE(files::Write(robot.Device().SaveFolder() / save.file, save.contents));
    // The times go into the test report only; no limit is set on them.
    RecordProperty("load_seconds", fmt::format("{:.3f}", TimedRelaunch()));

    Play(kPlaySeconds);
    ExpectSoundBooks(ReadBooks());
    // This second round loads what the game itself saved after playing on the absurd values.
    robot.GetEngine().Quit();
    RecordProperty("reload_seconds", fmt::format("{:.3f}", TimedRelaunch()));
    Play(kPlaySecondsAfterRelaunch);
    ExpectSoundBooks(ReadBooks());
}

INSTANTIATE_TEST_SUITE_P(Each, AbsurdSaves, testing::ValuesIn(kAbsurdSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using AbsurdClock = PlayTest;

TEST_F(AbsurdClock, ANaNLookSpeedStillTurnsTheView) {
    SkipGuidance();
    robot.GetEngine().Quit();
    const auto path = AfxGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveOption);
    std::string bytes = files::Read(path).value();
    // The speed follows the signature, the version and three switches.
    constexpr size_t kSensitivityAt = 11;
    const float nan = std::nanf("");
    // Offset 11 is 4 bytes of signature, 4 of version and 3 switches of one byte. Four bytes
    // replace four, so whatever follows keeps its place.
    bytes.replace(kSensitivityAt, sizeof nan, reinterpret_cast<const char*>(&nan), sizeof nan);
    ASSERT_TRUE(files::Write(path, bytes));
    Relaunch();

    const Vec3 heading = Camera::Main()->GetNode().Forward();
    robot.Stick({0, 0}, 0.5f, {300, 0});
    robot.Wait(0.5f);
    const Vec3 turned = Camera::Main()->GetNode().Forward();
    // A NaN that reached the camera would spread into its heading, so this is ruled out before the
    // angle is measured.
    ASSERT_TRUE(std::isfinite(turned.x) && std::isfinite(turned.z));
    EXPECT_GT(Angle(heading, turned), 5);
    // The record must have let go of the NaN too, unlike the finite but excessive speed in the
    // next test, which it keeps.
    EXPECT_TRUE(std::isfinite(Archives().Option().Sensitivity()));
}

// A look speed and a quality out of their ranges load as they were saved; the look and the
// renderer use the nearest that they know.
TEST_F(AbsurdClock, ALookSpeedAndAQualityOutOfRangeLoadAsSavedAndAreBoundWhereUsed) {
    SkipGuidance();
    // A quality that the player chose; the start would set another one.
    Archives().Option().SetQualityLevelOverriden(true);
    Archives().Option().Save();
    robot.GetEngine().Quit();
    const auto path = AfxGlobal::GetArchivePathForSavingFile(Define::FileNameArchiveOption);
    std::string bytes = files::Read(path).value();
    // The speed follows the signature, the version and three switches, and the quality the speed.
    constexpr size_t kSensitivityAt = 11;
    const float fast = 1.5f;
    const int32_t quality = 7;
    bytes.replace(kSensitivityAt, sizeof fast, reinterpret_cast<const char*>(&fast), sizeof fast);
    // The speed takes bytes 11 to 14, so the quality starts at 15.
    bytes.replace(kSensitivityAt + sizeof fast, sizeof quality,
                  reinterpret_cast<const char*>(&quality), sizeof quality);
    ASSERT_TRUE(files::Write(path, bytes));
    Relaunch();

    ArchiveOption& option = Archives().Option();
    // Exact comparison works because 1.5 has an exact float representation.
    EXPECT_EQ(option.Sensitivity(), 1.5f);
    EXPECT_EQ(option.QualityLevelIndex(), 7);
    EXPECT_EQ(Quality::Level(), Quality::kHighest);
    const auto& look = *GetScenes().Find<KQPfUIInputHandlerSimulator>();
    const float used = look.LookUnitsPerPixel();
    // The look is measured at the saved 1.5 and again at 1. Equal results show that 1.5 was
    // already being used as 1, while the record still held 1.5.
    option.SetSensitivity(1);
    EXPECT_EQ(look.LookUnitsPerPixel(), used);
}

TEST_F(AbsurdClock, ANaNStoreClockOpensAtTheOpeningHourAndTheDayCloses) {
    SkipGuidance();
    robot.GetEngine().Quit();
    Archives().DayAndNight().SetElapsedSeconds(std::nanf(""), true);
    Relaunch();
    const KQStaticDataStoreOption& hours = Tables().StoreOption;
    // The tolerance of 0.1 hours, six minutes of store time, allows for the clock running on
    // during the launch.
    EXPECT_NEAR(GameManager().DayAndNight().GetCurrentTime().TotalHours(), hours.OpeningHour, 0.1);

    const int day = Archives().DayAndNight().GetCurrentDay();
    // Converts opening hours to seconds of play: with 12 hours and a speed of 60, for instance, 12
    // * 3600 / 60 is 720 seconds. A clock still at NaN would not reach closing time.
    robot.Wait(float(hours.ClosingHour - hours.OpeningHour) * 3600 / hours.TimeSpeedForStore);
    jobs::CloseBranch(robot);
    EXPECT_EQ(Archives().DayAndNight().GetCurrentDay(), day + 1);
    EXPECT_TRUE(std::isfinite(Archives().DayAndNight().GetElapsedSeconds()));
}

}  // namespace
