/*
 * Pins down the exact output of the Base64 and percent encoders with literal inputs and results.
 */
#include "engine/text/encoding.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(EncodingTest, Base64PadsEveryLengthAndUsesTheStandardDigits) {
    // The bytes FB FF BF split into the sextets 62, 63, 62, 63, the two digits in which Base64
    // alphabets differ.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(engine::Base64(std::vector<std::uint8_t>(text.begin(), text.end())), encoded);
    }
}

TEST(EncodingTest, PercentEncodingEscapesEachByteThatIsNotUnreserved) {
    // The last character is two bytes in UTF-8, C3 and A9, and each gets its own escape.
    EXPECT_EQ(engine::PercentEncoded("aZ0-._~ %\n\u00e9"), "aZ0-._~%20%25%0A%C3%A9");
}

}  // namespace
