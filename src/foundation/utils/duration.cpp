/*
 * Splits tick counts into clock parts and writes them out by a format. `FormatDuration` takes the
 * parts once, then has `TakePiece` cut one piece at a time off the front of the format until none
 * is left. A malformed piece comes back as nothing, and `FormatDuration` alone turns that into an
 * exception.
 */
#include "foundation/utils/duration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "foundation/utils/arithmetic.h"

namespace GameUtils {
namespace {

// The denominator is the whole rate because the period's numerator is 1.
constexpr std::int64_t TICKS_PER_SECOND = Duration::period::den;

/// Nothing for a letter that names no part, and for a run too long for its part.
std::optional<std::string> FormatPart(const DurationParts& parts, char letter, std::size_t length) {
    const auto padded = [](int part, std::size_t width) {
        // Parts may be negative, hence the `abs`. The width is a minimum: 12 hours under a single
        // `h` still give "12".
        return fmt::format("{:0{}}", std::abs(part), width);
    };
    if (letter == 'd' && length <= 8) return padded(parts.days, length);
    if (letter == 'h' && length <= 2) return padded(parts.hours, length);
    if (letter == 'm' && length <= 2) return padded(parts.minutes, length);
    if (letter == 's' && length <= 2) return padded(parts.seconds, length);
    // Padded to all seven digits before the cut, so leading zeros survive: 500,000 ticks become
    // "0500000", and `ff` gives "05". The rest is cut off, not rounded.
    if (letter == 'f' && length <= 7) return padded(parts.ticks, 7).substr(0, length);
    return std::nullopt;
}

/// Takes the first piece off a format and gives its text, or nothing when it is malformed.
std::optional<std::string> TakePiece(const DurationParts& parts, std::string_view& format) {
    // The format must not be empty here; the loop in `FormatDuration` sees to that.
    const char first = format.front();
    std::optional<std::string> text;
    std::size_t length = 0;
    if (first == '\\') {
        if (format.size() < 2) return std::nullopt;
        text = format.substr(1, 1);
        length = 2;
    } else if (first == '\'' || first == '"') {
        // Only the same kind of quote closes the text, so the other kind can stand inside it. An
        // empty pair is valid and adds nothing.
        const std::size_t closing = format.find(first, 1);
        if (closing == std::string_view::npos) return std::nullopt;
        text = format.substr(1, closing - 1);
        length = closing + 1;
    } else {
        // A run that reaches the end of the format finds no other character, and the `min` turns
        // that result into the remaining length.
        length = std::min(format.find_first_not_of(first), format.size());
        text = FormatPart(parts, first, length);
    }
    format.remove_prefix(length);
    return text;
}

}  // namespace

DurationParts::DurationParts(Duration duration) {
    // Truncates towards zero, which gives all parts the same sign: -90.5 seconds become -1 minute,
    // -30 seconds and -5,000,000 ticks.
    const std::int64_t whole = duration.count() / TICKS_PER_SECOND;
    days = static_cast<int>(whole / SECONDS_PER_DAY);
    hours = static_cast<int>(whole / SECONDS_PER_HOURS % HOURS_PER_DAY);
    minutes = static_cast<int>(whole / SECONDS_PER_MINUTES % MINUTES_PER_HOURS);
    seconds = static_cast<int>(whole % SECONDS_PER_MINUTES);
    ticks = static_cast<int>(duration.count() % TICKS_PER_SECOND);
}

Duration ConvertFloatToTimeSpan(double second) {
    return Duration(engine::SaturatingCast<std::int64_t>(std::round(second * TICKS_PER_SECOND)));
}

Duration RoundToNearest(Duration a, Duration roundTo) {
    // 61 seconds with a `roundTo` of one minute give 120 seconds.
    return Duration(RoundUpToMultiple(a.count(), roundTo.count()));
}

std::string FormatDuration(Duration duration, std::string_view format) {
    const DurationParts parts(duration);
    std::string text;
    // Ends because each valid piece takes at least one character. For 3,725 seconds, `hh\:mm`
    // yields "01", ":" and "02".
    for (std::string_view rest = format; !rest.empty();) {
        const auto piece = TakePiece(parts, rest);
        if (!piece)
            throw std::invalid_argument(fmt::format("'{}' is not a duration format", format));
        text += *piece;
    }
    return text;
}

}  // namespace GameUtils
