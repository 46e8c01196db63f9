/*
 * Checks the built sound clips in two ways: the catalogue must list exactly the files in the
 * sounds folder, and each clip's samples must keep to limits on length, loudness and peak. Levels
 * are in decibels relative to the largest 16-bit sample, so 0 is full scale.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "engine/assets/asset_folder.h"
#include "engine/store/record.h"
#include "platform/sound.h"
#include "support/engine_fixture.h"

namespace {

using Samples = std::span<const std::int16_t>;

struct Listing {
    struct Entry {
        std::string file;
        std::vector<std::string> labels;

        void Describe(engine::RecordFields& fields) {
            fields.Add("file", file);
            fields.Add("labels", labels);
        }
    };

    std::map<std::string, Entry> addresses;

    void Describe(engine::RecordFields& fields) { fields.Add("addresses", addresses); }
};

double Decibels(double amplitude) {
    // The floor of 1 keeps silence away from the logarithm of zero; it reads as about -90 dB.
    return 20 * std::log10(std::max(amplitude, 1.0) / INT16_MAX);
}

double PeakDb(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The signs promote to int, so -32768 can be negated without overflow. The samples must not be
    // empty.
    return Decibels(std::max(-lowest, +highest));
}

/// The power of the loudest stretch of that many samples.
double LoudnessDb(Samples samples, std::size_t window) {
    double most = 0;
    // Stretches overlap, each starting a twentieth of a window after the last. A window under 20
    // would make the step zero and the loop endless.
    for (std::size_t first = 0; first < samples.size(); first += window / 20) {
        double energy = 0;
        for (const double sample :
             samples.subspan(first, std::min(window, samples.size() - first))) {
            energy += sample * sample;
        }
        most = std::max(most, energy);
    }
    // Divides by the full window even for the short stretches at the end, which therefore read
    // quieter.
    return Decibels(std::sqrt(most / static_cast<double>(window)));
}

using SoundSet = support::EngineFixture;

TEST_F(SoundSet, TheCatalogueListsEveryClipByItsNameUnderTheLabel) {
    auto listing = engine::FromJson<Listing>(engine::AssetFolder::Get().Read("catalogue.json"));
    std::vector<std::string> listed;
    for (const auto& [address, entry] : listing.addresses) {
        if (std::ranges::count(entry.labels, "GameSound") == 0) continue;
        EXPECT_EQ(entry.file, "sounds/" + address + ".wav");
        listed.push_back(address);
    }
    std::vector<std::string> made;
    for (const auto& file : std::filesystem::directory_iterator(config.assetsFolder + "/sounds")) {
        made.push_back(file.path().stem());
    }

    // Two empty lists would match each other.
    EXPECT_FALSE(made.empty());
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(made));
}

TEST_F(SoundSet, EveryClipIsShortEvenlyLoudUnclippedAndSoftAtBothEnds) {
    for (const auto& file : std::filesystem::directory_iterator(config.assetsFolder + "/sounds")) {
        const std::string path = "sounds/" + file.path().filename().string();
        SCOPED_TRACE(path);
        const auto sound = platform::Sound::FromWav(engine::AssetFolder::Get().Read(path));
        const Samples samples = sound.samples;
        // Rounded down: 22050 Hz gives 22 samples, so the opening check below covers 5 samples and
        // the closing one 44.
        const std::size_t millisecond = sound.sampleRate / 1000;

        EXPECT_LT(samples.size(), 1500 * millisecond);
        EXPECT_NEAR(LoudnessDb(samples, 100 * millisecond), -19, 1.5);
        EXPECT_LT(PeakDb(samples), -3);
        EXPECT_LT(PeakDb(samples.first(millisecond / 4)), -36);
        // Amplitudes up to 3 pass.
        EXPECT_LT(PeakDb(samples.last(2 * millisecond)), -80);
    }
}

}  // namespace
