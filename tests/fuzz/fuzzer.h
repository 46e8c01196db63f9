#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(std::string_view reason) {
    std::fprintf(stderr, "Failed: %.*s\n", static_cast<int>(reason.size()), reason.data());
    std::abort();  // The fuzzer saves the input of a run that crashes.
}

inline void Require(bool holds, std::string_view promise) {
    if (!holds) Fail(promise);
}

}  // namespace fuzz
