/*
 * Parses hexadecimal colour text into channels from 0 to 1, and gives nothing for other forms.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    const std::size_t length = text.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
    const std::size_t digits = length <= 4 ? 1 : 2;

    // Opacity stays 1 when the text has three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < length; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so an early end means bad
        // text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        // Dividing one digit by 15 matches doubling it: 8 gives 8/15, the same as 0x88 / 255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
