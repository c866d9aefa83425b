#pragma once

#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    /// Saturates at about 14,000 years either way; NaN gives 0.
    static TimeSpan FromSeconds(double seconds);
    constexpr double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalMinutes() / 60; }
    constexpr double TotalDays() const { return TotalHours() / 24; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// An instant in the years 1 to 9999, counted in ticks from the start of year 1, which is also
/// the default. Arithmetic stops at both ends of that range. Comparisons ignore the kind.
class DateTime {
public:
    enum class Kind : int32_t { Unspecified, Utc, Local };

    struct Calendar {
        int year, month, day, hour, minute, second;
    };

    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(int64_t ticks, Kind kind = Kind::Utc);

    static DateTime FromUnixSeconds(double seconds);
    /// The stored form: the ticks in the low 62 bits, the kind in the top two.
    static DateTime FromBinary(int64_t binary);
    int64_t ToBinary() const;

    int64_t Ticks() const { return _ticks; }
    Kind GetKind() const { return _kind; }
    double UnixSeconds() const;
    Calendar ToCalendar() const;
    /// Midnight at the start of the same day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks, _kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks, _kind); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    Kind _kind = Kind::Unspecified;
};
