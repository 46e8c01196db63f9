/*
 * Starts the program and plays until the loop says stop. What is thrown on the way, by the options
 * or by the game, reaches the handler of main, which prints one line and returns a failure.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/frame_loop.h"
#include "app/options.h"
#include "engine/log/log.h"
#include "engine/runtime.h"
#include "platform/devices.h"
#include "platform/process.h"
#include "platform/video/window.h"
#include "scenes/scenes.h"

namespace {

void Play(const app::Options& options) {
    if (options.verbose) engine::log::SetThreshold(engine::log::Level::Info);

    // Declared before the runtime and the loop, which both refer to it, and so destroyed after
    // them.
    const auto window = platform::Window::Open("Spillway", options.size);
    // Asked of the window, since the size in the options may be unset.
    const platform::PixelSize size = window->LogicalSize();
    engine::Runtime runtime({.assetsFolder = options.assetsFolder,
                             .dataFolder = options.dataFolder,
                             .screenSize = {size.width, size.height},
                             .screenDpi = window->DotsPerInch(),
                             .seed = std::random_device()(),
                             .window = window.get()},
                            platform::OpenSystemDevices());
    scenes::Boot();
    // Last, so that a start that fails never flashes a window.
    window->Show();

    app::FrameLoop loop(*window, runtime);
    while (loop.Step()) {
    }
}

}  // namespace

int main(int argc, char** argv) try {
    platform::CatchQuitSignals();
    platform::SurviveFileSizeLimit();
    const auto parsed = app::ParseOptions(argc, argv);
    // Help, the version and a refused command line end here, before a window is opened.
    if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
    Play(std::get<app::Options>(parsed));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "spillway: %s\n", error.what());
    return EXIT_FAILURE;
}
