#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/utils/duration.h"

// A file time counts steps of 100 nanoseconds since the start of 1601. A local one counts to what
// the local clock shows, so it must not be mixed with a UTC one.

namespace GameUtils {

std::int64_t GetUTCLongTimeNow();
std::chrono::sys_time<Duration> GetUTCDateTimeNowByLong(std::int64_t fileTime);

std::int64_t GetLocalLongTime();
std::chrono::local_time<Duration> GetLocalTimeByLong(std::int64_t fileTime);

/// The seconds between two file times, with two decimals; "0.00" when either is 0.
std::string GetStringTimeByCulture(std::int64_t oldTime, std::int64_t newTime);

}  // namespace GameUtils
