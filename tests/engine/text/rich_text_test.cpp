/*
 * Checks how markup turns into one styled element per character or icon. Each parse starts from a
 * base size of 20, against which relative sizes are worked out. Tags that cannot be read and
 * broken UTF-8 must come through as characters instead of failing.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::u32string CharactersOf(std::string_view text) {
    std::u32string characters;
    for (const TextElement& element : ParseRichText(text, 20)) {
        characters += element.character;
    }
    return characters;
}

TEST(RichText, TagsNestAndAnUnclosedOneRunsToTheEnd) {
    // Closing the inner colour brings yellow back but leaves the size tag open: 150% of 20 is 30
    // for both c and d.
    const auto text = ParseRichText("a<color=yellow>b<color=\"#00F\"><size=150%>c</color>d", 20);

    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0].style, (TextStyle{20}));
    EXPECT_EQ(text[1].style, (TextStyle{20, Color::Rgb(0xFFFF00)}));
    EXPECT_EQ(text[2].style, (TextStyle{30, Color::Rgb(0x0000FF)}));
    EXPECT_EQ(text[3].style, (TextStyle{30, Color::Rgb(0xFFFF00)}));
}

TEST(RichText, ReadsSizesMotionsAndIcons) {
    const auto first = [](std::string_view text) { return ParseRichText(text, 20).at(0); };

    EXPECT_EQ(first("<size=12.5>a").style.size, 12.5f);
    EXPECT_EQ(first("<size=+4>a").style.size, 24);
    EXPECT_EQ(first("<size=-4>a").style.size, 16);
    EXPECT_EQ(first("<wave a=0.5 f=2>a").style.wave, (Oscillation{0.5f, 2}));
    EXPECT_GT(first("<swing>a").style.swing.amplitude, 0);
    // Closing a size that was never opened changes nothing.
    EXPECT_EQ(first("<swing></swing></size>a").style, (TextStyle{20}));
    EXPECT_EQ(first("<sprite name=coin>").icon, "coin");
    EXPECT_EQ(first("<sprite name=\"coin\">").icon, "coin");
}

TEST(RichText, WhatIsNotASoundTagIsText) {
    for (const std::string_view text :
         {"<b>a</b>", "a < b > c", "<>", "<color=yellow", "<color=mud>", "<size=0>", "<size=nan>",
          "<size=1e30>", "<wave x=1>", "<sprite>"}) {
        EXPECT_EQ(CharactersOf(text), std::u32string(text.begin(), text.end()));
    }
    // The first bracket opens no tag and stays as text.
    EXPECT_EQ(CharactersOf("<<swing>a"), U"<a");
}

TEST(RichText, DecodesUtf8AndSurvivesBrokenSequences) {
    EXPECT_EQ(CharactersOf("é€😀"), U"é€😀");
    // An overlong form (C0 AF) and a surrogate (ED A0 80) each become one replacement character,
    // and the z after a cut-off C3 is kept.
    EXPECT_EQ(CharactersOf("\xC3z\x80\xC0\xAF\xED\xA0\x80\xE2"),
              U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
