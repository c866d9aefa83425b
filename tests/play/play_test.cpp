/*
 * Builds the robot that plays the game, writes things into the save for it to find, and looks up
 * the live objects and records that the tests check. The savers work on the archives and not on
 * what stands in the store, so a test calls them before EnterStore. After the test body, TearDown
 * asks the robot for content faults, so a test whose own checks passed can still fail there.
 */
#include "tests/play/play_test.h"
#include "tools/robot/prepared_saves.h"

#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"

#include <gmock/gmock.h>

namespace {

Session::Settings SettingsForCurrentTest() {
    const char* folder = std::getenv("CURBSIDE_SHOTS");
    if (!folder)
        return {};
    // The fixture is constructed while its test is the current one, so the pointer is not null
    // here. A parameterized test's name holds a slash, which gives its pictures one more folder
    // level.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return {.shotFolder = std::filesystem::path(folder) / test.name()};
}

}  // namespace

PlayTest::PlayTest() : robot(SettingsForCurrentTest()) {}

void PlayTest::TearDown() {
    // HasFailure knows of the test body's failures but not of the faults checked below, which take
    // no picture.
    if (HasFailure())
        robot.Shot("failure");
    EXPECT_THAT(robot.ContentFaults(), testing::IsEmpty());
}

void PlayTest::SkipGuidance() { prepared::LearnEverything(); }

uint64_t PlayTest::SaveBox(KQType contents, Vec3 position) {
    return prepared::SaveBox(contents, position);
}

uint64_t PlayTest::SaveTable(Vec3 position) {
    const uint64_t id = Archives().ID().GetNextInteractableID();
    Branch().StockEtcInBranch().AddNewStock(
        {.ItemID = id,
         .SelfType = KQInteractableType::GetAllInventoryTables().front(),
         .TransformValue = {position}},
        true);
    return id;
}

void PlayTest::SaveTruck(KQFoodTruckType type) {
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    owned.AddRetainedFoodTruckType(type, true);
    // Sites count from 0, where SaveBranch puts the first truck.
    owned.AssignFoodTruck(owned.CurrentBranch(), 1, type, true);
    Records(type).Util_TryToProvideInitialMachineAndStorage(true);
    Records(type).Util_TryToOpenDefaultFacility(true);
}

void PlayTest::SaveBranch(DescriptorElement::KQCityType city) {
    ArchiveGlobalItems& owned = Archives().GlobalItems();
    const DescriptorElement::KQCityType park = owned.CurrentBranch();
    if (city == park)
        return;
    // The truck gives up its old site before it takes the new one.
    owned.UnassignFoodTruck(park, 0, true);
    owned.AddRetainedBranch(city, true);
    owned.AssignFoodTruck(city, 0, kTruck, true);
    owned.SetCurrentBranch(city, true);
}

void PlayTest::Relaunch() {
    robot.Relaunch();
    EnterStore();
}

KQPfFoodTruckBase& PlayTest::Truck(KQFoodTruckType type) { return *Stock().FoodTruck_Get(type); }

KQPfMachineBase& PlayTest::Station(KQFoodTruckType type) {
    // The truck must have a machine: front() of an empty list is undefined.
    return *Truck(type).Machine_GetAll(true).front();
}

ArchiveFoodTruckWrapper& PlayTest::Records(KQFoodTruckType type) {
    return *Archives().FoodTruckDataOf(type);
}

bool PlayTest::Shows(std::string_view term) {
    return robot.TryWaitUntil([&] { return sight::FindText(Localized(term)).has_value(); }, 1);
}
