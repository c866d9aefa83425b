/*
 * Checks the rules of the records that belong to the whole game: trucks and their sites, staff,
 * experience, achievements, tasks, menus, reports, hearts and marks. The tests change a record
 * through its public methods and read the result back, in some cases from another record that the
 * change has to reach. Where a test relaunches before reading, it also shows that the change was
 * saved.
 */
#include "game/catalog/menu_type_list.h"
#include "game/core/events.h"
#include "tests/game/archive/archive_test.h"

namespace archive_test {
namespace {

using GlobalRecords = ArchiveTest;

TEST_F(GlobalRecords, ANewTruckTakesTheFirstFreeSiteOfTheOwnedBranches) {
    auto& owned = Archives().GlobalItems();
    owned.AddRetainedFoodTruckType(kTacoTruck, true);
    // City 1 is the only branch owned at this point and has no free site, so the truck is owned
    // but stands nowhere.
    EXPECT_FALSE(owned.Util_TryToAssignFoodTruckAtDefaultLocation(kTacoTruck, true));
    EXPECT_THAT(owned.GetAllUnassignedFoodTrucks(), ElementsAre(kTacoTruck));

    owned.AddRetainedBranch(kCity2, true);
    EXPECT_TRUE(owned.Util_TryToAssignFoodTruckAtDefaultLocation(kTacoTruck, true));
    EXPECT_FALSE(owned.AssignFoodTruck(kCity1, 1, kTacoTruck, true));
    owned.SetCurrentBranch(kCity2, true);
    EXPECT_THAT(owned.GetAllAssignedFoodTruckByCurrentBranchFirst(),
                ElementsAre(kTacoTruck, kHotDogTruck));

    Branch().GlobalData().SetCurrentBranchSectionLevel(2, true);
    // Two sites are free now, the one just left in city 2 and the one that section level 2 opened
    // in city 1. The truck goes to city 1, although city 2 is the current branch.
    EXPECT_EQ(owned.UnassignFoodTruck(kCity2, 0, true), kTacoTruck);
    EXPECT_TRUE(owned.Util_TryToAssignFoodTruckAtDefaultLocation(kTacoTruck, true));
    Relaunch();
    EXPECT_EQ(Archives().GlobalItems().GetAssignedFoodTruckAt(kCity1, 1), kTacoTruck);
    EXPECT_EQ(Archives().GlobalItems().Util_GetFirstFoodTruckOfMenu(KQMenuType::TacoSide_Nachos),
              kTacoTruck);
}

TEST_F(GlobalRecords, NewCrewGoToTheEmptiestTruckUntilAllAreFull) {
    Archives().GlobalItems().AddRetainedFoodTruckType(kTacoTruck, false);
    auto& staff = Archives().Staff();
    const int places = Archives().Util_GetMaxFoodTruckCrewToHire();
    for (int id = 1; id <= places + 1; ++id)
        staff.HireStaffPermanantly(id, staff.FoodTruckCrew_CandidateTypeToPurchase(), true, true);

    // The first hire finds both trucks empty and goes to the hot dog truck, after which the taco
    // truck is the emptier one. The last hire finds no place but stays hired, so the total is
    // places + 1 with one unassigned.
    EXPECT_EQ(staff.GetWorkingFoodTruckType(1), kHotDogTruck);
    EXPECT_EQ(staff.GetWorkingFoodTruckType(2), kTacoTruck);
    EXPECT_EQ(staff.GetStaffTypeOf(2), KQStaffType::FoodTruckCrew_2);
    EXPECT_THAT(staff.FoodTruckCrew_GetAllUnassignedStaffs().Keys(), ElementsAre(places + 1));
    EXPECT_EQ(staff.Util_GetAllStaffKindCount(KQStaffKind::FoodTruckCrew, true), places + 1);
}

TEST_F(GlobalRecords, WhoeverIsHiredIsNotOfferedAgain) {
    auto& staff = Archives().Staff();
    staff.HireStaffTemporarily(1, KQStaffType::FoodTruckCrew_1, true, true, true);
    staff.HireStaffTemporarily(2, KQStaffType::Busser1, true, true, true);
    EXPECT_EQ(staff.FoodTruckCrew_CandidateTypeToPurchase(), KQStaffType::FoodTruckCrew_2);
    EXPECT_EQ(staff.Busser_CandidateTypeToPurchase(), KQStaffType::Busser2);
    staff.HireStaffPermanantly(3, KQStaffType::FoodTruckCrew_2, true, true);
    EXPECT_EQ(staff.FoodTruckCrew_CandidateTypeToPurchase(), KQStaffType::FoodTruckCrew_3);
}

class NoonOfDayThree : public Object, public IStoreClock {
    int GetCurrentDay() const override { return 3; }
    // Noon in seconds: 12 * 3600 = 43,200.
    float GetCurrentSeconds() const override { return 43200; }
    bool IsTimePassed(int, float, float) const override { return false; }
    bool IsStoreClosingTime() const override { return false; }
};

TEST_F(GlobalRecords, ATemporaryHireStartsAtTheStoreClockAndIsFiredWithTheOthers) {
    auto& staff = Archives().Staff();
    staff.HireStaffPermanantly(1, KQStaffType::Busser1, true, true);
    {
        // The clock lives only inside this block. The hire after it has to take its day from the
        // day and night record and must not reach for the destroyed object.
        NoonOfDayThree clock;
        Archives().SetStoreClock(clock);
        // Refused, because staff 1 is already hired for good: the total further down is two
        // temporary hires, not three.
        staff.HireStaffTemporarily(1, KQStaffType::Busser2, true, true, true);
        staff.HireStaffTemporarily(2, KQStaffType::Busser2, true, true, true);
    }
    staff.HireStaffTemporarily(3, KQStaffType::Busser2, false, false, true);

    EXPECT_EQ(std::tuple(staff.GetHiredStartDay(2), staff.GetHiredStartSeconds(2)),
              std::tuple(3, 43200.f));
    EXPECT_EQ(staff.GetHiredStartDay(3), Archives().DayAndNight().GetCurrentDay());
    EXPECT_EQ(staff.GetWorkingBranchType(2), kCity1);
    EXPECT_FALSE(staff.SetWorkingFoodTruckType(2, kHotDogTruck, true));
    EXPECT_EQ(staff.GetTemporaryHireFreeCount(KQStaffType::Busser2), 1);
    EXPECT_EQ(staff.GetTemporaryHireTotalCount(KQStaffType::Busser2), 2);

    staff.FireAllTemporaryStaff(true);
    Relaunch();
    EXPECT_THAT(Archives().Staff().GetAllHiredStaff(true, true).Keys(), ElementsAre(1));
}

TEST_F(GlobalRecords, ExperienceCarriesOverSeveralLevelsAndReachesTheAchievement) {
    auto& status = Archives().Status();
    int level = 0;
    EXPECT_FALSE(status.BusinessLevel_AddAndTryToUpgrade(KQWorkedBy::ByPlayer, 250, true, level));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(status.BusinessLevel_AddAndTryToUpgrade(KQWorkedBy::ByStaff, 500, true, level));
    // 250 + 500 = 750 with 50 left at level 3, so the first two levels take 700 together, and the
    // second call has to climb both.
    EXPECT_EQ(std::tuple(level, status.BusinessLevel_GetCurrentExp()), std::tuple(3, 50.f));

    const int id =
        Tables().Achievements.GetAllAchievementIDsForType(KQAchievementType::FranchiseLevel).at(0);
    EXPECT_EQ(Archives().Achievements().GetAchievementCurrentProgressValue(id, 0), 3);
}

TEST_F(GlobalRecords, AnAchievementKeepsItsValueFromStepToStep) {
    const auto& table = Tables().Achievements;
    auto& record = Archives().Achievements();
    const auto ids = table.GetAllAchievementIDsForType(KQAchievementType::SellMenuItems);
    const int id = ids.at(0);
    std::vector<int> announcedSteps;
    Events().Listen(events::kAchievementCompletedChanged, Owner::Forever(),
                    [&](int, int step) { announcedSteps.push_back(step); });
    const auto sell = [&](float count) {
        MenuCounts sold;
        sold[table.GetAchievementTargetMenuOf(id)] = int(count);
        record.TryToUpdateValue(KQWorkedBy::ByPlayer, KQAchievementType::SellMenuItems, true, 0,
                                sold, true, true);
    };

    sell(table.GetAchievementTargetValueOf(id, 0));
    // Brings the total up to the second target while the first step still waits for its reward.
    // Just step 0 is announced, since step 1 is not being worked on yet.
    sell(table.GetAchievementTargetValueOf(id, 1) - table.GetAchievementTargetValueOf(id, 0));
    EXPECT_THAT(announcedSteps, ElementsAre(0));
    EXPECT_EQ(record.GetAchievementCurrentProgressValue(ids.at(1), 0), 0);

    // The reward moves the achievement on to step 1, whose target the kept total already meets, so
    // another reward is open at once.
    record.SetAchievementRewarded(id, 0, true);
    EXPECT_EQ(record.GetNotRewardedAchievementCount(), 1);
    // Step 2 is announced next although no reward is open, so a listener cannot take the event
    // alone as proof of a finished step.
    record.SetAchievementRewarded(id, 1, true);
    EXPECT_EQ(record.GetNotRewardedAchievementCount(), 0);
    EXPECT_THAT(announcedSteps, ElementsAre(0, 1, 2));

    // The step passed in stays 0, and the loop ends because the calls move the working step on.
    // Its index then equals the number of steps, where a further sale finds no target to reach.
    while (record.GetCurrentWorkingStepIndexOf(id) < table.GetTotalAchievementStepCount(id))
        record.SetAchievementRewarded(id, 0, true);
    sell(1);
    EXPECT_EQ(record.GetNotRewardedAchievementCount(), 0);
}

TEST_F(GlobalRecords, ATaskCountsOnlyMatchingActionsAndASkippedOneFinishesTheChain) {
    constexpr auto kCook = KQTask::Task_CookMenu;
    EditTables().TaskInfo._tasks = {
        {.TaskType = kCook, .TotalCount = 2, .TargetInt = 5, .TargetRecipeType = kClassic},
        {.TaskType = kCook, .TotalCount = 5},
    };
    auto& tasks = Archives().PlayerTask();
    const auto report = [&](KQTask type, TaskDetails details) {
        bool counted = false;
        const bool cleared = tasks.Play_AddTaskClearCount(counted, type, details, true);
        return std::pair(counted, cleared);
    };

    // Details that are left out fit any condition, while given ones must be equal: number 0 is a
    // given value and fails against 5. The empty details count once, and the full match makes it
    // two, which clears the task.
    EXPECT_THAT(report(KQTask::Task_TutorialMove, {}), Pair(false, false));
    EXPECT_THAT(report(kCook, {.recipe = kCheeseDog}), Pair(false, false));
    EXPECT_THAT(report(kCook, {.number = 0}), Pair(false, false));
    EXPECT_THAT(report(kCook, {}), Pair(true, false));
    EXPECT_THAT(report(kCook, {.recipe = kClassic, .number = 5}), Pair(true, true));
    EXPECT_FALSE(tasks.Play_IsAllTaskCleared());

    tasks.Play_SetCurrentTaskComplete(true);
    EXPECT_EQ(tasks.Play_GetTaskClearedCount(1), 999999);
    EXPECT_TRUE(tasks.Play_IsAllTaskCleared());
    EXPECT_EQ(tasks.Garage_GetCurrentWorkingTaskIndex(), 0);
}

TEST_F(GlobalRecords, EveryTruckMenuIsLicensedWithoutBeingSaved) {
    auto& menus = Archives().FoodTruckMenuPrice();
    RunFrames();
    // Menus asked for by truck kind come from the full list of that kind, while
    // GetAllAcquiredMenus gives just the classic one.
    EXPECT_EQ(menus.GetAllAcquiredMenusFor(KQFoodTruckKind::FoodTruck_Taco),
              GetAllMenuTypesFor(KQFoodTruckKind::FoodTruck_Taco));
    EXPECT_THAT(menus.GetAllAcquiredMenus(), ElementsAre(kClassic));
    EXPECT_FALSE(menus.IsMenuAcquired(KQMenuType::DrinkCola));
}

TEST_F(GlobalRecords, APriceRemembersItsHighestValue) {
    auto& menus = Archives().FoodTruckMenuPrice();
    EXPECT_GT(menus.GetPriceOf(kClassic), 0);
    menus.SetPriceOf(kClassic, 3.5f, false);
    menus.SetPriceOf(kClassic, 2, false);
    EXPECT_EQ(menus.GetPriceOf(kClassic), 2);
    EXPECT_EQ(menus.GetAllMenuPrices().Find(kClassic)->PreviousMaxPrice, 3.5f);
}

TEST_F(GlobalRecords, AKeptWorkSpeedObjectFollowsUpgrades) {
    constexpr auto kCooking = KQWorkSpeedType::CookingSpeed;
    // Fetched once, before the upgrade: a caller that keeps the object must see the new level
    // without asking for it again.
    const auto speeds = Archives().WorkSpeed().GetWorkSpeedObject();
    const float before = speeds->GetWorkSpeedMultiplier(kCooking);
    Archives().WorkSpeed().SetWorkSpeedLevel(kCooking, 2, true);
    EXPECT_GT(speeds->GetWorkSpeedMultiplier(kCooking), before);
}

TEST_F(GlobalRecords, ABranchsFiguresLeaveOutLossesAndOtherBranches) {
    auto& report = Archives().DailyReport();
    Archives().GlobalItems().AssignFoodTruck(kCity1, 1, kTacoTruck, false);
    report.AddIncomeForSales(kHotDogTruck, 12.5f, false);
    report.AddIncomeForSales(kTacoTruck, -3, false);
    report.AddIncomeForSales(KQFoodTruckType::FoodTruck_Burger1, 100, false);
    // A plain sum would be 12.5 - 3 + 100 = 109.5. The loss is not subtracted, and the burger
    // truck was given no site in this branch.
    EXPECT_EQ(report.Util_GetTotalIncomeInBranch(kCity1), 12.5f);

    report.ResetData(true);
    EXPECT_FALSE(report.HasFoodTruckData(kHotDogTruck));
}

TEST_F(GlobalRecords, HeartsComeBackWithTheWallClock) {
    auto& hearts = Archives().LifeHeart();
    Wait(100);
    EXPECT_FALSE(hearts.ConsumeHeart(31));
    EXPECT_TRUE(hearts.ConsumeHeart(27));
    Wait(1000);
    // The numbers fit a period of 360 s that begins when the 27 hearts are spent: 1000 s hold two
    // whole periods, so 3 + 2 = 5, and 280 s of a third, which leaves 80.
    EXPECT_EQ(hearts.GetRemainedHeartCount(true), 5);
    EXPECT_EQ(hearts.GetRemainedSecondsToNextRefill(false), 80);

    // Setting the clock back costs no hearts, and the wait starts over from the new time.
    // Otherwise the next heart would come only after the 5000 s had passed again.
    Wait(-5000);
    EXPECT_EQ(hearts.GetRemainedHeartCount(true), 5);
    Wait(ArchiveLifeHeart::REFILL_PERIOD);
    EXPECT_EQ(hearts.GetRemainedHeartCount(true), 6);
    // Refilling stops at 30 however long the wait, but added hearts may go beyond that.
    Wait(1e6);
    EXPECT_EQ(hearts.GetRemainedHeartCount(true), 30);
    hearts.AddRemainedHeart(5, true);
    EXPECT_EQ(hearts.GetRemainedHeartCount(true), 35);
}

TEST_F(GlobalRecords, AMarkTellsItsListenersOfChanges) {
    auto& marks = Archives().Notification();
    const Object owner;
    std::vector<bool> heard;
    marks.SetDirty(4, true);
    marks.AddNotificationListener(4, {owner, [&](int, bool dirty) { heard.push_back(dirty); }});
    marks.SetDirty(4, true);
    marks.SetDirty(5, true);
    marks.SetDirty(4, false);
    marks.RemoveNotificationListener(4, owner);
    marks.SetDirty(4, true);
    // One true comes from adding the listener to a set mark and setting it again, and the false
    // from clearing it. Mark 5 and the change after the removal are not heard.
    EXPECT_THAT(heard, ElementsAre(true, false));
}

}  // namespace
}  // namespace archive_test
