/*
 * Checks whole-number rounding to powers of ten, the conversion of a double to an int, and prices
 * that grow by a rate. Results past the range of the type are expected to stay at its limit. The
 * price sum and its inverse are tested with the same figures, so that they must agree.
 */
#include "foundation/utils/arithmetic.h"

#include <limits>

#include <gtest/gtest.h>

namespace GameUtils {
namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(Arithmetic, RoundsToAPowerOfTenAndSaturates) {
    struct Case {
        std::int64_t value;
        int places;
        std::int64_t nearest;
        std::int64_t up;
    };
    // MAX ends in 807, so both roundings to tens would pass the range and stay at MAX. MIN ends in
    // 808: the nearest ten lies below the range, but up leads towards zero, to MIN + 8.
    for (const Case& each :
         {Case{1249, 2, 1200, 1300}, Case{1250, 2, 1250, 1300}, Case{1251, 2, 1300, 1300},
          Case{1200, 2, 1200, 1200}, Case{-1251, 2, -1300, -1200}, Case{7, 0, 7, 7},
          Case{7, -1, 7, 7}, Case{7, 40, 0, MAX}, Case{MAX, 1, MAX, MAX},
          Case{MIN, 1, MIN, MIN + 8}}) {
        EXPECT_EQ(RoundValue(each.value, each.places), each.nearest) << each.value;
        EXPECT_EQ(RoundUpValue(each.value, each.places), each.up) << each.value;
    }
    EXPECT_EQ(RoundDownToNearestRoundTen(3456), 3000);
    EXPECT_EQ(RoundDownToNearestRoundTen(-3456), -3456);
    EXPECT_EQ(RoundDownToNearestRoundTen(MAX), 9'000'000'000'000'000'000);
}

TEST(Arithmetic, CeilToIntRoundsToNearest) {
    // A half goes to the even neighbour, hence 2 here and 4 for 3.5.
    EXPECT_EQ(CeilToInt(2.5), 2);
    EXPECT_EQ(CeilToInt(3.5), 4);
    EXPECT_EQ(CeilToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Arithmetic, PricesGrowByTheirRateOrStayFlat) {
    EXPECT_DOUBLE_EQ(GetCostBuyByIddleFormular(10, 2, 3, 1), 20 + 40 + 80);
    // Three items cost 20 + 40 + 80 = 140 from level 1, so 139 pays for two and 141 for three.
    EXPECT_EQ(GetMaxItemCanBuyByIddleFormular(139, 10, 2, 1), 2);
    EXPECT_EQ(GetMaxItemCanBuyByIddleFormular(141, 10, 2, 1), 3);

    EXPECT_DOUBLE_EQ(GetCostBuyByIddleFormular(10, 1, 3, 5), 30);
    EXPECT_EQ(GetMaxItemCanBuyByIddleFormular(39, 10, 1, 5), 3);
}

}  // namespace
}  // namespace GameUtils
