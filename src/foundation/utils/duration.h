#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace GameUtils {

constexpr int SECONDS_PER_MINUTES = 60;
constexpr int MINUTES_PER_HOURS = 60;
constexpr int HOURS_PER_DAY = 24;
constexpr int SECONDS_PER_HOURS = SECONDS_PER_MINUTES * MINUTES_PER_HOURS;
constexpr int SECONDS_PER_DAY = SECONDS_PER_HOURS * HOURS_PER_DAY;

/// Counts in steps of 100 nanoseconds.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A duration as a clock shows it. Each part has the duration's sign.
struct DurationParts {
    explicit DurationParts(Duration duration);

    int days;
    int hours;
    int minutes;
    int seconds;
    int ticks;  ///< What is left below a second.
};

Duration ConvertFloatToTimeSpan(double second);

/// Despite its name, up to the next multiple. A `roundTo` of 0 changes nothing.
Duration RoundToNearest(Duration a, Duration roundTo);

/// In a format, a run of `d`, `h`, `m` or `s` is that part, unsigned and padded with zeros to the
/// run's length, and a run of `f` is that many decimals of the second. Other text stands between
/// quotes or after a backslash; anything else throws `std::invalid_argument`.
std::string FormatDuration(Duration duration, std::string_view format);

}  // namespace GameUtils
