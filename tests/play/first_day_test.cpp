#include "game/tables/static_data.h"
#include "tests/play/play_test.h"

namespace {

using FirstDay = PlayTest;

float Hours() { return float(GameManager().DayAndNight().GetCurrentTime().TotalHours()); }

// Played slowly, the lessons would otherwise outlast the day, and its report would show two
// customers. The clock starts with the task that ends the day, and a relaunch keeps to that.
TEST_F(FirstDay, TheClockWaitsForTheLessonsAndStartsWithTheSellingOnItsOwn) {
    const float opening = float(Tables().StoreOption.OpeningHour);
    EnterStore();
    robot.Wait(60);
    EXPECT_NEAR(Hours(), opening, 0.01f);

    robot.GetEngine().Quit();
    while (jobs::CurrentTask() != KQTask::Task_CompleteBusinessDay)
        Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
    Relaunch();
    robot.Wait(60);
    EXPECT_NEAR(Hours(), opening + 1, 0.05f);
}

}  // namespace
