/*
 * Chooses a trial's seeds from the environment and words its findings. The constructors settle the
 * mode once: a list of seeds from the environment wins, then the long form, then the fixed seeds.
 * `Next` afterwards tells the modes apart by whether `_deadline` is set.
 */
#include "support/sequence_trial.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace support {

bool IsLongTrial() {
    return std::getenv("SPILLWAY_LONG_TRIALS") != nullptr;
}

std::chrono::seconds TrialSeeds::LongFormLength() {
    const char* setting = std::getenv("SPILLWAY_TRIAL_SECONDS");
    if (!setting || !*setting) return std::chrono::seconds(600);
    std::size_t used = 0;
    const long seconds = std::stol(setting, &used);
    // `stol` stops at the first character that is no digit, so "90s" gives 90 with 2 of 3
    // characters used, and is refused.
    if (used != std::string(setting).size() || seconds <= 0) {
        throw std::invalid_argument(
            fmt::format("SPILLWAY_TRIAL_SECONDS is not a count of seconds: '{}'", setting));
    }
    return std::chrono::seconds(seconds);
}

TrialSeeds::TrialSeeds(std::vector<std::uint64_t> fixed) : _fixed(std::move(fixed)) {
    if (const char* given = std::getenv("SPILLWAY_TRIAL_SEEDS"); given && *given) {
        // Seeds that a run printed, tried again in place of the fixed ones or the fresh.
        _fixed.clear();
        std::istringstream seeds(given);
        for (std::uint64_t seed = 0; seeds >> seed;) {
            _fixed.push_back(seed);
        }
        // The loop ends at the first read that fails. With "12 x" that is at the x, before the end
        // of the text, so it throws.
        if (!seeds.eof()) {
            throw std::invalid_argument(
                fmt::format("SPILLWAY_TRIAL_SEEDS is not a list of seeds: '{}'", given));
        }
        // Leaves `_deadline` unset, so the listed seeds run once each even in a long trial.
        return;
    }
    if (!IsLongTrial()) return;
    _deadline = std::chrono::steady_clock::now() + LongFormLength();
    // Fresh in every run, whatever the clock's resolution.
    std::random_device device;
    _fresh =
        (std::uint64_t{device()} << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

TrialSeeds::TrialSeeds(int fixedCount) : TrialSeeds(std::vector<std::uint64_t>()) {
    // The delegated constructor got an empty list, so any seeds here came from the environment and
    // must stay alone.
    if (!_fixed.empty() || _deadline) return;
    for (int seed = 1; seed <= fixedCount; ++seed) {
        _fixed.push_back(static_cast<std::uint64_t>(seed));
    }
}

std::optional<std::uint64_t> TrialSeeds::Next() {
    if (!_deadline) {
        if (static_cast<std::size_t>(_given) == _fixed.size()) return std::nullopt;
        return _fixed[static_cast<std::size_t>(_given++)];
    }
    // Looked at only between seeds: a sequence being played or shrunk runs on past the deadline.
    if (std::chrono::steady_clock::now() >= *_deadline) return std::nullopt;
    // A step of the golden ratio's, so that the seeds of one run are far apart.
    _fresh += 0x9E3779B97F4A7C15u;
    ++_given;
    fmt::print("[ SEED     ] {}\n", _fresh);
    // Buffered output would be lost if the sequence crashed the process.
    std::fflush(stdout);
    return _fresh;
}

std::string DescribeFinding(std::uint64_t seed, const std::string& failure) {
    return fmt::format("seed {}: {}", seed, failure);
}

// Both times count from the trial's start: 2.0 and 5.5 mean about 3.5 s of shrinking.
std::string DescribeFinding(std::uint64_t seed, const std::string& failure, double foundAfter,
                            double shrunkAfter, std::size_t length,
                            const std::string& shrunkFailure, const std::string& code) {
    return fmt::format(
        "seed {}, found after {:.1f} s and shrunk by {:.1f} s: {}\nshrunk to {} steps, which fail "
        "so: {}\n{}",
        seed, foundAfter, shrunkAfter, failure, length, shrunkFailure, code);
}

}  // namespace support
