#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace engine {

class DrawList;

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Bottom, Middle, Top };

/// What becomes of a line that is wider than its box.
enum class TextOverflow { Spill, Wrap, Shrink };

struct TextFormat {
    float size = 36;
    HorizontalAlign horizontal = HorizontalAlign::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1;  ///< A multiple of the font's own.
    bool richText = true;   ///< Off for what the player types.

    bool operator==(const TextFormat&) const = default;
};

/// A text set in lines within a box. The block that is aligned runs from the top of the first
/// line's capitals to the last baseline, without the spaces at either end of a line, so text looks
/// centred where it is meant to be.
class TextLayout {
public:
    /// Does the work only if something has changed, so a label may call it each frame.
    void Set(std::string_view text, const TextFormat& format, float boxWidth);

    /// Of the block, before any shrinking.
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    /// Whether a `<wave>` or a `<swing>` moves any of it.
    bool Moves() const;

    /// `box` is in the units that `transform` maps to the screen. A `<color>` tag replaces the hue
    /// of `color` and keeps its opacity. `seconds` drives `<wave>` and `<swing>`.
    void Draw(DrawList& list, const Transform& transform, const Rect& box, Color color,
              double seconds) const;

private:
    /// A character or an icon.
    struct Piece {
        char32_t character = 0;
        SpritePtr icon;
        TextStyle style;
        float width = 0;
        float kerning = 0;  ///< Against the piece before it.
        Vec2 pen{};         ///< From the point that the block's top edge is aligned by.
    };

    void Measure();
    void Arrange();
    std::size_t EndOfLine(std::size_t first) const;
    void PlaceLine(std::size_t first, std::size_t end);
    Transform Motion(const Piece& piece, double seconds) const;

    std::string _text;
    TextFormat _format;
    float _wrapWidth = 0;
    float _capitalHeight = 0;
    std::vector<Piece> _pieces;
    Vec2 _size{};
    int _lineCount = 0;
};

}  // namespace engine
