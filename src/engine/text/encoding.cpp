/*
 * Turns bytes into text for places that accept only a limited set of characters.
 */
#include "engine/text/encoding.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::string_view BASE64_DIGITS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UNRESERVED =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

}  // namespace

std::string Base64(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - first);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Missing bytes count as 0, so a short last group still fills 24 bits.
            group = group << 8 | (i < count ? bytes[first + i] : 0);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // `count` bytes need `count + 1` digits, the rest is padding. The single byte 0x4D
            // gives the group 0x4D0000, digits 19 and 16, hence "TQ==".
            text += i <= count ? BASE64_DIGITS[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast, bytes from 0x80 up would be negative where `char` is signed.
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
        }
    }
    return encoded;
}

}  // namespace engine
