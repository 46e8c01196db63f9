/*
 * Rounding, price and grid helpers. The integer rounding works on remainders and clamps before it
 * adds, so that a result near the type's limits stops at the limit instead of overflowing. The two
 * price functions are inverses built on the same geometric series.
 */
#include "foundation/utils/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace GameUtils {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Negative places count as 0 and give a step of 1, so a step is never 0 and is fit to divide by.
std::int64_t PowerOfTen(int places) {
    return engine::SaturatingCast<std::int64_t>(std::pow(10.0, std::max(places, 0)));
}

}  // namespace

int CeilToInt(double value) {
    return engine::RoundToInt(value);
}

double RoundValue(double value) {
    return std::nearbyint(value);
}

std::int64_t RoundValue(std::int64_t value, int places) {
    const std::int64_t step = PowerOfTen(places);
    // The remainder has the value's sign, so its size is the distance towards zero. For 1,260 and
    // 2 places, inward is 60 and outward 40, which gives 1,300; -1,260 gives -1,300.
    const std::int64_t inward = std::abs(value % step);
    const std::int64_t outward = step - inward;
    if (inward == outward) return value;
    if (inward < outward) return value - value % step;
    return value > 0 ? std::min(value, Limits::max() - outward) + outward
                     : std::max(value, Limits::min() + outward) - outward;
}

std::int64_t RoundUpValue(std::int64_t value, int places) {
    return RoundUpToMultiple(value, PowerOfTen(places));
}

std::int64_t RoundUpToMultiple(std::int64_t value, std::int64_t step) {
    if (step <= 0) return value;
    const std::int64_t remainder = value % step;
    // Division truncates towards zero, so for a negative value dropping the remainder already
    // rounds up: -7 with a step of 5 gives -5. A positive 7 has a gap of 3 and gives 10.
    if (remainder <= 0) return value - remainder;
    const std::int64_t gap = step - remainder;
    return std::min(value, Limits::max() - gap) + gap;
}

std::int64_t RoundDownToNearestRoundTen(std::int64_t number) {
    std::int64_t scale = 1;
    // 3,456 shrinks to 3 while the scale grows to 1,000. A number below 10 skips the loop and
    // comes back as it is.
    for (; number >= 10; number /= 10) {
        scale *= 10;
    }
    return number * scale;
}

std::int64_t Max(std::int64_t a, std::int64_t b) {
    return std::max(a, b);
}

double Pow(double r, double exponent) {
    return std::pow(r, exponent);
}

engine::Vec2 Abs(engine::Vec2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}

double GetCostBuyByIddleFormular(double basePrice, double multiplierRate, int amountToBuy,
                                 int amountOwned) {
    // The series formula below would divide by zero at a rate of 1.
    if (multiplierRate == 1) return basePrice * amountToBuy;
    // With a base of 10, a rate of 2 and 1 owned, the next item costs 20. Three more cost 20 * (8
    // - 1) / 1 = 140, which is 20 + 40 + 80.
    const double nextPrice = Pow(multiplierRate, amountOwned) * basePrice;
    return nextPrice * (Pow(multiplierRate, amountToBuy) - 1) / (multiplierRate - 1);
}

int GetMaxItemCanBuyByIddleFormular(double currentWalletCoin, double basePrice,
                                    double multiplierRate, int amountOwned) {
    const double nextPrice = Pow(multiplierRate, amountOwned) * basePrice;
    // Solves the cost formula for the amount. In the same example 150 coins give log(8.5) /
    // log(2), about 3.09, so 3 items.
    const double count = multiplierRate == 1
                             ? currentWalletCoin / nextPrice
                             : std::log((multiplierRate - 1) * currentWalletCoin / nextPrice + 1) /
                                   std::log(multiplierRate);
    return engine::SaturatingCast<int>(std::floor(count));
}

engine::Vec3 ConvertGridPosTo3DPos(engine::Vec2i grid, float offsetX, float offsetZ) {
    return {static_cast<float>(grid.x) + offsetX, 0, static_cast<float>(grid.y) + offsetZ};
}

}  // namespace GameUtils
