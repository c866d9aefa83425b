/*
 * Turns instants into seconds since 1970, calendar fields and a packed 64-bit form, and back from
 * seconds and the packed form. Each result that is a DateTime passes through the constructor's
 * clamp, so the divisions and remainders here meet no negative tick count.
 */
#include "engine/core/date_time.h"

#include "engine/core/math.h"

#include <chrono>

namespace {
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86'400;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * kTicksPerDay;
constexpr int kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const int64_t ticks = TruncateToInt64(std::round(seconds * kTicksPerSecond));
    // This bound, about 4.6e18, keeps DateTime's operators from overflowing: added to kMaxTicks it
    // gives about 7.8e18, still below the int64_t limit of 9.2e18.
    return {Clamp(ticks, -kTicksMask, kTicksMask)};
}

DateTime::DateTime(int64_t ticks, Kind kind) : _ticks(Clamp(ticks, 0, kMaxTicks)), _kind(kind) {}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks).AddSeconds(seconds);
}

DateTime DateTime::FromBinary(int64_t binary) {
    // The shift is unsigned so that a set top bit does not spread as a sign.
    const auto kind = int32_t(uint64_t(binary) >> kKindShift);
    // Two bits can also hold 3, which no Kind has; it is read as Local.
    return DateTime(binary & kTicksMask, std::min(Kind{kind}, Kind::Local));
}

int64_t DateTime::ToBinary() const {
    return int64_t(uint64_t(_ticks) | uint64_t(_kind) << kKindShift);
}

double DateTime::UnixSeconds() const { return TimeSpan{_ticks - kUnixEpochTicks}.TotalSeconds(); }

DateTime::Calendar DateTime::ToCalendar() const {
    const std::chrono::days day(_ticks / kTicksPerDay - kDaysBeforeUnixEpoch);
    const std::chrono::year_month_day date{std::chrono::sys_days(day)};
    const int second = int(_ticks % kTicksPerDay / TimeSpan::kTicksPerSecond);
    return {.year = int(date.year()),
            .month = int(unsigned(date.month())),
            .day = int(unsigned(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % kTicksPerDay, _kind); }
