/*
 * Runs the game without a window for a caller that sends commands on standard input and reads the
 * replies on standard output. Options fill the config, the driver is built from it, and serving
 * goes on until it returns; an exception ends the program with a message on standard error.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "platform/process.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/protocol.h"

int main(int argc, char** argv) try {
    platform::SurviveFileSizeLimit();
    engine::RuntimeConfig config{.assetsFolder = app::DefaultAssetsFolder()};
    std::string size = "540x960";

    CLI::App parser("Plays Spillway with no window, by commands on standard input.", "playtest");
    parser.add_option("--data-dir", config.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->required();
    parser.add_option("--assets", config.assetsFolder, "Where the game's files are")
        ->type_name("DIR");
    parser.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    parser.add_option("--seed", config.seed, "The random seed")->capture_default_str();
    // Returns from main on a bad option or a call for help, so no driver is built then.
    CLI11_PARSE(parser, argc, argv);

    const platform::PixelSize pixels = app::ParseSize(size);
    config.screenSize = {pixels.width, pixels.height};

    playtest::Driver driver(config);
    playtest::Serve(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
