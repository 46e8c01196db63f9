// Any text is parsed, set in lines and drawn, at places that are numbers.

#include <cmath>

#include "engine/assets/asset_folder.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/typeface.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzzer.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr float SIZE = 36;
constexpr Rect BOX{{100, 100}, {400, 300}};

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void Parse(std::string_view text) {
    const std::vector<TextElement> elements = ParseRichText(text, SIZE);
    // The size is in bytes, so this also holds for characters that take several bytes.
    Require(elements.size() <= text.size(), "no element comes from nothing");
    for (const TextElement& element : elements) {
        // The comparison already fails for a size that is not a number; the second test rules out
        // infinity.
        Require(element.style.size > 0 && std::isfinite(element.style.size), "sizes are positive");
        Require(element.character <= U'\U0010FFFF', "characters are Unicode");
    }
}

void SetAndDraw(std::string_view text, TextOverflow overflow) {
    TextLayout layout;
    layout.Set(text, {.size = SIZE, .overflow = overflow}, BOX.Size().x);
    Require(IsFinite(layout.Size()), "the block has a size");

    DrawList list({1000, 1000});
    layout.Draw(list, {}, BOX, {}, 12.3);
    for (const DrawList::Quad& quad : list.Quads()) {
        // The corner passes through the quad's own transform, so a bad number in either one shows
        // here.
        Require(IsFinite(quad.transform.Point(quad.rect.max)), "what is drawn has a place");
    }
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The folder and the typeface are made at the first input and shared by the later ones, which
    // spares loading them each time.
    static const engine::AssetFolder assets(SPILLWAY_ASSETS_DIR);
    static engine::Typeface typeface;
    // Each input has its own, or every missing icon's name would be remembered and printed.
    engine::SpriteLibrary sprites;
    // Log lines are dropped: malformed text may be complained about here, and only a broken
    // promise or a crash fails the run.
    const engine::log::Redirect silence([](auto, auto) {});

    const std::string_view text = fuzz::AsText(data, size);
    fuzz::Parse(text);
    fuzz::SetAndDraw(text, engine::TextOverflow::Wrap);
    fuzz::SetAndDraw(text, engine::TextOverflow::Shrink);
    return 0;
}
