/*
 * Pins down the edge behaviour of the core helpers: rotations, number conversions, ordered maps,
 * named enums, dates, tagged values and random numbers. The tests are independent and share only
 * the enum below.
 */
#include "engine/core/date_time.h"
#include "engine/core/named_enum.h"
#include "engine/core/ordered.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// Hail follows Rain as 11, and Usual has the same value as Sun, 0.
NAMED_ENUM(TestWeather, None = -1, Sun, Rain = 10, Hail, Usual = Sun);

namespace {

TEST(Rotations, YawTurnsClockwiseAndAnglesReadBackInAFullTurn) {
    EXPECT_TRUE(IsNear(Yaw(90) * axis::kForward, axis::kRight));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * axis::kForward, -axis::kUp));
    // Angles read back from 0 up to but not including 360, so -30 becomes 330 and 360 becomes 0.
    // At a pitch of 90 yaw and roll turn about the same axis, and the turn must come back as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-30, -90, 45}, {330, 270, 45}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [given, read] : cases)
        EXPECT_TRUE(IsNear(EulerAngles(Euler(given)), read, 0.01f));
    // Looking straight up is the hard case, as the direction then gives no sideways axis with up.
    for (const Vec3& forward : {axis::kUp, -axis::kForward, Normalized(Vec3{1, 2, 3})})
        EXPECT_TRUE(IsNear(LookRotation(forward) * axis::kForward, forward));
}

TEST(Conversions, SaturateInPlaceOfOverflowing) {
    // A plain cast of a value that doesn't fit is undefined behaviour in C++.
    EXPECT_EQ(TruncateToInt(kInfinity), INT32_MAX);
    EXPECT_EQ(FloorToInt(-1e30), INT32_MIN);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(OrderedContainers, KeepInsertionOrderAndReuseTheSlotFreedLast) {
    OrderedMap<int, char> map;
    for (const int key : {5, 3, 9, 1})
        map[key] = 'x';
    // Removing during the loop must be possible. The key is copied because it refers to the entry
    // being removed.
    for (const auto& [key, value] : map)
        if (key == 5 || key == 9)
            map.Remove(int(key));
    for (const int key : {7, 8, 2})
        map.Add(key, 'y');
    // 9 was removed last, so 7 takes its slot, 8 takes the slot of 5, and 2 goes to the end.
    EXPECT_THAT(map.Keys(), ElementsAre(8, 3, 7, 1, 2));
}

TEST(NamedEnums, KnowImplicitSharedAndUnknownValues) {
    EXPECT_EQ(EnumName(TestWeather::Hail), "Hail");
    EXPECT_EQ(EnumName(TestWeather::Usual), "Sun");
    EXPECT_EQ(EnumName(TestWeather{77}), "");
    EXPECT_EQ(ParseEnum<TestWeather>("Usual"), TestWeather::Sun);
    EXPECT_EQ(ParseEnum<TestWeather>("Snow"), std::nullopt);
}

TEST(Dates, KeepTheirKindAndStopAtTheEndsOfTime) {
    const DateTime leapDay = DateTime::FromUnixSeconds(1'709'210'096);
    const DateTime::Calendar calendar = leapDay.ToCalendar();
    EXPECT_EQ(std::tie(calendar.year, calendar.month, calendar.day, calendar.hour),
              std::tuple(2024, 2, 29, 12));
    // The kind sits above the ticks, with bit 62 marking UTC.
    EXPECT_EQ(leapDay.ToBinary(), 638'448'068'960'000'000 | int64_t{1} << 62);
    EXPECT_EQ(DateTime::FromBinary(leapDay.ToBinary()).GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(DateTime::FromBinary(-1).AddSeconds(1e30).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime().AddSeconds(-1).ToCalendar().year, 1);
}

TEST(Values, AreReadOnlyAsTheTypePutIn) {
    EXPECT_EQ(Value(TestWeather::Rain).As<TestWeather>(), TestWeather::Rain);
    // An enumerator isn't read as an int, so the fallback is returned although Rain is 10.
    EXPECT_EQ(Value(TestWeather::Rain).Or(-1), -1);
    // A pointer to characters converts to bool by itself in C++, which must not happen here.
    EXPECT_EQ(Value("text").As<bool>(), std::nullopt);
}

TEST(Randomness, RepeatsForASeedAndCoversItsRange) {
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int drawn = a.Range(-1, 3);
        EXPECT_EQ(drawn, b.Range(-1, 3));
        seen.insert(drawn);
    }
    // The upper bound, 3, is left out.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
