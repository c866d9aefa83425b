#pragma once

#include "game/archive/archive_manager.h"
#include "game/core/game_state.h"
#include "game/flow/controller_game.h"
#include "game/flow/controller_ui.h"
#include "game/flow/scene_manager.h"
#include "game/flow/store_day/store_day.h"
#include "game/flow/store_level.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/ui/hud/menu_playing.h"
#include "tests/support/game_test.h"

/// Runs real store days. Change the records first, then call StartDay.
class StoreTest : public GameTest {
protected:
    static constexpr KQFoodTruckType kFirstTruck = KQFoodTruckType::FoodTruck_HotDog1;

    /// As for a player who has seen the introductions and done all guided tasks.
    static void SkipGuidance();
    /// Loads the store and runs it until the player has control. That needs SkipGuidance.
    void StartDay();
    /// Kills the app and starts the day again from the save.
    void ResumeDay();

    static ControllerGame& Controller();
    static KQTaskMyGameMain& Day();
    static KQPfUIMenuPlaying& Hud() { return Controller().UI().MenuPlaying(); }
    static KQPfCharacterPlayer& Player() { return *Day().Player(); }
    static KQPfFoodTruckBase& Truck(KQFoodTruckType type = kFirstTruck) {
        return *GameManager().Stock().FoodTruck_Get(type);
    }
    static ArchiveFoodTruckWrapper& TruckRecords(KQFoodTruckType type = kFirstTruck) {
        return *Archives().FoodTruckDataOf(type);
    }
};
