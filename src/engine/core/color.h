#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Rgb(0x26355D)`.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 0xFF) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
