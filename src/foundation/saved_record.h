#pragma once

#include <optional>
#include <string_view>

#include "engine/log/log.h"
#include "engine/store/record.h"
#include "engine/store/settings.h"

/// The record stored under `key`, or nothing when there is none. One that can't be read counts as
/// none too, once it has been logged and copied to a key of its own, out of the next save's way.
template <engine::Record T>
std::optional<T> LoadSavedRecord(std::string_view key) {
    engine::Settings& settings = engine::Settings::Get();
    if (!settings.HasKey(key)) return std::nullopt;
    try {
        return engine::FromJson<T>(settings.GetString(key));
    } catch (const engine::RecordError& error) {
        engine::log::Error("The saved \"{}\" is unreadable and starts afresh: {}", key,
                           error.what());
        settings.KeepUnreadable(key);
        return std::nullopt;
    }
}
