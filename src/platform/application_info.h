#pragma once

#include <string_view>

namespace platform {

/// "1.0.0": the version in the top CMakeLists.txt.
std::string_view ApplicationVersion();

/// The application's name in reverse domain form.
std::string_view PackageId();

}  // namespace platform
