/*
 * Turns numbers into display text, either with grouped digits or shortened to a few digits and a
 * suffix. FormatMoney picks its unit from a table and cuts the decimal, while the two
 * ToIddleUnitString overloads divide by a thousand until the value is below it and get their
 * letters from Suffix. The double overload rounds the shortened value to one decimal; the integer
 * one drops the remainder.
 */
#include "foundation/utils/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/text_form.h"
#include "engine/log/log.h"

namespace GameUtils {
namespace {

/// "K" to "T" for one to four thousands, then "AA", "AB" and so on.
std::string Suffix(std::size_t thousands) {
    constexpr std::size_t LETTERS = 24;
    if (thousands < IndexToMagnitude.size()) return std::string(IndexToMagnitude[thousands]);
    // Five thousands, the first count past the table, give index 0 and "AA"; 29 give index 24 and
    // "BA".
    const std::size_t index = thousands - IndexToMagnitude.size();
    return {static_cast<char>('A' + index / LETTERS), static_cast<char>('A' + index % LETTERS)};
}

/// To the nearest `1 / parts`, a half away from zero, which formatting alone would not do.
double RoundToFraction(double value, double parts) {
    const double scaled = std::round(value * parts);
    // Scaling can overflow, and then the value is returned as it came. Adding 0.0 turns a negative
    // zero, as from -0.04 in tenths, into 0.
    return std::isfinite(scaled) ? scaled / parts + 0.0 : value;
}

}  // namespace

std::string FormatMoney(std::int64_t num) {
    constexpr std::array UNITS{THOUSAND, MILLION, BILLION, TRILLION, QUADRILLION};
    // Negative amounts leave here too, so the search below always finds a unit.
    if (num < THOUSAND) return std::to_string(num);

    const auto index = std::ranges::upper_bound(UNITS, num) - UNITS.begin() - 1;
    const std::int64_t unit = UNITS[index];
    // For 1,250,000 the unit is a million: the remainder 250,000 divided by 100,000 gives 2, hence
    // "1.2M".
    const std::int64_t decimal = num % unit / (unit / 10);
    if (decimal == 0) return fmt::format("{}{}", num / unit, DIGIT_LETTERS[index]);
    return fmt::format("{}.{}{}", num / unit, decimal, DIGIT_LETTERS[index]);
}

std::string FormatMoneyDot(double money, std::string_view separator) {
    return engine::GroupDigits(fmt::format("{}", money + 0.0), separator);
}

std::string FormatNumberDot(std::int64_t number, std::string_view separator) {
    return engine::GroupDigits(std::to_string(number), separator);
}

std::string ToIddleUnitString(double value) {
    if (!std::isfinite(value)) {
        engine::log::Error("value is {}", std::isnan(value) ? "not a number" : "infinity");
        return "";
    }
    // Rounding comes before the comparison, so 99,999.6 counts as 100,000 and takes the suffix
    // path.
    value = std::nearbyint(value);
    if (value < 100'000) return FormatNumberDot(engine::SaturatingCast<std::int64_t>(value), ".");

    std::size_t thousands = 0;
    for (; value >= THOUSAND; ++thousands) {
        value /= THOUSAND;
    }
    return fmt::format("{}{}", RoundToFraction(value, 10), Suffix(thousands));
}

std::string ToIddleUnitString(std::int64_t value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (value == Limits::max() || value == Limits::min()) {
        engine::log::Error("value is at limit");
        return "";
    }
    if (value < 10'000) return FormatNumberDot(value, ".");

    std::size_t thousands = 0;
    for (; value >= THOUSAND; ++thousands) {
        // Integer division drops the remainder at each step: 12,999 becomes 12, hence "12K".
        value /= THOUSAND;
    }
    return fmt::format("{}{}", value, Suffix(thousands));
}

std::string FormatValueToIddleUnit() {
    std::string text = ToIddleUnitString(3.86e21);
    engine::log::Info("Result {}", text);
    return text;
}

std::string ConvertDoubleToCulture(double value) {
    return fmt::format("{:.2f}", RoundToFraction(value, 100));
}

std::string ConvertIntToCulture(int value) {
    return std::to_string(value);
}

}  // namespace GameUtils
