#pragma once

#include "game/archive/archive_manager.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "tests/support/engine_test.h"
#include "tools/robot/jobs.h"

/// The whole game, launched but not yet a frame old, and the robot to play it. A test prepares the
/// save, calls EnterStore, and from then on acts only through the robot. It fails on any content
/// fault. With the variable CURBSIDE_SHOTS set to a folder, the robot's pictures go there.
class PlayTest : public testing::Test {
protected:
    static constexpr KQFoodTruckType kTruck = KQFoodTruckType::FoodTruck_HotDog1;

    PlayTest();
    void TearDown() override;

    // Preparing the save. Each of the adders returns the new thing's id.
    /// Marks every guided task as done and every hint as seen.
    static void SkipGuidance();
    /// A full, closed box.
    static uint64_t SaveBox(KQType contents, Vec3 position);
    static uint64_t SaveTable(Vec3 position);
    /// A second truck, at the branch's second site.
    static void SaveTruck(KQFoodTruckType type);
    /// The first truck moves there from the park, which it is then played in.
    static void SaveBranch(DescriptorElement::KQCityType city);

    void EnterStore() { jobs::EnterStore(robot); }
    void Relaunch();

    KQPfCharacterPlayer& Player() const { return robot.Player(); }
    static KQGameManagerStock& Stock() { return GameManager().Stock(); }
    static KQPfFoodTruckBase& Truck(KQFoodTruckType type = kTruck);
    static KQPfMachineBase& Station(KQFoodTruckType type = kTruck);
    static ArchiveFoodTruckWrapper& Records(KQFoodTruckType type = kTruck);
    static ArchiveBranchWrapper& Branch() { return *Archives().CurrentBranchData(); }
    static float Money() { return Archives().Items().Money(); }
    /// Waits a moment for that term to show.
    bool Shows(std::string_view term);

    Robot robot;
};
