#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A motion that runs along the letters. An amplitude of 0 is none.
struct Oscillation {
    float amplitude = 0;
    float frequency = 0;  ///< Cycles a second.

    bool operator==(const Oscillation&) const = default;
};

struct TextStyle {
    float size = 0;
    std::optional<Color> color;  ///< Empty for the label's own.
    Oscillation wave;
    Oscillation swing;

    bool operator==(const TextStyle&) const = default;
};

/// A character, or an icon if `icon` is not empty.
struct TextElement {
    char32_t character = 0;
    std::string icon;
    TextStyle style;
};

/// Reads UTF-8 text with these tags, whose values may be quoted:
///
///     <color=yellow>, <color=#FFA23E>
///     <size=40>, <size=150%>, <size=+8>   the last two relative to `baseSize`
///     <sprite name=coin>                  art/icons/coin.svg
///     <wave a=0.2 f=1>                    letters rise and fall by `a` font sizes in all
///     <swing a=1 f=1>                     letters rock from side to side
///
/// Tags nest, and one that is never closed runs to the end. Anything else, a tag with a bad value
/// included, is plain text. Any input is safe, and takes linear time.
std::vector<TextElement> ParseRichText(std::string_view text, float baseSize);

}  // namespace engine
