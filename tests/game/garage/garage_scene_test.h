/*
 * Opens the garage scene on prepared records and drives it by taps for the tests that derive from
 * it. The constructor and the static helpers write straight to the archives, Enter then loads the
 * scene and waits until its controller is ready, and the accessors reach into the running scene.
 * Taps go to a screen position and let the scene settle before they return, so a test can check
 * the result on its next line.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/ui/rect_transform.h"
#include "game/archive/archive_manager.h"
#include "game/core/game_state.h"
#include "game/dialogs/garage/start_selling.h"
#include "game/dialogs/not_enough_guides.h"
#include "game/dialogs/settings.h"
#include "game/flow/scene_manager.h"
#include "game/garage/branch_boards.h"
#include "game/garage/controller_garage.h"
#include "game/garage/controller_ui_garage.h"
#include "game/garage/garage_elements.h"
#include "game/garage/garage_menu_app.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/radio_group.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/buttons/start_selling_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "tests/support/game_test.h"

#include <gmock/gmock.h>

/// Seconds for slides, the camera's blends and the dialogs' pop-ins.
inline constexpr float kSettle = 1.2f;

/// The garage as a player who has seen its introductions finds it, between two days. Change the
/// records first, then Enter.
class GarageSceneTest : public GameTest {
protected:
    GarageSceneTest() {
        Archives().GlobalItems().SetStartSellingBegun(false, true);
        TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
        TryToCountTutorial(TutorialID::MenuButton_Achievement);
    }

    // The ASSERT ends Enter alone, not the calling test, so a garage that never gets ready is
    // reported here and the test body still goes on.
    void Enter() {
        KQSceneManager::LoadGarage();
        // Garage() dereferences what Find returns without a check, so the controller has to be in
        // the scene by the first poll below.
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return Garage().IsReadyToStart(); }));
        RunFor(kSettle);
    }

    // Looked up on each call, so no reference is kept here across a scene load. Call it, and the
    // two accessors built on it, after Enter.
    static ControllerGameGarage& Garage() { return *GetScenes().Find<ControllerGameGarage>(); }
    static KQPfUIGarageMenuApp& App() { return *Garage().MenuApp(); }
    static KQPfGarageElementFoodTruck& TruckView() { return *Garage().GarageElementFoodTruck(); }

    void Press(const KQPfUISimpleButton& button) {
        Tap(Vec2(button.GetCenterPosition()));
        RunFor(kSettle);
    }
    void TapOn(const Node& node) {
        Tap(Vec2(node.Get<RectTransform>()->WorldCenter()));
        RunFor(kSettle);
    }
    void StartSelling() { Press(*App()._btnUIStartSelling->_button); }

    // Gives a truck that can cook at once: ownership first, then the site, the machines and the
    // stock. With KQCityType::None the truck is owned but stands nowhere, and the site number is
    // ignored.
    static void Own(KQFoodTruckType truck, KQCityType branch, int site) {
        ArchiveGlobalItems& items = Archives().GlobalItems();
        items.AddRetainedFoodTruckType(truck, true);
        if (branch != KQCityType::None)
            items.AssignFoodTruck(branch, site, truck, true);
        ArchiveFoodTruckWrapper& records = *Archives().FoodTruckDataOf(truck);
        records.Util_TryToProvideInitialMachineAndStorage(true);
        // The stock of the first truck, which a new one of its kind can cook from.
        const auto& storage =
            Archives().FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1)->IngredientsStorage();
        // The counts are added to what the truck already holds: 12 of an ingredient in the first
        // truck adds 12 here.
        for (const auto& [ingredient, count] :
             storage.GetAllIngredientCount(KQType::IngredientsStorage))
            records.IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage,
                                                                ingredient, count, true);
    }
    // The id is taken once and used for both calls, so the truck is given to the very person just
    // hired.
    static void Hire(KQStaffType type, KQFoodTruckType truck) {
        const uint64_t id = Archives().ID().GetNextStaffID();
        Archives().Staff().HireStaffPermanantly(id, type, false, true);
        Archives().Staff().SetWorkingFoodTruckType(id, truck, true);
    }
    static bool InStore() { return GetScenes().CurrentName() == KQSceneManager::kPlay; }
};
