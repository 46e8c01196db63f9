/*
 * Reads just enough of an SVG text to know its size, and draws it at a requested size in pixels.
 * Parse splits the root element's attributes from the content after it, then settles width and
 * height. Rasterise builds a new root element around that content and hands the text to SDL_image,
 * so its result rests on what ReadRoot and ReadSize stored.
 */
#include "platform/video/svg_image.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/video/sdl_support.h"

namespace platform {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr auto NONE = std::string_view::npos;

// If the text holds nothing else, the search gives npos, which min turns into an empty rest;
// substr alone would throw.
std::string_view SkipAny(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

}  // namespace

std::optional<SvgImage> SvgImage::Parse(std::string_view text) {
    SvgImage image;
    if (!image.ReadRoot(text) || !image.ReadSize()) return std::nullopt;
    return image;
}

bool SvgImage::ReadRoot(std::string_view text) {
    constexpr std::string_view OPENING = "<svg";
    const std::size_t root = text.find(OPENING);
    if (root == NONE) return false;

    text = SkipAny(text.substr(root + OPENING.size()), BLANKS);
    // Going from quote to quote keeps a bracket inside a value from ending the tag. The closing
    // quote must be of the kind that opened, and a text that ends early is refused.
    while (!text.starts_with('>')) {
        const std::size_t open = text.find_first_of("\"'");
        const std::size_t close = open == NONE ? NONE : text.find(text[open], open + 1);
        if (close == NONE) return false;
        _attributes.push_back({std::string(text.substr(0, text.find_first_of("= \t\r\n"))),
                               std::string(text.substr(open + 1, close - open - 1))});
        text = SkipAny(text.substr(close + 1), BLANKS);
    }
    _content = text.substr(1);
    return _content.find("</svg>") != NONE;
}

bool SvgImage::ReadSize() {
    const std::vector<float> box = Numbers("viewBox");
    const auto side = [&](std::string_view attribute, std::size_t indexInBox) {
        const std::vector<float> stated = Numbers(attribute);
        if (!stated.empty()) return stated.front();
        return box.size() == 4 ? box[indexInBox] : 0.0f;
    };
    // A viewBox of 0 0 24 12 with no width or height stated gives 24 by 12.
    _width = side("width", 2);
    _height = side("height", 3);
    // Rasterise replaces width and height, so without a viewBox the drawing's own units would be
    // lost and it would not scale.
    if (box.empty()) _attributes.push_back({"viewBox", fmt::format("0 0 {} {}", _width, _height)});
    return _width > 0 && _height > 0;
}

std::vector<float> SvgImage::Numbers(std::string_view attribute) const {
    const auto found = std::ranges::find(_attributes, attribute, &Attribute::name);
    if (found == _attributes.end()) return {};

    std::vector<float> numbers;
    for (std::string_view rest = found->value;;) {
        rest = SkipAny(rest, " ,\t\r\n");
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // Stops at the first thing that is not a finite number and keeps what came before: 20px
        // gives 20.
        if (error != std::errc() || !std::isfinite(number)) return numbers;
        numbers.push_back(number);
        rest.remove_prefix(end - rest.data());
    }
}

Bitmap SvgImage::Rasterise(PixelSize size) const {
    // The loader would keep the proportions and round the size up, which leaves a blurred edge.
    // A root element that states the size makes it fill whole pixels on both axes.
    std::string text = fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none")",
                                   size.width, size.height);
    for (const Attribute& attribute : _attributes) {
        const std::string& name = attribute.name;
        // The new root states these already, and XML forbids giving an attribute twice.
        if (name == "width" || name == "height" || name == "preserveAspectRatio") continue;
        text += fmt::format(R"( {}="{}")", name, attribute.value);
    }
    text += '>' + _content;

    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.width, size.height);
    SDL_RWclose(stream);
    return TakeSurface(surface);
}

}  // namespace platform
