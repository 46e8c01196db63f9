#pragma once

#include <concepts>
#include <utility>

#include "engine/core/static.h"
#include "engine/store/record.h"
#include "engine/store/settings.h"

/// One value that a remote service may set: a built-in default, a stored fallback and a cached
/// copy. T is an int, a bool, a float or a `RemoteRecord`. Each lives as long as the process.
template <class T>
class RemoteValue {
public:
    RemoteValue(const char* key, T byDefault) : _key(key), _default(std::move(byDefault)) {}

    /// Once a remote load is done, the cached copy answers and the store is not read.
    T Get(bool isLoaded) {
        if (isLoaded) return *_cached;
        const engine::Settings& settings = engine::Settings::Get();
        if (settings.HasKey(_key)) return *_cached = Read(settings);
        // A record caches its default; a plain value does not.
        if constexpr (engine::Record<T>) *_cached = _default;
        return _default;
    }

    /// Saves the store at once.
    void Set(T value) {
        *_cached = std::move(value);
        engine::Settings& settings = engine::Settings::Get();
        Write(settings, *_cached);
        settings.Save();
    }

private:
    T Read(const engine::Settings& settings) const {
        if constexpr (engine::Record<T>) {
            return T::Create(settings.GetString(_key));
        } else if constexpr (std::same_as<T, float>) {
            return settings.GetFloat(_key, _default);
        } else if constexpr (std::same_as<T, bool>) {
            return settings.GetInt(_key) == 1;
        } else {
            return settings.GetInt(_key);
        }
    }

    void Write(engine::Settings& settings, const T& value) const {
        if constexpr (engine::Record<T>) {
            settings.SetString(_key, engine::ToJson(value));
        } else if constexpr (std::same_as<T, float>) {
            settings.SetFloat(_key, value);
        } else {
            settings.SetInt(_key, static_cast<int>(value));
        }
    }

    const char* _key;
    T _default;
    engine::Static<T> _cached;
};
