/*
 * Writes records to JSON and reads them back, through the one `Describe` that each type gives for
 * both directions. `Describe` ties each key to a field, and the order of its `Add` calls is the
 * order of the keys in the text. The tests pin the exact text, what a sparse or odd input leaves
 * in the fields, and the error for each kind of bad input.
 */
#include "engine/store/record.h"

#include <limits>

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Kind { None = -1, Coin };

struct Entry {
    Kind kind = Kind::Coin;
    int amount = 10;

    void Describe(RecordFields& fields) {
        fields.Add("kind", kind);
        fields.Add("amount", amount);
    }
};

struct Sample {
    std::string name = "unnamed";
    bool on = true;
    std::int64_t big = 0;
    float speed = 0;
    double exact = 0;
    Vec2 size{};
    // Three different values, none of them zero, so that a partial read shows which parts it left
    // alone: `{"y":5}` gives (1, 5, 3).
    Vec3 offset{1, 2, 3};
    Color tint;
    std::optional<Entry> best;
    std::vector<std::optional<Entry>> entries;
    std::map<std::string, std::vector<int>> groups;

    void Describe(RecordFields& fields) {
        fields.Add("name", name);
        fields.Add("on", on);
        fields.Add("big", big);
        fields.Add("speed", speed);
        fields.Add("exact", exact);
        fields.Add("size", size);
        fields.Add("offset", offset);
        fields.Add("tint", tint);
        fields.Add("best", best);
        fields.Add("entries", entries);
        fields.Add("groups", groups);
    }
};

// Nests in itself, which works because `std::vector` may be declared with an element type that is
// not complete yet.
struct Tree {
    std::vector<Tree> children;

    void Describe(RecordFields& fields) { fields.Add("children", children); }
};

TEST(Record, EveryFieldTypeIsWrittenCompactlyInDeclaredOrderAndReadBack) {
    // `best` is left out and so written as null. The alpha of 0.2 becomes 0.2 * 255 = 51, the 33
    // at the end of the tint. The float 0.1 is written as "0.1", not with the digits it would show
    // as a double.
    const Sample sample{.name = "a \"b\"\né[",
                        .on = false,
                        .big = std::numeric_limits<std::int64_t>::min(),
                        .speed = 0.1f,
                        .exact = 0.1,
                        .size = {std::numeric_limits<float>::max(), -2},
                        .offset = {0, 1.5f, 0},
                        .tint = Color::Rgb(0x26355D, 0.2f),
                        .entries = {Entry{Kind::None, 3}, std::nullopt},
                        .groups = {{"a", {1, 2}}, {"b", {}}}};
    const std::string text =
        R"({"name":"a \"b\"\né[","on":false,"big":-9223372036854775808,"speed":0.1,"exact":0.1,)"
        R"("size":{"x":3.4028235e+38,"y":-2},"offset":{"x":0,"y":1.5,"z":0},"tint":"#26355D33",)"
        R"("best":null,"entries":[{"kind":-1,"amount":3},null],"groups":{"a":[1,2],"b":[]}})";

    EXPECT_EQ(ToJson(sample), text);
    EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
}

TEST(Record, AbsentKeysAndNullsKeepTheDefaultsAndUnknownKeysAreIgnored) {
    const auto sample = FromJson<Sample>(R"({"name":null,"offset":{"y":5},"best":{},"other":[1]})");

    EXPECT_EQ(sample.name, "unnamed");
    EXPECT_TRUE(sample.on);
    EXPECT_EQ(sample.offset, Vec3(1, 5, 3));
    // Tells an absent entry from one with defaults: without a value this would give 0, but `{}`
    // makes an `Entry` whose amount is 10.
    EXPECT_EQ(sample.best.value_or(Entry{.amount = 0}).amount, 10);
}

TEST(Record, AnExactKeyWinsOverOneThatDiffersInCase) {
    EXPECT_EQ(FromJson<Entry>(R"({"AMOUNT":1})").amount, 1);
    // The exact key stands between the other two, so neither the first nor the last one wins by
    // its place.
    EXPECT_EQ(FromJson<Entry>(R"({"AMOUNT":1,"amount":2,"Amount":3})").amount, 2);
}

TEST(Record, AFailureNamesTheFieldAndTheReason) {
    // Numbers sit just past their limits: 2147483648 is one above the largest `int`, and
    // 9223372036854775808 one above the largest 64-bit integer. 1e39 fits a double but not a
    // float, so its field is named; 1e999 fits neither and fails while parsing, before any field
    // is known. The text with a zero byte needs its length of 4, or the string would end at a
    // valid `{}`.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name":"a")", "malformed JSON: parse error at line 1"},
        {std::string("{}\0{", 4), "malformed JSON"},
        {R"({"exact":1e999})", "number overflow"},
        {"[]", "expected an object, found an array"},
        {R"({"on":1})", "on: expected a boolean, found a number"},
        {R"({"entries":{}})", "entries: expected an array, found an object"},
        {R"({"entries":[null,{"amount":"7"}]})", "entries[1].amount: expected an integer"},
        {R"({"groups":{"a":[1.5]}})", "groups.a[0]: expected an integer, found a fraction"},
        {R"({"best":{"kind":2147483648}})", "best.kind: 2147483648 is out of range"},
        {R"({"big":9223372036854775808})", "big: 9223372036854775808 is out of range"},
        {R"({"big":-9223372036854775809})", "is out of range"},
        {R"({"offset":{"z":1e39}})", "offset.z: 1e+39 is out of range"},
        {R"({"tint":"red"})", "tint: expected a colour"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { FromJson<Sample>(bad.first); },
                    ThrowsMessage<RecordError>(HasSubstr(bad.second)));
    }
    EXPECT_THAT([] { ToJson(Sample{.speed = std::numeric_limits<float>::infinity()}); },
                ThrowsMessage<RecordError>(HasSubstr("speed: inf is not finite")));
}

TEST(Record, ATextWithoutAnObjectIsToldFromAMalformedOne) {
    for (const char* text : {"", " \n", "null"}) {
        EXPECT_THROW(FromJson<Entry>(text), NoRecordError) << text;
    }
    EXPECT_THAT([] { FromJson<Entry>("nul"); }, testing::Not(testing::Throws<NoRecordError>()));
}

TEST(Record, DeepNestingDoesNotOverflowTheStack) {
    std::string opening;
    std::string closing;
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += R"({"children":[)";
        closing += "]}";
    }

    // `Entry` has no `children`, so the whole nest is an unknown key and must be passed over
    // without a failure. `Tree` does read it, one level inside another, and has to stop with an
    // error before the stack runs out.
    EXPECT_EQ(FromJson<Entry>(opening + closing).amount, 10);
    EXPECT_THAT([&] { FromJson<Tree>(opening + closing); },
                ThrowsMessage<RecordError>(HasSubstr("nested too deeply")));
}

}  // namespace
}  // namespace engine
