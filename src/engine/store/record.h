#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Records to and from JSON. A record names its fields once, in their stored order:
//
//     struct Entry {
//         int level = 1;
//         void Describe(engine::RecordFields& fields) { fields.Add("level", level); }
//     };
//
// A field is a bool, int, int64_t, float, double, string, enumeration, Vec2, Vec3, record or
// `StringForm` type, or a vector, optional or string-keyed map of those.

namespace engine {

/// Says which field is at fault and why: "cells[2].cell.x: expected an integer, found a string".
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text is not malformed, but blank or `null`.
class NoRecordError : public RecordError {
public:
    NoRecordError() : RecordError("the text holds no object") {}
};

/// Specialise this, as for `Color`, to store a type as a string. What `Read` throws becomes a
/// `RecordError` that names the field.
template <class T>
struct StringForm {};

/// "#RRGGBB", or "#RRGGBBAA" unless it is opaque.
template <>
struct StringForm<Color> {
    static Color Read(const std::string& text);
    static std::string Write(Color color);
};

class RecordFields;

template <class T>
concept Record = requires(T& record, RecordFields& fields) {
    record.Describe(fields);
};

namespace detail {

template <class T>
concept HasStringForm = requires(const std::string& text) {
    StringForm<T>::Read(text);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// One value of a parsed text. It lives on the stack, inside the reader of the value around it.
class RecordReader {
public:
    using Visit = std::function<void(const RecordReader&)>;

    static void Parse(std::string_view text, const Visit& visitRoot);

    /// Visits nothing when the key is absent.
    void Member(std::string_view key, const Visit& visit) const;

    template <class T>
    void Into(T& value) const {
        if (!IsNull()) Read(value);
    }

private:
    struct Node;

    explicit RecordReader(const Node& node) : _node(node) {}

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;

    template <Record T>
    void Read(T& record) const;

    template <Enumeration T>
    void Read(T& value) const {
        std::underlying_type_t<T> number{};
        Read(number);
        value = static_cast<T>(number);
    }

    template <HasStringForm T>
    void Read(T& value) const {
        Convert([&](const std::string& text) { value = StringForm<T>::Read(text); });
    }

    template <class T>
    void Read(std::optional<T>& value) const {
        if (!value) value = T();
        Read(*value);
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        Elements([&](const RecordReader& element) {
            T value{};
            element.Into(value);
            values.push_back(std::move(value));
        });
    }

    template <class T, class Order>
    void Read(std::map<std::string, T, Order>& values) const {
        values.clear();
        Members([&](const std::string& key, const RecordReader& in) { in.Into(values[key]); });
    }

    bool IsNull() const;
    void ExpectObject() const;
    void Elements(const Visit& visit) const;
    void Members(const std::function<void(const std::string&, const RecordReader&)>& visit) const;
    void Convert(const std::function<void(const std::string&)>& convert) const;

    const Node& _node;
};

/// Builds a compact text.
class RecordWriter {
public:
    template <class T>
    void Member(std::string_view key, const T& value) {
        Key(key);
        Write(value);
    }

    template <Record T>
    void Write(const T& record);

    std::string TakeText() { return std::move(_text); }

private:
    void Write(bool value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    void Write(Vec2 value);
    void Write(Vec3 value);

    template <Enumeration T>
    void Write(T value) {
        Write(static_cast<std::underlying_type_t<T>>(value));
    }

    template <HasStringForm T>
    void Write(const T& value) {
        Write(StringForm<T>::Write(value));
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value) return Write(*value);
        _text += "null";
    }

    template <class T>
    void Write(const std::vector<T>& values) {
        _text += '[';
        for (const T& value : values) {
            Separate();
            Write(value);
        }
        _text += ']';
    }

    template <class T, class Order>
    void Write(const std::map<std::string, T, Order>& values) {
        _text += '{';
        for (const auto& [key, value] : values) {
            Member(key, value);
        }
        _text += '}';
    }

    void Key(std::string_view key);
    void Separate();
    void ExpectFinite(double value) const;

    std::string _text;
    std::string _lastKey;
};

}  // namespace detail

/// What a record's `Describe` hands its fields to, for reading and for writing alike.
class RecordFields {
public:
    explicit RecordFields(const detail::RecordReader& reader) : _reader(&reader) {}
    explicit RecordFields(detail::RecordWriter& writer) : _writer(&writer) {}

    template <class T>
    void Add(std::string_view key, T& field) {
        if (_writer) return _writer->Member(key, field);
        _reader->Member(key, [&](const detail::RecordReader& in) { in.Into(field); });
    }

private:
    const detail::RecordReader* _reader = nullptr;
    detail::RecordWriter* _writer = nullptr;
};

template <Record T>
void detail::RecordReader::Read(T& record) const {
    ExpectObject();
    RecordFields fields(*this);
    record.Describe(fields);
}

template <Record T>
void detail::RecordWriter::Write(const T& record) {
    RecordFields fields(*this);
    _text += '{';
    const_cast<T&>(record).Describe(fields);  // Writing changes no field.
    _text += '}';
}

/// Compact, in declared order, with enumerations as integers and floats in their shortest form.
/// Throws `RecordError` for a number that is not finite.
template <Record T>
std::string ToJson(const T& record) {
    detail::RecordWriter writer;
    writer.Write(record);
    return writer.TakeText();
}

/// `FromJson` into a record that exists already. A failure may leave it half read.
template <Record T>
void ReadJson(std::string_view text, T& record) {
    detail::RecordReader::Parse(text, [&](const detail::RecordReader& in) { in.Into(record); });
}

/// A key matches its field exactly or, failing that, without regard to case. Unknown keys are
/// ignored; an absent key or a null leaves the default. Throws `RecordError`.
template <Record T>
T FromJson(std::string_view text) {
    T record{};
    ReadJson(text, record);
    return record;
}

}  // namespace engine
