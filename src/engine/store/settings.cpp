/*
 * Getters answer from a map in memory, and setters change that map and queue the same change in a
 * second one. A commit hands the whole queue to the store file and empties it only on success.
 * After a failure the queue stays, and a countdown in frames holds back the frame loop's next try,
 * though not a direct save. With no file nothing is queued, so values last as long as the object.
 */
#include "engine/store/settings.h"

#include <cmath>
#include <utility>

#include "engine/core/math.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using platform::StoredValue;

/// Other tools do not always tell 1 from 1.0, so either kind of number will do where it fits.
std::optional<double> NumberIn(const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

// Gives nothing when the value does not fit `T`. Reading and replacing share this test, so a value
// that reads as the fallback is also one that gets kept when overwritten.
template <class T>
std::optional<T> As(const StoredValue& value);

template <>
std::optional<int> As(const StoredValue& value) {
    const auto number = NumberIn(value);
    // A number changed by the cast is refused: 2.0 passes as 2, but 2.5 and 3000000000 do not.
    if (!number || SaturatingCast<int>(*number) != *number) return std::nullopt;
    return static_cast<int>(*number);
}

template <>
std::optional<float> As(const StoredValue& value) {
    const auto number = NumberIn(value);
    // Tested after narrowing, because 1e300 is finite as a double but not as a float.
    if (!number || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
    return static_cast<float>(*number);
}

template <>
std::optional<std::string> As(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

}  // namespace

Settings::Settings(const std::filesystem::path& dataFolder) {
    platform::StoreFile& file = _file.emplace(_folder.emplace(dataFolder).Path() / "settings.db");
    try {
        Load(file);
    } catch (const platform::StoreError& error) {
        throw std::runtime_error(
            fmt::format("cannot read {}: {}", file.Path().string(), error.what()));
    }
    // Creates the file, so that no frame of play has to.
    Commit();
}

Settings::~Settings() {
    Save();
    // The save ignores the retry countdown, so changes still queued here have failed their last
    // try.
    if (!_uncommitted.empty()) log::Error("The latest progress could not be saved before quitting");
}

template <class T>
T Settings::Read(std::string_view key, T fallback, std::string_view expected) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    if (auto value = As<T>(found->second)) return *std::move(value);
    // `emplace` reports true just once per key, so a getter called in each frame warns once.
    if (_warnedKeys.emplace(key).second) {
        log::Warning("The stored value of \"{}\" is not {}; using the default", key, expected);
    }
    return fallback;
}

template <class T>
void Settings::Replace(std::string_view key, StoredValue value) {
    if (const auto old = _values.find(key); old != _values.end()) {
        // Equality includes the stored type: setting the integer 1 over a real 1.0 is still
        // written, though nothing is set aside, as 1.0 reads as an integer.
        if (old->second == value) return;
        if (!As<T>(old->second)) KeepUnreadable(key);
    }
    Put(std::string(key), value);
}

bool Settings::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback, "a 32-bit integer");
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback, "a finite number");
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback), "a text");
}

void Settings::SetInt(std::string_view key, int value) {
    Replace<int>(key, std::int64_t{value});
}

void Settings::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log::Warning("{} is not stored under \"{}\": it is not a finite number", value, key);
        return;
    }
    Replace<float>(key, double{value});
}

void Settings::SetString(std::string_view key, std::string value) {
    Replace<std::string>(key, std::move(value));
}

void Settings::KeepUnreadable(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    std::string copy = fmt::format("{}.unreadable", key);
    for (int number = 2; HasKey(copy); ++number) {
        // An equal copy is enough. If ".unreadable" and ".unreadable.2" hold other values, the
        // loop ends at ".unreadable.3".
        if (_values.at(copy) == found->second) return;
        copy = fmt::format("{}.unreadable.{}", key, number);
    }
    Put(copy, found->second);
}

void Settings::Save() {
    if (!_uncommitted.empty()) Commit();
}

void Settings::CommitFrame() {
    // After a failure sets 120, the next 119 calls only count down and the 120th saves.
    if (_framesUntilRetry > 0) --_framesUntilRetry;
    if (_framesUntilRetry == 0) Save();
}

void Settings::Put(const std::string& key, const StoredValue& value) {
    _values[key] = value;
    // A later change to the same key replaces the queued one, so a commit writes just the last.
    if (_file) _uncommitted[key] = value;
}

void Settings::Load(platform::StoreFile& file) {
    try {
        _values = file.Load();
    } catch (const platform::UnsoundStoreError& error) {
        // `_values` is still empty here, as the load threw before the assignment. Other store
        // errors pass through to the constructor.
        const std::filesystem::path aside = file.MoveAside();
        log::Warning(
            "{} is not a sound database ({}); it was moved to {}, and the game starts fresh",
            file.Path().string(), error.what(), aside.filename().string());
    }
}

void Settings::Commit() {
    if (!_file) return;
    try {
        _file->Commit(_uncommitted);
    } catch (const platform::StoreError& error) {
        _framesUntilRetry = RETRY_FRAMES;
        // Only the first failure in a row is logged; the flag falls again at the next success.
        if (!std::exchange(_failing, true)) {
            log::Error("Could not save to {} ({}); it will be tried again", _file->Path().string(),
                       error.what());
        }
        return;
    }
    _uncommitted.clear();
    _framesUntilRetry = 0;
    if (std::exchange(_failing, false)) log::Info("Saving works again");
}

}  // namespace engine
