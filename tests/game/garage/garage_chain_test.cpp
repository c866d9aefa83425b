/*
 * Checks how the garage's chain of tasks moves on and what the widget and the branch boards show
 * of it. The saved index is the shared state: MoveChainTo advances it, entering the garage skips a
 * task that is already met, and ProcessUserTaskComplete advances it when type and details fit the
 * current task. Tests therefore place the chain before they enter, or enter again after moving it.
 * The last test leaves the chain aside and follows the truck and busser symbols on a board.
 */
#include "game/services/analytics.h"
#include "tests/game/garage/garage_scene_test.h"

namespace {

using Tab = KQTabMenuItemType;
using enum KQTask;
using KQFoodTruckType::FoodTruck_HotDog1;
using KQFoodTruckType::FoodTruck_Taco1;

/// Garage tasks, from the table: restock, start selling, a bigger storage for the first truck.
constexpr int kFillIngredient = 0;
constexpr int kUpgradeStorage = 2;

class GarageChainTest : public GarageSceneTest {
protected:
    static ArchivePlayerTask& Progress() { return Archives().PlayerTask(); }
    static int CurrentIndex() { return Progress().Garage_GetCurrentWorkingTaskIndex(); }
    static KQPfUINextTask& Widget() { return *Garage().UI()->MenuMain()->UINextTask(); }
    static const KQStaticTaskInfoData& TaskAt(int index) {
        return *Tables().TaskInfoGarage.TaskOf(index);
    }
    // Completes tasks one by one, so the chain can move forward but not back; at or past the index
    // it does nothing. The loop ends because completing a task raises the index.
    static void MoveChainTo(int index) {
        while (CurrentIndex() < index)
            Progress().Garage_SetCurrentTaskComplete(true);
    }
};

TEST_F(GarageChainTest, AMetTaskIsSkippedBeforeTheWidgetShowsOne) {
    MoveChainTo(kUpgradeStorage);
    const KQStaticTaskInfoData& storage = TaskAt(kUpgradeStorage);
    ASSERT_EQ(storage.TaskType, GarageTask_UpgradeIngredientStorage);
    // Meets the goal of the task in the archive while the garage is not open, so no event tells
    // the chain. Entering must find it out and move from index 2 to 3.
    Archives()
        .FoodTruckDataOf(storage.TargetFoodTruckType)
        ->IngredientsStorage()
        .SetIngredientStorageLevel(storage.TargetInteractableType, storage.TargetInt, true);
    Enter();
    EXPECT_EQ(CurrentIndex(), kUpgradeStorage + 1);
    EXPECT_EQ(Widget().CurrentTaskIndex(), kUpgradeStorage + 1);
    EXPECT_TRUE(Widget().GetCenterPoint().IsActiveSelf());
    // The log counts levels from 1, so the skipped task at index 2 is logged as level 3.
    EXPECT_GT(Archives().LevelLog().GetLevelCompleteSuccessLogCount(kUpgradeStorage + 1), 0);
}

// Set at the store's menu board, say, before the garage's task for it came up.
TEST_F(GarageChainTest, APriceSetBeforeItsTaskIsNotAskedForAgain) {
    const int pricing = Tables().TaskInfoGarage.FindFirstTask(Task_SetPriceOfMenuInApp);
    // A negative index would mean that the table has no such task, and MoveChainTo would then do
    // nothing.
    ASSERT_GE(pricing, 0);
    MoveChainTo(pricing);
    const KQMenuType menu = TaskAt(pricing).TargetRecipeType;
    Archives().FoodTruckMenuPrice().SetPriceOf(menu, 5, true);
    Enter();
    EXPECT_EQ(CurrentIndex(), pricing + 1);
}

TEST_F(GarageChainTest, OnlyTheCurrentTaskWithItsOwnDetailsCounts) {
    Enter();
    ASSERT_EQ(TaskAt(kFillIngredient).TaskType, GarageTask_FillIngredient);
    // Selling is the task after this one, so reporting it early must not count, neither for the
    // current task nor in advance.
    Garage().ProcessUserTaskComplete(GarageTask_StartSelling, true, {});
    EXPECT_EQ(CurrentIndex(), kFillIngredient);

    // The chain moves in the archive here, so the garage is entered again to bring the widget to
    // the same task.
    MoveChainTo(kUpgradeStorage);
    Enter();
    const KQStaticTaskInfoData& storage = TaskAt(kUpgradeStorage);
    // The type is right in both reports, but the first names another truck and the second a lower
    // level. Neither may end the task.
    const TaskDetails otherTruck{.foodTruck = FoodTruck_Taco1, .number = storage.TargetInt};
    Garage().ProcessUserTaskComplete(GarageTask_UpgradeIngredientStorage, true, otherTruck);
    const TaskDetails lowerLevel{.foodTruck = storage.TargetFoodTruckType, .number = 1};
    Garage().ProcessUserTaskComplete(GarageTask_UpgradeIngredientStorage, true, lowerLevel);
    EXPECT_EQ(CurrentIndex(), kUpgradeStorage);

    // With truck, interactable and level as in the table, the same report moves the index from 2
    // to 3, and the widget follows.
    const TaskDetails matching{.foodTruck = storage.TargetFoodTruckType,
                               .interactable = storage.TargetInteractableType,
                               .number = storage.TargetInt};
    Garage().ProcessUserTaskComplete(GarageTask_UpgradeIngredientStorage, true, matching);
    EXPECT_EQ(CurrentIndex(), kUpgradeStorage + 1);
    EXPECT_EQ(Widget().CurrentTaskIndex(), kUpgradeStorage + 1);
}

TEST_F(GarageChainTest, StartingToSellEndsItsTaskWithoutMovingTheWidget) {
    MoveChainTo(kFillIngredient + 1);
    Enter();
    ASSERT_EQ(TaskAt(CurrentIndex()).TaskType, GarageTask_StartSelling);
    StartSelling();
    EXPECT_EQ(CurrentIndex(), kFillIngredient + 2);
    EXPECT_TRUE(GetScenes().CurrentName() == KQSceneManager::kPlay);
}

TEST_F(GarageChainTest, TappingTheWidgetOpensThePageOfTheTask) {
    MoveChainTo(kUpgradeStorage);
    Enter();
    // Starts from the bank, so that the press has to change the main tab, the sub tab and the
    // selected truck.
    App().SetActiveTabMenu(Tab::Garage_Main_Bank);
    RunFor(kSettle);
    Press(*Widget()._btnTask);
    EXPECT_EQ(App().GetActiveTabMenuType(), Tab::Garage_Main_TruckManagement);
    EXPECT_EQ(App().GetActiveTabMenu()->GetActiveTabMenuType(),
              Tab::Garage_Main_TruckManagement_Upgrade);
    EXPECT_EQ(App().CurrentSelectedFoodTruck(), TaskAt(kUpgradeStorage).TargetFoodTruckType);
}

TEST_F(GarageChainTest, WithEveryTaskDoneTheWidgetStaysAway) {
    // An index equal to the count lies one past the last task, which is how the chain says that it
    // is finished.
    MoveChainTo(Tables().TaskInfoGarage.GetTotalTaskCount());
    Enter();
    EXPECT_TRUE(Progress().Garage_IsAllTaskCleared());
    EXPECT_FALSE(Widget().GetCenterPoint().IsActiveSelf());
    // A report that comes after the end must not bring the widget back.
    Garage().ProcessUserTaskComplete(GarageTask_FillIngredient, true, {});
    EXPECT_FALSE(Widget().GetCenterPoint().IsActiveSelf());
}

TEST_F(GarageChainTest, TheBoardsShowTheirBranchesTrucksAndBussers) {
    // Level 2 opens a second site, which the truck bought below needs.
    Archives().BranchDataOf(KQCityType::City1)->GlobalData().SetCurrentBranchSectionLevel(2, true);
    Enter();
    KQPfGarage_Branch& park = *Garage().GarageElementBranch()->BoardOf(KQCityType::City1);
    EXPECT_EQ(park.TruckSymbolCount(), 1);
    EXPECT_EQ(park.BusserSymbolCount(), 0);

    // A bought truck takes a free site by itself.
    Own(FoodTruck_Taco1, KQCityType::City1, 1);
    // Own changes the archive, and this call is what tells the garage to draw the second truck.
    Garage().OnApp_Truck_FoodTruckPurchased(FoodTruck_Taco1);
    EXPECT_EQ(park.TruckSymbolCount(), 2);

    const uint64_t id = Archives().ID().GetNextStaffID();
    Archives().Staff().HireStaffPermanantly(id, KQStaffType::Busser1, false, true);
    Archives().Staff().SetWorkingBranchType(id, KQCityType::City1, true);
    // The truck leaves in the archive with no call of its own. The busser's event must still bring
    // both counts up to date: trucks from 2 to 1, bussers from 0 to 1.
    Archives().GlobalItems().UnassignFoodTruck(FoodTruck_Taco1, true);
    Garage().OnApp_Crew_Busser_Assigned(KQCityType::City1);
    EXPECT_EQ(park.TruckSymbolCount(), 1) << "only the second set";
    EXPECT_EQ(park.BusserSymbolCount(), 1);
    // Lets frames pass so that symbols replaced by the redraw are gone before the scene is
    // searched.
    RunFrames();
    EXPECT_EQ(GetScenes().FindAll<KQPfGarage_Symbol_Truck>().size(), 1u);
}

}  // namespace
