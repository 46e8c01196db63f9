// Synthesises one WAV file for each recipe of a table.
//   sound_synthesiser RECIPES FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "sounds/recipes.h"
#include "sounds/synthesiser.h"
#include "sounds/wav.h"

namespace {

void MakeSounds(const std::filesystem::path& tablePath, const std::filesystem::path& folder) {
    std::ifstream table(tablePath);
    // The message names no file, because main puts the table's path before it.
    if (!table) throw std::runtime_error("cannot be read");
    // Opening a file does not create its folder. Missing parents are made too, and an existing
    // folder is no error.
    std::filesystem::create_directories(folder);
    for (const sounds::Recipe& recipe : sounds::ReadRecipes(table)) {
        const std::filesystem::path path = folder / (recipe.name + ".wav");
        // In text mode, Windows would write each byte of value 10 as two and so spoil the samples.
        std::ofstream file(path, std::ios::binary);
        file << sounds::EncodeWav(sounds::Synthesise(recipe), sounds::SAMPLE_RATE) << std::flush;
        if (!file) throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: sound_synthesiser RECIPES FOLDER\n", stderr);
        // Wrong usage returns 2, which tells it apart from a failed run's 1.
        return 2;
    }
    try {
        MakeSounds(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
