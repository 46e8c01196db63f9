/*
 * Checks the fixed forms for a number of seconds, the pattern-driven form with its rounding, and
 * the conversion of file times to clock times. The double version of the pattern form throws on a
 * bad pattern, while the float version logs it and falls back to plain seconds. Values out of
 * range are held at a limit.
 */
#include "foundation/utils/time_format.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "foundation/utils/file_time.h"
#include "support/engine_fixture.h"

namespace GameUtils {
namespace {

using namespace std::chrono_literals;
using TimeFormatTest = support::EngineFixture;

TEST_F(TimeFormatTest, EachFixedFormChoosesItsUnits) {
    struct Case {
        float seconds;
        const char* total;
        const char* plain;
        const char* padded;
        const char* largestTwo;
    };
    // The total form moves to a larger unit only above its border, so 3600 is still 60m and 86,400
    // is 24h. The padded form leaves out zero units and ignores days, so a full day reads Open
    // just as 0 does. 307.9 is cut to 307 seconds, or 5m 7s.
    for (const Case& each : {
             Case{0, "0s", "0h0m:0s", "Open", "0m 00s"},
             Case{120, "2m 0s", "0h2m:0s", "02m:", "2m 00s"},
             Case{307.9f, "5m 7s", "0h5m:7s", "05m:07s", "5m 07s"},
             Case{3600, "60m 0s", "1h0m:0s", "01h:", "1h 00m"},
             Case{3725, "1h 2m 5s", "1h2m:5s", "01h:02m:05s", "1h 02m"},
             Case{86'400, "24h 0s", "1d0h", "Open", "1d 0h"},
             Case{90'061, "1d 1h 1m 1s", "1d1h", "01h:01m:01s", "1d 1h"},
         }) {
        EXPECT_EQ(FormatTimeToTotalDays(each.seconds), each.total);
        EXPECT_EQ(FormatTime(each.seconds), each.plain);
        EXPECT_EQ(ConvertTimeToString(each.seconds), each.padded);
        EXPECT_EQ(ConvertFloatToTimeLargestTwoUnit(each.seconds), each.largestTwo);
    }
}

TEST_F(TimeFormatTest, AFormatHasPartsEscapesAndQuotes) {
    // 93,784 seconds are 86,400 + 7200 + 180 + 4. Quoted text and the character after a backslash
    // are copied as they stand, and .056 is cut to 05.
    EXPECT_EQ(ConvertFloatToTime(93'784.056, R"(dd" days "h\:mm':'ss\.ff)"), "01 days 2:03:04.05");
    // Time goes up to the next multiple of the step: 61 becomes 120, 60 stays, and a zero step
    // changes nothing.
    EXPECT_EQ(ConvertFloatToTimeAndRoundTime(61, 1min, R"(m\:ss)"), "2:00");
    EXPECT_EQ(ConvertFloatToTimeAndRoundTime(60, 1min, R"(m\:ss)"), "1:00");
    EXPECT_EQ(ConvertFloatToTimeAndRoundTime(61, 0s, R"(m\:ss)"), "1:01");

    // In turn: a bare colon, too many letters for one part, an unclosed quote, and a backslash
    // with nothing after it.
    for (const char* bad : {"mm:ss", "hhh", "s'open", "s\\"}) {
        EXPECT_THROW(ConvertFloatToTime(1.0, bad), std::invalid_argument) << bad;
    }
}

TEST_F(TimeFormatTest, AFloatFallsBackToPlainSeconds) {
    EXPECT_EQ(ConvertFloatToTime(65.5f, R"(m\:ss)"), "1:05");
    // A negative time gives plain seconds without an error; only the bad pattern below is logged.
    EXPECT_EQ(ConvertFloatToTime(-3.9f, "ss"), "-3s");
    EXPECT_EQ(ConvertFloatToTime(65.5f, "mm:ss"), "65s");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("mm:ss")));
}

TEST_F(TimeFormatTest, TimesOutOfRangeSaturate) {
    EXPECT_EQ(ConvertFloatToTime(-1e30f, "ss"), "-2147483648s");
    EXPECT_EQ(ConvertFloatToTimeSpan(1e30), Duration::max());
    EXPECT_EQ(RoundToNearest(Duration::max(), 1h), Duration::max());
    EXPECT_EQ(FormatTime(std::nan("")), "0h0m:0s");
}

TEST(FileTime, CountsFrom1601) {
    // The count of 100-nanosecond ticks from 1601 to 1970, so 15,000,000 more ticks are 1.5
    // seconds.
    constexpr std::int64_t START_OF_1970 = 116'444'736'000'000'000;
    EXPECT_EQ(GetUTCDateTimeNowByLong(START_OF_1970).time_since_epoch(), 0s);
    EXPECT_EQ(GetStringTimeByCulture(START_OF_1970, START_OF_1970 + 15'000'000), "1.50");
    // A start of 0 gives 0.00 and not the span since 1601.
    EXPECT_EQ(GetStringTimeByCulture(0, START_OF_1970), "0.00");

    const auto now = std::chrono::floor<Duration>(std::chrono::system_clock::now());
    EXPECT_LT(abs(GetUTCDateTimeNowByLong(GetUTCLongTimeNow()) - now), 1min);
}

TEST(FileTime, ALocalOneFollowsTheTimeZone) {
    const char* zone = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> previous = zone ? std::optional(zone) : std::nullopt;
    // In this notation the sign is reversed: -5:30 means five and a half hours ahead of UTC.
    setenv("TZ", "EAST-5:30", 1);
    const Duration local = GetLocalTimeByLong(GetLocalLongTime()).time_since_epoch();
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();

    const Duration utc = GetUTCDateTimeNowByLong(GetUTCLongTimeNow()).time_since_epoch();
    // Rounding to minutes absorbs the time that passes between the two clock readings.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(local - utc), 5h + 30min);
}

}  // namespace
}  // namespace GameUtils
