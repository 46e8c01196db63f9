/*
 * Checks how money, plain numbers and large amounts become text, and the small helpers for tags,
 * lists and the clipboard. Formatters differ in whether they cut or round, so the cases sit just
 * beside each unit's border. Logged lines are taken from the fixture and compared as well.
 */
#include "foundation/utils/number_format.h"

#include <cmath>
#include <limits>

#include "foundation/utils/text_helpers.h"
#include "support/engine_fixture.h"

namespace GameUtils {
namespace {

using Limits = std::numeric_limits<std::int64_t>;
using NumberFormatTest = support::EngineFixture;

template <class Number>
using Cases = std::vector<std::pair<Number, std::string>>;

TEST_F(NumberFormatTest, MoneyIsCutToOneDecimalOfItsUnit) {
    // Digits are cut, not rounded: 1299 gives 1.2K and 999,999 stays below 1M. Negative amounts
    // take no unit. P is the last unit, so the largest value has four digits before it.
    const Cases<std::int64_t> cases{
        {-5000, "-5000"}, {999, "999"},        {1000, "1K"},
        {1299, "1.2K"},   {999'999, "999.9K"}, {1'500'000, "1.5M"},
        {BILLION, "1B"},  {TRILLION, "1T"},    {Limits::max(), "9223.3P"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(FormatMoney(number), text);
    }
}

TEST_F(NumberFormatTest, OnlyTheWholePartIsGrouped) {
    EXPECT_EQ(FormatMoneyDot(1234567, "."), "1.234.567");
    EXPECT_EQ(FormatMoneyDot(-123456.7891, ", "), "-123, 456.7891");
    EXPECT_EQ(FormatMoneyDot(1234), "1234");
    // A negative zero must not show its sign.
    EXPECT_EQ(FormatMoneyDot(-0.0, "."), "0");
    EXPECT_EQ(FormatNumberDot(Limits::min(), "."), "-9.223.372.036.854.775.808");
}

TEST_F(NumberFormatTest, LargeNumbersTakeASuffix) {
    // Reals are rounded before the suffix is chosen: 99,999.5 becomes 100,000 and so 100K. 2e87
    // lies 24 steps of a thousand above 1e15, which is AA, and reads BA. -1e30 is held at the
    // smallest 64-bit integer.
    const Cases<double> reals{{2.5, "2"},          {99'999.4, "99.999"},
                              {99'999.5, "100K"},  {123'456, "123.5K"},
                              {100'250, "100.3K"}, {1e15, "1AA"},
                              {2e87, "2BA"},       {-1e30, "-9.223.372.036.854.775.808"}};
    for (const auto& [number, text] : reals) {
        EXPECT_EQ(ToIddleUnitString(number), text);
    }
    // Integers take a suffix from 10,000 on, and their remainder is cut: 999,999 gives 999K.
    const Cases<std::int64_t> integers{{9999, "9.999"},
                                       {10'000, "10K"},
                                       {999'999, "999K"},
                                       {1'234'567, "1M"},
                                       {QUADRILLION, "1AA"}};
    for (const auto& [number, text] : integers) {
        EXPECT_EQ(ToIddleUnitString(number), text);
    }
    EXPECT_EQ(FormatValueToIddleUnit(), "3.9AC");
    EXPECT_THAT(TakeInfo(), testing::ElementsAre("Result 3.9AC"));
}

TEST_F(NumberFormatTest, ANumberWithNoSuffixIsLoggedAndGivesNoText) {
    EXPECT_EQ(ToIddleUnitString(-HUGE_VAL), "");
    EXPECT_EQ(ToIddleUnitString(std::nan("")), "");
    // The smallest integer has no positive counterpart in 64 bits, so it is refused like the two
    // values above.
    EXPECT_EQ(ToIddleUnitString(Limits::min()), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("value is infinity", "value is not a number",
                                                   "value is at limit"));
}

TEST_F(NumberFormatTest, TwoDecimalsRoundAHalfAwayFromZero) {
    // 1234.125 is exact in binary, so this is a true half; rounding to even would give 1234.12.
    EXPECT_EQ(ConvertDoubleToCulture(1234.125), "1234.13");
    EXPECT_EQ(ConvertDoubleToCulture(-0.001), "0.00");
}

TEST_F(NumberFormatTest, TheTextHelpersWriteTagsListsAndTheClipboard) {
    EXPECT_EQ(GetTextMeshSpriteIcon("Coin_A", 1.5f), "<size=1.5><sprite name=coin_a></size>");
    // Each element is followed by a dash, the last one too.
    CopyToClipboard(DebugLog(std::array{1, 2, 3}));
    EXPECT_EQ(devices.clipboard, "1-2-3-");
}

}  // namespace
}  // namespace GameUtils
