/*
 * Turns marked-up text into a flat list of characters and icons, each with its complete style, so
 * that later stages need to know nothing of tags. The parser walks the text once. At each position
 * it tries to take a tag, which changes the open values or adds an icon, and otherwise takes one
 * character in the style that is then current. Helpers cut views off the front of the text they
 * are given, so the order of calls matters, and a failed parse comes back as an empty optional or
 * `false`, which makes the tag plain text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr auto NONE = std::string_view::npos;
/// No number in a tag is larger, which keeps the layout's arithmetic finite.
constexpr float MAX_NUMBER = 10000;
constexpr Oscillation DEFAULT_WAVE{0.2f, 1};
constexpr Oscillation DEFAULT_SWING{1, 1};

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> NAMED_COLORS{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"green", 0x00FF00},
    {"grey", 0x808080},
    {"orange", 0xFF8000},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

/// `name` or `name=value`.
struct Field {
    std::string_view name;
    std::string_view value;
};

/// Removes and returns the text up to the first of `ends`.
std::string_view TakeUntil(std::string_view& text, std::string_view ends) {
    // With none of `ends` present the position is `npos`, and `substr` then takes all that is
    // left.
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

// From `a=0.2 f=1` this takes the name `a` and the value `0.2`, and leaves `f=1`. A quoted value
// may hold spaces, and one whose quote is never closed runs to the end of the tag.
Field TakeField(std::string_view& tag) {
    Field field{TakeUntil(tag, "= ")};
    if (Skip(tag, '=')) {
        const std::string_view ends = Skip(tag, '"') ? "\"" : Skip(tag, '\'') ? "'" : " ";
        field.value = TakeUntil(tag, ends);
        Skip(tag, ends.front());
    }
    // Callers test the rest for emptiness to learn whether more fields follow, so trailing spaces
    // must go.
    while (Skip(tag, ' ')) {
    }
    return field;
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be a number: `12px` stops early and is refused.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    // This also refuses `inf` and `nan`, which `from_chars` accepts, since a comparison with NaN
    // is false.
    return std::abs(number) <= MAX_NUMBER ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (name == text) return Color::Rgb(rgb);
    }
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isPercentage = text.ends_with('%');
    if (isPercentage) text.remove_suffix(1);
    // The plus is removed because `from_chars` does not take one, while the minus stays as the
    // sign of the number. With a base size of 36, `+8` gives 44, `-8` gives 28, and both `150%`
    // and `+50%` give 54.
    const bool isOffset = Skip(text, '+') || text.starts_with('-');
    const std::optional<float> number = ParseNumber(text);
    if (!number) return std::nullopt;
    const float size = (isOffset ? baseSize : 0) + *number * (isPercentage ? baseSize / 100 : 1);
    return size > 0 ? std::optional(size) : std::nullopt;
}

// `oscillation` comes in holding the defaults, so a field that is left out keeps its default and a
// bare `<wave>` is valid.
std::optional<Oscillation> ParseOscillation(std::string_view fields, Oscillation oscillation) {
    while (!fields.empty()) {
        const Field field = TakeField(fields);
        const std::optional<float> number = ParseNumber(field.value);
        if (!number || (field.name != "a" && field.name != "f")) return std::nullopt;
        (field.name == "a" ? oscillation.amplitude : oscillation.frequency) = *number;
    }
    return oscillation;
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
class OpenTags {
public:
    bool Open(const std::optional<T>& value) {
        if (value) _values.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open still counts as a tag, so it disappears from the text.
    bool Close() {
        if (!_values.empty()) _values.pop_back();
        return true;
    }

    std::optional<T> Current() const {
        return _values.empty() ? std::nullopt : std::optional(_values.back());
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    std::vector<TextElement> Parse(std::string_view text) && {
        while (!text.empty()) {
            // When a tag is refused only its `<` becomes a character here, and the rest is read
            // again as ordinary text.
            if (!TakeTag(text)) _elements.push_back({TakeCharacter(text), {}, Style()});
        }
        return std::move(_elements);
    }

private:
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // Stopping at the next `<` as well lets `1 < 2 <size=40>` still find its tag, and keeps a
        // long run of `<` from being searched to the end each time.
        const std::size_t end = text.find_first_of("<>", 1);
        if (end == NONE || text[end] != '>' || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/color") return _colors.Close();
        if (tag == "/size") return _sizes.Close();
        if (tag == "/wave") return _waves.Close();
        if (tag == "/swing") return _swings.Close();

        // `tag` now holds only what follows the first field. For colour and size that must be
        // nothing, so `<color=red x>` is plain text.
        const Field head = TakeField(tag);
        if (head.name == "color") return tag.empty() && _colors.Open(ParseColor(head.value));
        if (head.name == "size")
            return tag.empty() && _sizes.Open(ParseSize(head.value, _baseSize));
        if (!head.value.empty()) return false;
        if (head.name == "wave") return _waves.Open(ParseOscillation(tag, DEFAULT_WAVE));
        if (head.name == "swing") return _swings.Open(ParseOscillation(tag, DEFAULT_SWING));
        return head.name == "sprite" && AddIcon(tag);
    }

    bool AddIcon(std::string_view fields) {
        const Field field = TakeField(fields);
        if (field.name != "name" || field.value.empty() || !fields.empty()) return false;
        _elements.push_back({0, std::string(field.value), Style()});
        return true;
    }

    TextStyle Style() const {
        return {_sizes.Current().value_or(_baseSize), _colors.Current(),
                _waves.Current().value_or(Oscillation{}),
                _swings.Current().value_or(Oscillation{})};
    }

    float _baseSize;
    // Each kind has a stack of its own, so tags of different kinds may overlap: in
    // `<color=red><size=40></color>` the size stays open.
    OpenTags<Color> _colors;
    OpenTags<float> _sizes;
    OpenTags<Oscillation> _waves;
    OpenTags<Oscillation> _swings;
    std::vector<TextElement> _elements;
};

}  // namespace

std::vector<TextElement> ParseRichText(std::string_view text, float baseSize) {
    return Parser(baseSize).Parse(text);
}

}  // namespace engine
