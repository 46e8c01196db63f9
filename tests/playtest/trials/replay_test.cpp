#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/events/event.h"
#include "engine/render/display.h"
#include "playtest/driver/protocol.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/replay_route.h"
#include "playtest/trials/trial.h"

namespace playtest {
namespace {

using Checksums = std::vector<std::uint64_t>;

/// The checksums of `Replay::Play(10, 7)`, a line a frame in hexadecimal. A change that means to
/// alter what the game does or shows writes them again, with `SPILLWAY_RECORD_REPLAY=1` set in the
/// long form of the trial, and says why in its message.
constexpr const char* RECORDED = SPILLWAY_REPLAY_CHECKSUMS;
constexpr int RECORDED_LEVELS = 10;
constexpr std::uint64_t RECORDED_SEED = 7;

template <class T>
void AppendBytes(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// FNV-1a, which unlike `std::hash` is the same on every build.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

/// Of all that `playtest` reports and all that is drawn, which includes every particle.
std::uint64_t Checksum(Driver& game) {
    std::istringstream command("state");
    std::ostringstream reply;
    Serve(game, command, reply);

    std::string bytes = reply.str();
    for (const engine::DrawList::Quad& quad : engine::Display::Get().Picture().Quads()) {
        AppendBytes(bytes, quad.transform);
        AppendBytes(bytes, quad.rect);
        AppendBytes(bytes, quad.color);
        AppendBytes(bytes, quad.character);
    }
    return Hash(bytes);
}

Checksums ReadRecorded() {
    std::ifstream file(RECORDED);
    Checksums checksums;
    std::uint64_t checksum = 0;
    while (file >> std::hex >> checksum)
        checksums.push_back(checksum);
    return checksums;
}

void WriteRecorded(const Checksums& checksums) {
    std::ofstream file(RECORDED);
    for (const std::uint64_t checksum : checksums)
        file << fmt::format("{:016x}\n", checksum);
}

class Replay : public GameFixture {
protected:
    /// A new player's way through some levels, from a fresh start with the seed.
    Checksums Play(int levels, std::uint64_t seed) {
        Quit();
        std::filesystem::remove_all(*config.dataFolder);
        config.seed = seed;
        game.emplace(config);

        Checksums checksums;
        PlayReplayRoute(*game, levels, [&] { checksums.push_back(Checksum(*game)); });
        return checksums;
    }
};

TEST_F(Replay, TheSameSeedAndTouchesGiveTheSameStateInEveryFrame) {
    const int levels = TrialSize(2, RECORDED_LEVELS);

    const std::uint64_t skippedBefore = engine::EventBase::endedDuringRaises;
    const Checksums first = Play(levels, RECORDED_SEED);
    const Checksums second = Play(levels, RECORDED_SEED);
    // Each would have run before a raise skipped what ended during it: any is a change of play.
    const std::uint64_t skipped = engine::EventBase::endedDuringRaises - skippedBefore;
    Report("{} handlers skipped in a raise for a subscription that ended during it", skipped);

    const auto [differing, other] = std::ranges::mismatch(first, second);
    ASSERT_TRUE(differing == first.end() && other == second.end())
        << "frame " << differing - first.begin() + 1 << " differs";
    Report("levels 1 to {}, twice: {} frames, all identical", levels, first.size());

    if (std::getenv("SPILLWAY_RECORD_REPLAY") && levels == RECORDED_LEVELS) {
        WriteRecorded(first);
        Report("wrote {} checksums to {}", first.size(), RECORDED);
    }
    // A shorter play is the start of the recorded one, since the touches follow the states.
    const Checksums recorded = ReadRecorded();
    ASSERT_LE(first.size(), recorded.size()) << "the recorded play is shorter";
    const auto [changed, was] = std::ranges::mismatch(first, recorded);
    EXPECT_EQ(changed, first.end())
        << "frame " << changed - first.begin() + 1 << " differs from the recorded one";
    if (changed == first.end()) {
        Report("they match the first {} of {} recorded frames", first.size(), recorded.size());
    }

    const Checksums otherSeed = Play(1, 8);
    EXPECT_NE(std::ranges::mismatch(otherSeed, first).in1, otherSeed.end())
        << "the checksums are blind to chance";
}

}  // namespace
}  // namespace playtest
