#pragma once

#include <string>

namespace platform {

/// A name from the compiler as the source spells it, or unchanged if it cannot be read.
std::string Demangle(const char* symbol);

}  // namespace platform
