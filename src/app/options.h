#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/video/bitmap.h"

namespace app {

struct Options {
    std::string dataFolder;
    std::string assetsFolder;
    std::optional<platform::PixelSize> size;
    bool verbose = false;
};

/// The command line has been answered, or refused, and the program should end with this code.
struct Exit {
    int code = 0;
};

/// Fills in the default folders. Prints the help, the version or what is wrong itself.
std::variant<Options, Exit> ParseOptions(int argc, const char* const* argv);

/// Reads "540x960". Throws `std::invalid_argument`, saying what a size looks like.
platform::PixelSize ParseSize(std::string_view text);

/// "assets" beside the program or, once it is installed, "../share/spillway/assets".
std::string DefaultAssetsFolder();

}  // namespace app
