/*
 * Reads records from JSON text and writes them back, with errors that name the path to the faulty
 * value. `Parse` builds the whole tree and hands a reader of its root to a callback; `Member`,
 * `Elements` and `Members` then hand readers of nested values to callbacks of their own. A reader
 * refers to the tree and to the nodes above it, so it must not be kept after its callback returns.
 * `RecordWriter` appends directly to one string and decides on commas from the last character
 * there.
 */
#include "engine/store/record.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Not ordered_json, whose parsing is quadratic in the keys and recurses into deep values.
using Json = nlohmann::json;

/// Bounds the recursion into records that hold records of their own type.
constexpr int MAX_DEPTH = 64;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, whatever the locale; all other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

Json ParseText(std::string_view text) {
    // Blank text counts as null, so `Parse` reports it as no record and not as malformed.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    // The parser would take it for the end of the text.
    if (text.find('\0') != std::string_view::npos) throw RecordError("malformed JSON: a NUL byte");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Without the library's "[json.exception...] " before it and the raw input after it.
        std::string_view reason = error.what();
        // If there is no space, `find` gives npos, and adding 1 wraps to 0, so nothing is cut. In
        // the same way the next line keeps everything when its marker is absent.
        reason.remove_prefix(reason.find(' ') + 1);
        reason = reason.substr(0, reason.find("; last read"));
        throw RecordError(fmt::format("malformed JSON: {}", reason));
    }
}

std::string_view KindOf(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_string()) return "a string";
    return value.is_boolean() ? "a boolean" : "a number";
}

}  // namespace

Color StringForm<Color>::Read(const std::string& text) {
    if (const auto color = Color::Parse(text)) return *color;
    throw RecordError("expected a colour such as \"#RRGGBB\"");
}

std::string StringForm<Color>::Write(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    std::string text =
        fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    // Full alpha is left out: opaque red gives "#FF0000", and red with an alpha of 0.2 gives
    // "#FF000033", as 0.2 * 255 is 51.
    if (byte(color.a) != 255) text += fmt::format("{:02X}", byte(color.a));
    return text;
}

namespace detail {

/// A value and the way to it, which is only spelt out for an error.
struct RecordReader::Node {
    const Json& value;
    const Node* parent = nullptr;
    std::string_view key;   ///< Within an object.
    std::size_t index = 0;  ///< Within an array.
    int depth = 0;

    Node Child(const Json& child, std::string_view childKey, std::size_t childIndex = 0) const {
        // The root has depth 0, so values down to depth 64 are read and a child of one at 64 is
        // refused. The error names the parent.
        if (depth == MAX_DEPTH) Fail("nested too deeply");
        return {child, this, childKey, childIndex, depth + 1};
    }

    // Built from the root down by recursion. The root adds nothing, so its member `items` has no
    // leading dot, and the name in that array's third element reads "items[2].name".
    std::string Path() const {
        if (!parent) return {};
        if (parent->value.is_array()) return fmt::format("{}[{}]", parent->Path(), index);
        return parent->parent ? fmt::format("{}.{}", parent->Path(), key) : std::string(key);
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw RecordError(parent ? fmt::format("{}: {}", Path(), reason) : std::string(reason));
    }

    void Expect(bool matches, std::string_view kind) const {
        if (!matches) Fail(fmt::format("expected {}, found {}", kind, KindOf(value)));
    }

    void ExpectInRange(bool fits) const {
        if (!fits) Fail(fmt::format("{} is out of range", value.dump()));
    }
};

void RecordReader::Parse(std::string_view text, const Visit& visitRoot) {
    const Json root = ParseText(text);
    if (root.is_null()) throw NoRecordError();
    // `root` lives only until this call returns, so the callback must copy whatever it wants to
    // keep.
    visitRoot(RecordReader(Node{root}));
}

void RecordReader::Member(std::string_view key, const Visit& visit) const {
    // `get_ref` throws the library's own error, without a path, for anything but an object, so
    // `ExpectObject` has to come first.
    const auto& members = _node.value.get_ref<const Json::object_t&>();
    auto found = members.find(key);
    // An exact match wins. Otherwise the first in sorted order is taken: a search for "name" among
    // "Name" and "NAME" finds "NAME", as capitals sort first.
    if (found == members.end()) {
        found = std::ranges::find_if(
            members, [&](const auto& member) { return EqualIgnoringCase(member.first, key); });
    }
    // A missing member is no error: `visit` is not called, so what it would have filled keeps its
    // value.
    if (found != members.end()) visit(RecordReader(_node.Child(found->second, key)));
}

void RecordReader::Read(bool& value) const {
    _node.Expect(_node.value.is_boolean(), "a boolean");
    value = _node.value.get<bool>();
}

void RecordReader::Read(int& value) const {
    std::int64_t wide = 0;
    // The wide read rejects fractions and other kinds, which leaves only the range to check:
    // 3000000000 passes here and fails below. `value` is untouched on failure.
    Read(wide);
    _node.ExpectInRange(std::in_range<int>(wide));
    value = static_cast<int>(wide);
}

void RecordReader::Read(std::int64_t& value) const {
    const Json& json = _node.value;
    _node.Expect(json.is_number(), "an integer");
    // The parser stores whole numbers without a minus sign as unsigned, so this is the usual
    // branch for them. It refuses 2^63 and above, which the signed type cannot hold.
    if (json.is_number_unsigned()) {
        _node.ExpectInRange(std::in_range<std::int64_t>(json.get<std::uint64_t>()));
    } else if (json.is_number_float()) {
        const auto number = json.get<double>();
        // A whole number may be written as a float: 3.0 and 1e3 pass, 2.5 does not.
        if (number != std::trunc(number)) _node.Fail("expected an integer, found a fraction");
        _node.ExpectInRange(std::abs(number) < 0x1p53);  // Beyond it, digits have been lost.
    }
    value = json.get<std::int64_t>();
}

void RecordReader::Read(float& value) const {
    double wide = 0;
    Read(wide);
    // A finite double may still be too large for a float: 1e39 turns into infinity and is refused.
    // Mere loss of precision is accepted.
    _node.ExpectInRange(std::isfinite(static_cast<float>(wide)));
    value = static_cast<float>(wide);
}

void RecordReader::Read(double& value) const {
    _node.Expect(_node.value.is_number(), "a number");
    value = _node.value.get<double>();
}

void RecordReader::Read(std::string& value) const {
    _node.Expect(_node.value.is_string(), "a string");
    value = _node.value.get<std::string>();
}

void RecordReader::Read(Vec2& value) const {
    ExpectObject();
    RecordFields fields(*this);
    fields.Add("x", value.x);
    fields.Add("y", value.y);
}

void RecordReader::Read(Vec3& value) const {
    ExpectObject();
    RecordFields fields(*this);
    fields.Add("x", value.x);
    fields.Add("y", value.y);
    fields.Add("z", value.z);
}

bool RecordReader::IsNull() const {
    return _node.value.is_null();
}

void RecordReader::ExpectObject() const {
    _node.Expect(_node.value.is_object(), "an object");
}

void RecordReader::Elements(const Visit& visit) const {
    _node.Expect(_node.value.is_array(), "an array");
    for (std::size_t index = 0; index < _node.value.size(); ++index) {
        visit(RecordReader(_node.Child(_node.value[index], {}, index)));
    }
}

void RecordReader::Members(
    const std::function<void(const std::string&, const RecordReader&)>& visit) const {
    ExpectObject();
    // The library keeps members sorted by key, so they are visited in that order and not in that
    // of the text.
    for (const auto& [key, member] : _node.value.get_ref<const Json::object_t&>()) {
        visit(key, RecordReader(_node.Child(member, key)));
    }
}

void RecordReader::Convert(const std::function<void(const std::string&)>& convert) const {
    std::string text;
    Read(text);
    // `Read` stays outside the try, since its error already carries the path and would get it a
    // second time. What `convert` throws gains the path here.
    try {
        convert(text);
    } catch (const std::exception& error) {
        _node.Fail(error.what());
    }
}

void RecordWriter::Write(bool value) {
    _text += value ? "true" : "false";
}

void RecordWriter::Write(int value) {
    _text += std::to_string(value);
}

void RecordWriter::Write(std::int64_t value) {
    _text += std::to_string(value);
}

void RecordWriter::Write(float value) {
    ExpectFinite(value);
    // Formatted as a float, which gives the shortest digits that read back the same: 0.1f becomes
    // 0.1, where a double would show 0.10000000149011612.
    _text += fmt::format("{}", value);
}

void RecordWriter::Write(double value) {
    ExpectFinite(value);
    _text += fmt::format("{}", value);
}

void RecordWriter::Write(const std::string& value) {
    // `dump` adds the quotes and escapes. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RecordWriter::Write(Vec2 value) {
    _text += '{';
    Member("x", value.x);
    Member("y", value.y);
    _text += '}';
}

void RecordWriter::Write(Vec3 value) {
    _text += '{';
    Member("x", value.x);
    Member("y", value.y);
    Member("z", value.z);
    _text += '}';
}

void RecordWriter::Key(std::string_view key) {
    Separate();
    // Kept so that `ExpectFinite` can name the member whose value it refuses.
    _lastKey = key;
    Write(_lastKey);
    _text += ':';
}

void RecordWriter::Separate() {
    // Just after an opening bracket there is nothing to separate. A string value that ends in a
    // bracket does not mislead this, as its closing quote comes last. The text must not be empty,
    // since `back` needs a character.
    if (_text.back() != '{' && _text.back() != '[') _text += ',';
}

// JSON has no form for infinity or NaN, so they are refused before any of the number is appended.
void RecordWriter::ExpectFinite(double value) const {
    if (!std::isfinite(value))
        throw RecordError(fmt::format("{}: {} is not finite", _lastKey, value));
}

}  // namespace detail
}  // namespace engine
