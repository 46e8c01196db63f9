/*
 * Decodes one UTF-8 character per call and removes at least one byte, so loops over a text come to
 * an end.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = std::countl_one(lead) - 1;
    // Here and below only the lead byte is gone, so decoding resumes at the very next byte.
    if (following < 1 || following > 3 || following > text.size()) return REPLACEMENT_CHARACTER;
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);

    // Refuses overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 3> SMALLEST{0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isSound = character >= SMALLEST[following - 1] && character <= 0x10FFFF;
    return isSound && !isSurrogate ? character : REPLACEMENT_CHARACTER;
}

}  // namespace engine
