/*
 * Turns the command line into options, or into an exit code once the answer or the complaint has
 * been printed. The parser writes straight into the options while it runs, and folders that were
 * not given are filled in afterwards. A size is read by ParseSize, whose exception ends in the
 * same refusal as the parser's own errors.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/application_info.h"
#include "platform/data_folder.h"
#include "platform/process.h"

namespace app {
namespace {

constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;
constexpr int USAGE_ERROR = 2;

// The number must use up the whole text: "540px" stops at the p and is refused. Empty text, or a
// number too large for an int, leaves the side at 0, which the range then refuses.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= MIN_SIDE && side <= MAX_SIDE ? std::optional(side) : std::nullopt;
}

/// An unset shell variable must not be taken for a wish for the default.
std::string RefuseEmpty(const std::string& folder) {
    // To the parser, an empty answer means that the value is accepted, and any other text is the
    // complaint.
    return folder.empty() ? "the folder's name is empty" : "";
}

Exit Refuse(const std::exception& reason) {
    fmt::print(stderr, "spillway: {} (see --help)\n", reason.what());
    return {USAGE_ERROR};
}

}  // namespace

std::variant<Options, Exit> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Spillway: tap a wall, and let the water through.", "spillway");
    parser.set_version_flag("--version",
                            fmt::format("Spillway {}", platform::ApplicationVersion()));
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Where progress is kept (default: $XDG_DATA_HOME/spillway)")
        ->type_name("DIR")
        ->check(RefuseEmpty);
    parser
        .add_option("--assets", options.assetsFolder,
                    "Where the game's files are (default: with the program)")
        ->type_name("DIR")
        ->check(RefuseEmpty);
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The window's size (default: the largest 9:16 that fits)")
        ->type_name("WxH");
    parser.add_flag("--verbose", options.verbose, "Log info lines as well as warnings and errors");

    try {
        // Help and the version arrive as exceptions too. Their handler must come first, or the
        // general one would refuse them as errors.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return Exit{parser.exit(request)};
    } catch (const std::exception& error) {
        return Refuse(error);
    }

    // Empty can only mean "not given" here, because RefuseEmpty has turned away an empty name from
    // the command line.
    if (options.dataFolder.empty()) options.dataFolder = platform::DataFolder::DefaultPath();
    if (options.assetsFolder.empty()) options.assetsFolder = DefaultAssetsFolder();
    return options;
}

platform::PixelSize ParseSize(std::string_view text) {
    // Split at the first x, so "540x960x2" fails on its height, "960x2", and "x960" on its empty
    // width.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(fmt::format(
        "'{}' is not a size such as 540x960, with sides from {} to {}", text, MIN_SIDE, MAX_SIDE));
}

std::string DefaultAssetsFolder() {
    const std::filesystem::path folder = platform::ExecutableFolder();
    const std::filesystem::path beside = folder / "assets";
    const std::filesystem::path installed = folder.parent_path() / "share/spillway/assets";
    std::error_code error;
    // The error code keeps a folder that cannot be examined from throwing: it counts as absent.
    // The folder beside the program wins if both exist, and is also the answer if neither does.
    // For a program in /usr/bin, the installed one is /usr/share/spillway/assets.
    return !is_directory(beside, error) && is_directory(installed, error) ? installed : beside;
}

}  // namespace app
