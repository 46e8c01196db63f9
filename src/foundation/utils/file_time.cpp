/*
 * Reads the system clock as file-time counts and turns counts into chrono time points or the text
 * of a difference. A local count is a UTC count with the zone's present offset added. Both are
 * plain integers, so callers have to keep them apart.
 */
#include "foundation/utils/file_time.h"

#include <algorithm>
#include <ctime>

#include "foundation/utils/number_format.h"

namespace GameUtils {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days ORIGIN = chrono::year(1601) / 1 / 1;

/// There is no file time before the origin: a negative count stands for the origin itself.
Duration SinceOrigin(std::int64_t fileTime) {
    return Duration(std::max<std::int64_t>(fileTime, 0));
}

chrono::seconds LocalOffset() {
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    // The local clock's fields are read as if they were UTC, so subtracting now leaves the offset:
    // 14:00 shown at 12:00 UTC gives 7200 seconds.
    const chrono::sys_days day =
        chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    return day.time_since_epoch() + chrono::hours(local.tm_hour) + chrono::minutes(local.tm_min) +
           chrono::seconds(local.tm_sec - now);
}

}  // namespace

std::int64_t GetUTCLongTimeNow() {
    return (chrono::floor<Duration>(chrono::system_clock::now()) - ORIGIN).count();
}

chrono::sys_time<Duration> GetUTCDateTimeNowByLong(std::int64_t fileTime) {
    return ORIGIN + SinceOrigin(fileTime);
}

std::int64_t GetLocalLongTime() {
    return GetUTCLongTimeNow() + Duration(LocalOffset()).count();
}

chrono::local_time<Duration> GetLocalTimeByLong(std::int64_t fileTime) {
    // Only the clock type changes here and no offset is added, so the count must already be local.
    return chrono::local_time<Duration>(GetUTCDateTimeNowByLong(fileTime).time_since_epoch());
}

std::string GetStringTimeByCulture(std::int64_t oldTime, std::int64_t newTime) {
    if (oldTime == 0 || newTime == 0) return ConvertDoubleToCulture(0);
    const chrono::duration<double> elapsed = SinceOrigin(newTime) - SinceOrigin(oldTime);
    return ConvertDoubleToCulture(elapsed.count());
}

}  // namespace GameUtils
