/*
 * Checks the store's day clock: when it runs, what of it is saved, how closing time is announced,
 * and how working hours and evening light follow from it. The day opens at 8:00 and closes at
 * 21:00, and times are game seconds since midnight. RunFrom starts the game before it sets the
 * time and resumes, because Resume alone does not move the clock.
 */
#include "engine/render/lighting.h"
#include "game/archive/archive_manager.h"
#include "game/store/game_manager.h"
#include "tests/support/game_test.h"

namespace {

constexpr float kHour = 3600;

class StoreClock : public GameTest {
protected:
    StoreClock() { RunFrames(); }

    static KQGameManagerDayAndNight& Clock() { return GameManager().DayAndNight(); }
    static float SavedSeconds() { return Archives().DayAndNight().GetElapsedSeconds(); }
    static void RunFrom(float seconds) {
        GameManager().StartGame();
        Clock().ResetElapsedSecondsWith(seconds);
        Clock().Resume();
    }
};

TEST_F(StoreClock, RunsOnlyInAStartedDayAndAKillLosesAtMostASecond) {
    Clock().Resume();
    RunFor(1);
    EXPECT_EQ(Clock().GetCurrentSeconds(), 8 * kHour);

    GameManager().StartGame();
    RunFor(2.5f);
    // One real second is 60 game seconds, so 2.5 s add 150. After the relaunch only the last whole
    // second's save is left: 2 * 60 = 120.
    EXPECT_NEAR(SavedSeconds(), 8 * kHour + 150, 2);
    Relaunch();
    EXPECT_NEAR(SavedSeconds(), 8 * kHour + 120, 4);
}

TEST_F(StoreClock, StopsAtTheClosingHourAndTellsOneListenerOnce) {
    Node& first = CreateNode("First");
    Node& second = CreateNode("Second");
    int firstCalls = 0, secondCalls = 0;
    Clock().RegisterEvent_StoreClosing({first, [&] { ++firstCalls; }});
    Clock().RegisterEvent_StoreClosing({second, [&] { ++secondCalls; }});
    // The owner node is the key for removal, so the second listener stays registered.
    Clock().UnrgisterEvent_StoreClosing(first);

    RunFrom(21 * kHour - 2.5f);
    RunFrames(20);
    EXPECT_EQ(std::pair(firstCalls, secondCalls), std::pair(0, 1));
    EXPECT_EQ(Clock().GetCurrentSeconds(), 21 * kHour);
    EXPECT_FALSE(GameManager().Util_IsTimeInStoreOpeningTime());

    // A listener that registers after closing time is called at once.
    Clock().RegisterEvent_StoreClosing({first, [&] { ++firstCalls; }});
    EXPECT_EQ(firstCalls, 1);
    Relaunch();
    EXPECT_EQ(SavedSeconds(), 21 * kHour);
}

TEST_F(StoreClock, WorkingTimeLeavesOutTheNights) {
    RunFrom(21 * kHour);
    EXPECT_TRUE(Clock().IsTimeStoreClosed());
    for (int day = 2; day <= 5; ++day)
        Clock().MoveToNextDay(true);
    EXPECT_FALSE(Clock().IsTimeStoreClosed());
    Clock().ResetElapsedSecondsWith(10 * kHour);
    Clock().ForceUpdateTime();

    // Day 3 gives 20:00 to 21:00, day 4 its full 13 hours and day 5 8:00 to 10:00: 1 + 13 + 2 =
    // 16.
    EXPECT_EQ(Clock().ElapsedSecondsForWorkingHour(3, 20 * kHour), 16 * kHour);
    EXPECT_EQ(Clock().ElapsedSecondsForWorkingHour(5, 9 * kHour), kHour);
    // A day still to come counts as zero, not as a negative time.
    EXPECT_EQ(Clock().ElapsedSecondsForWorkingHour(6, 0), 0);
    EXPECT_TRUE(Archives().StoreClock()->IsTimePassed(5, 9 * kHour, kHour));
    EXPECT_FALSE(Clock().IsTimePassed(-1, 0, 0));
}

TEST_F(StoreClock, EveningFallsBetweenFourAndSeven) {
    const Sun& sun = CreateNode("Directional Light").Add<Sun>();
    const Environment& sky = CreateNode("Sky").Add<Environment>();
    // The game is not started, so the clock stands still and each hour is lit exactly as set.
    Clock().Resume();
    for (const auto& [hour, intensity] : {std::pair{15.0f, 1.0f}, {17.5f, 0.5f}, {20.0f, 0.0f}}) {
        Clock().ResetElapsedSecondsWith(hour * kHour);
        RunFrames();
        // The light fades in a straight line from 16:00 to 19:00: (19 - 17.5) / 3 = 0.5.
        EXPECT_FLOAT_EQ(sun.intensity, intensity);
        EXPECT_NEAR(sky.ambientSkyColor.r, Lerp(0.377f, 0.74f, intensity), 1e-4f);
    }
}

}  // namespace
