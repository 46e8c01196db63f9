#pragma once

#include <string>
#include <string_view>

#include "foundation/utils/duration.h"

// Seconds in, text out. A `format` is one of `FormatDuration`.

namespace GameUtils {

/// "1d 1h 1m 1s". A unit shows only once the time is above it: 60 gives "60s".
std::string FormatTimeToTotalDays(double time);
/// "2d3h", or "3h4m:5s" below a day.
std::string FormatTime(double value);
/// "01h:02m:05s" without the parts that are 0, or "Open" when all are. Days are ignored.
std::string ConvertTimeToString(float time);

/// Plain seconds, as in "-3s", for a time that is not positive or a bad format, which is logged.
std::string ConvertFloatToTime(float second, std::string_view format);
/// Throws for a bad format.
std::string ConvertFloatToTime(double second, std::string_view format);
/// "2d3h", whatever the format.
std::string ConvertFloatToDay(double second, std::string_view format);
/// "2d 3h", "2h 05m" or "5m 07s".
std::string ConvertFloatToTimeLargestTwoUnit(double second);
/// Rounds up to a multiple of `roundTime` first.
std::string ConvertFloatToTimeAndRoundTime(double second, Duration roundTime,
                                           std::string_view format);

}  // namespace GameUtils
