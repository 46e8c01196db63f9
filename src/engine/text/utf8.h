#pragma once

#include <string_view>

namespace engine {

constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// Removes the first character from a text that is not empty, and returns it. A byte that does not
/// begin a sound sequence gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
