/*
 * Sets text in lines and draws it. `Set` runs two stages: `Measure` turns the text into pieces
 * with widths and kerning, which depends on text and format, and `Arrange` breaks those pieces
 * into lines and gives each its pen position, which also depends on the wrap width. `Draw` changes
 * nothing and only maps the stored positions into a box, adding shrinking and motion, so it can
 * follow a moving box or a running clock without a new layout. Pen positions have their x origin
 * at the horizontal anchor and grow more negative in y with each line.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <numbers>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/typeface.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// In font sizes.
constexpr float ICON_HEIGHT = 1.1f;
constexpr float RIPPLE_LENGTH = 6;

constexpr float SWING_DEGREES = 7;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

std::vector<TextElement> PlainText(std::string_view text, float size) {
    std::vector<TextElement> elements;
    while (!text.empty()) {
        elements.push_back({TakeCharacter(text), {}, {size}});
    }
    return elements;
}

// A newline is kept because it ends a line. Other control characters, 0 included, become spaces,
// so a piece whose character is 0 is an icon.
char32_t Printable(char32_t character, const Typeface& typeface) {
    if (character == U'\n') return character;
    if (character < U' ') return U' ';
    return typeface.Has(character) ? character : U'?';
}

/// How far along the box the text is anchored: 0, a half or 1.
template <class Align>
float Fraction(Align align) {
    // Relies on the order of the enumerators: the first is 0, the middle one 1 and the last 2.
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format, float boxWidth) {
    // An infinite width never breaks a line, and it also means that a changing box costs no new
    // layout unless the text wraps.
    const float wrapWidth =
        format.overflow == TextOverflow::Wrap ? boxWidth : std::numeric_limits<float>::infinity();
    const bool isSameText = text == _text && format == _format;
    if (isSameText && wrapWidth == _wrapWidth) return;

    _wrapWidth = wrapWidth;
    if (!isSameText) {
        _text = text;
        _format = format;
        Measure();
    }
    // Needs the pieces from `Measure`, and runs alone when only the wrap width has changed.
    Arrange();
}

void TextLayout::Measure() {
    const Typeface& typeface = Typeface::Get();
    _capitalHeight = typeface.CapitalHeight();
    _pieces.clear();
    const auto parse = _format.richText ? ParseRichText : PlainText;
    for (const TextElement& element : parse(_text, _format.size)) {
        Piece piece{.style = element.style};
        const float size = element.style.size;
        if (element.icon.empty()) {
            piece.character = Printable(element.character, typeface);
            piece.width = typeface.Advance(piece.character) * size;
            // An icon leaves 0 here, so there is no kerning after one.
            const char32_t before = _pieces.empty() ? 0 : _pieces.back().character;
            if (before) piece.kerning = typeface.Kerning(before, piece.character) * size;
        } else {
            piece.icon = LoadSprite("icons/" + element.icon);
            // An icon that did not load leaves no gap.
            if (!piece.icon) continue;
            // The height is fixed and the width follows the sprite's proportions: at size 40 a
            // sprite of 64 by 32 is 44 high and 88 wide.
            piece.width = size * ICON_HEIGHT * piece.icon->Size().x / piece.icon->Size().y;
        }
        _pieces.push_back(std::move(piece));
    }
}

void TextLayout::Arrange() {
    _size = {};
    _lineCount = 0;
    for (std::size_t first = 0; first < _pieces.size();) {
        const std::size_t end = EndOfLine(first);
        PlaceLine(first, end);
        first = end;
    }
}

// Returns the index after the line's last piece, which is past `first` whenever a piece is left,
// or `Arrange` would not end. If each piece of "ab cd" is 10 wide and the limit is 35, the space
// brings the width to 30 and sets `wordStart` to 3, then "c" makes 40 and the line ends at 3.
std::size_t TextLayout::EndOfLine(std::size_t first) const {
    std::size_t wordStart = first;
    float width = 0;
    bool hasInk = false;
    for (std::size_t i = first; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        if (piece.character == U'\n') return i + 1;
        // Leading blanks are not counted because `PlaceLine` trims them.
        if (IsBlank(piece.character) && !hasInk) continue;
        width += piece.width + (hasInk ? piece.kerning : 0);
        if (IsBlank(piece.character)) {
            // Blanks never cause a break, so spaces at the end of a line may overhang. Requiring
            // ink before the break gives even a piece wider than the limit a line of its own.
            wordStart = i + 1;
        } else if (hasInk && width > _wrapWidth) {
            // A word that fills a line by itself is broken where it has to be.
            return wordStart > first ? wordStart : i;
        }
        hasInk = true;
    }
    return _pieces.size();
}

void TextLayout::PlaceLine(std::size_t first, std::size_t end) {
    std::span line = std::span(_pieces).subspan(first, end - first);
    // Measured before the trimming, so a line of blanks or a lone newline still takes up height.
    float tallest = 0;
    for (const Piece& piece : line) {
        tallest = std::max(tallest, piece.style.size);
    }
    while (!line.empty() && IsBlank(line.front().character)) {
        line = line.subspan(1);
    }
    while (!line.empty() && IsBlank(line.back().character)) {
        line = line.first(line.size() - 1);
    }

    // The first line adds only the height of its capitals and later ones a full line height, so
    // `_size.y` ends at the last baseline.
    const bool isFirstLine = _lineCount++ == 0;
    _size.y += tallest *
               (isFirstLine ? _capitalHeight : Typeface::Get().LineHeight() * _format.lineSpacing);
    float width = 0;
    for (Piece& piece : line) {
        // The first piece's kerning refers to a piece that is not on this line or was trimmed.
        if (&piece != line.data()) width += piece.kerning;
        piece.pen = {width, -_size.y};
        width += piece.width;
    }
    for (Piece& piece : line) {
        piece.pen.x -= width * Fraction(_format.horizontal);
    }
    _size.x = std::max(_size.x, width);
}

void TextLayout::Draw(DrawList& list, const Transform& transform, const Rect& box, Color color,
                      double seconds) const {
    const Vec2 anchor{Fraction(_format.horizontal), Fraction(_format.vertical)};
    const bool shrinks = _format.overflow == TextOverflow::Shrink && _size.x > box.Size().x;
    // A block 200 wide in a box 150 wide is scaled by 0.75, in height as well.
    const float scale = shrinks ? std::max(box.Size().x, 0.0f) / _size.x : 1;
    // Applied from right to left. The pens start at the block's top edge, so the block is first
    // raised by its full height for bottom alignment, by half for middle and not at all for top,
    // then scaled and moved to the anchor.
    const Transform block = transform * Transform::From(box.At(anchor), 0, Vec2(scale)) *
                            Transform::From({0, _size.y * (1 - anchor.y)});

    for (const Piece& piece : _pieces) {
        if (IsBlank(piece.character)) continue;
        const TextStyle& style = piece.style;
        const bool moves = style.wave.amplitude != 0 || style.swing.amplitude != 0;
        const Transform placed = moves ? block * Motion(piece, seconds) : block;
        const Color opacity = Color{}.WithAlpha(color.a);
        if (piece.icon) {
            const Vec2 centre = piece.pen + Vec2(piece.width, style.size * _capitalHeight) * 0.5f;
            list.AddSprite(piece.icon, placed,
                           Rect::Around(centre, {piece.width, style.size * ICON_HEIGHT}), opacity);
        } else {
            list.AddGlyph(piece.character, placed, piece.pen, style.size,
                          style.color ? *style.color * opacity : color);
        }
    }
}

bool TextLayout::Moves() const {
    return std::ranges::any_of(_pieces, [](const Piece& piece) {
        return piece.style.wave.amplitude != 0 || piece.style.swing.amplitude != 0;
    });
}

Transform TextLayout::Motion(const Piece& piece, double seconds) const {
    const TextStyle& style = piece.style;
    // Pieces further right run later, by one whole cycle for every `RIPPLE_LENGTH` font sizes: 240
    // units at size 40.
    const double lag = piece.pen.x / (RIPPLE_LENGTH * style.size);
    const auto sway = [&](const Oscillation& oscillation) {
        const double cycles = seconds * oscillation.frequency - lag;
        return oscillation.amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
    };
    const Vec2 centre = piece.pen + Vec2(piece.width, style.size * _capitalHeight) * 0.5f;
    // The piece is brought to the origin so that it turns about its own centre, then put back with
    // the wave's offset. The sine swings both ways, hence the half: an amplitude of 0.2 at size 40
    // moves it 4 up and 4 down.
    return Transform::From(centre + Vec2(0, sway(style.wave) * style.size / 2),
                           sway(style.swing) * SWING_DEGREES) *
           Transform::From(-centre);
}

}  // namespace engine
