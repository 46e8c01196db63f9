#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace GameUtils {

constexpr std::int64_t QUADRILLION = 1'000'000'000'000'000;
constexpr std::int64_t QUADRILLION_DIVIDE_10 = QUADRILLION / 10;
constexpr std::int64_t TRILLION = 1'000'000'000'000;
constexpr std::int64_t TRILLION_DIVIDE_10 = TRILLION / 10;
constexpr std::int64_t BILLION = 1'000'000'000;
constexpr std::int64_t BILLION_DIVIDE_10 = BILLION / 10;
constexpr std::int64_t MILLION = 1'000'000;
constexpr std::int64_t MILLION_DIVIDE_10 = MILLION / 10;
constexpr std::int64_t THOUSAND = 1'000;
constexpr std::int64_t THOUSAND_DIVIDE_10 = THOUSAND / 10;

constexpr std::array<std::string_view, 5> DIGIT_LETTERS{"K", "M", "B", "T", "P"};
constexpr std::array<std::string_view, 5> IndexToMagnitude{"", "K", "M", "B", "T"};

/// "999", "1K", "1.2K": the decimal is cut, not rounded.
std::string FormatMoney(std::int64_t num);

/// "1.234.567" with the separator ".". Only the whole part is grouped.
std::string FormatMoneyDot(double money, std::string_view separator = "");
std::string FormatNumberDot(std::int64_t number, std::string_view separator = "");

/// "99.999", "123.5K" and, past the trillions, "3.9AC". A value that is not finite is logged and
/// gives an empty text.
std::string ToIddleUnitString(double value);
/// "9.999", "12K". The type's two limits are logged and give an empty text.
std::string ToIddleUnitString(std::int64_t value);
/// Logs and returns a sample of `ToIddleUnitString`.
std::string FormatValueToIddleUnit();

/// With two decimals.
std::string ConvertDoubleToCulture(double value);
std::string ConvertIntToCulture(int value);

}  // namespace GameUtils
