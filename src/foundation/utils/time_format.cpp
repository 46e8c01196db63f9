/*
 * Turns seconds into several styles of text. Usually the seconds become a Duration first, which is
 * then split into parts or handed with a pattern to FormatDuration. FormatTimeToTotalDays works on
 * the number itself instead and ends with WholeSeconds, which is also the fallback of the float
 * overload of ConvertFloatToTime.
 */
#include "foundation/utils/time_format.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/log/log.h"

namespace GameUtils {
namespace {

DurationParts PartsOf(double seconds) {
    return DurationParts(ConvertFloatToTimeSpan(seconds));
}

std::string WholeSeconds(double seconds) {
    return fmt::format("{}s", engine::SaturatingCast<int>(seconds));
}

}  // namespace

std::string FormatTimeToTotalDays(double time) {
    constexpr std::array UNITS{std::pair(SECONDS_PER_DAY, 'd'), std::pair(SECONDS_PER_HOURS, 'h'),
                               std::pair(SECONDS_PER_MINUTES, 'm')};
    std::string text;
    for (const auto& [seconds, letter] : UNITS) {
        // The comparison is strict, so an exact unit falls to the next smaller one: 3600 gives
        // "60m 0s".
        if (time > seconds) {
            text += fmt::format("{}{} ", engine::SaturatingCast<int>(time / seconds), letter);
            time = std::fmod(time, seconds);
        }
    }
    return text + WholeSeconds(time);
}

std::string FormatTime(double value) {
    const DurationParts parts = PartsOf(value);
    // From one day on, minutes and seconds are left out; the empty format is ignored.
    if (parts.days >= 1) return ConvertFloatToDay(value, "");
    return fmt::format("{}h{}m:{}s", parts.hours, parts.minutes, parts.seconds);
}

std::string ConvertTimeToString(float time) {
    const DurationParts parts = PartsOf(time);
    if (parts.hours == 0 && parts.minutes == 0 && parts.seconds == 0) return "Open";

    std::string text;
    if (parts.hours > 0) text += fmt::format("{:02}h:", parts.hours);
    if (parts.minutes > 0) text += fmt::format("{:02}m:", parts.minutes);
    if (parts.seconds > 0) text += fmt::format("{:02}s", parts.seconds);
    return text;
}

std::string ConvertFloatToTime(float second, std::string_view format) {
    try {
        // The cast selects the double overload; without it the function would call itself without
        // end.
        if (second > 0) return ConvertFloatToTime(static_cast<double>(second), format);
    } catch (const std::invalid_argument&) {
        engine::log::Exception(std::current_exception());
    }
    return WholeSeconds(second);
}

std::string ConvertFloatToTime(double second, std::string_view format) {
    return FormatDuration(ConvertFloatToTimeSpan(second), format);
}

std::string ConvertFloatToDay(double second, std::string_view /*format*/) {
    const DurationParts parts = PartsOf(second);
    return fmt::format("{}d{}h", parts.days, parts.hours);
}

std::string ConvertFloatToTimeLargestTwoUnit(double second) {
    if (second >= SECONDS_PER_DAY) return ConvertFloatToTime(second, R"(d\d' 'h\h)");
    // Exactly an hour is not below the limit, so 3600 takes the hour pattern and gives "1h 00m".
    if (second < SECONDS_PER_HOURS) return ConvertFloatToTime(second, R"(m\m' 'ss\s)");
    return ConvertFloatToTime(second, R"(h\h' 'mm\m)");
}

std::string ConvertFloatToTimeAndRoundTime(double second, Duration roundTime,
                                           std::string_view format) {
    // Rounding the duration and not the text lets a carry reach the larger units: with a step of
    // one minute, 59 minutes 50 seconds is formatted as a full hour.
    return FormatDuration(RoundToNearest(ConvertFloatToTimeSpan(second), roundTime), format);
}

}  // namespace GameUtils
