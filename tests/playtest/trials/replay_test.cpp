#include <filesystem>
#include <sstream>

#include "engine/render/display.h"
#include "playtest/driver/protocol.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/random_player.h"
#include "playtest/trials/trial.h"

namespace playtest {
namespace {

using Checksums = std::vector<std::size_t>;

template <class T>
void AppendBytes(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Of all that `playtest` reports and all that is drawn, which includes every particle.
std::size_t Checksum(Driver& game) {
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
    return std::hash<std::string>()(bytes);
}

class Replay : public GameFixture {
protected:
    /// A new player's way through some levels, with a spell of random touches in each. The touches
    /// depend on the states alone, so they are the same for as long as those are.
    Checksums Play(int levels, std::uint64_t seed) {
        Quit();
        std::filesystem::remove_all(*config.dataFolder);
        config.seed = seed;
        game.emplace(config);

        Checksums checksums;
        Hands hands(*game, [&] { checksums.push_back(Checksum(*game)); });
        RandomPlayer random(hands, 1);
        while (Now().level <= levels) {
            for (int gesture = 0; gesture < 20; ++gesture) {
                random.Act(Now());
            }
            hands.LiftThumb();
            SensiblePlayer(hands).WinLevel();
        }
        return checksums;
    }
};

TEST_F(Replay, TheSameSeedAndTouchesGiveTheSameStateInEveryFrame) {
    const int levels = TrialSize(2, 10);

    const Checksums first = Play(levels, 7);
    const Checksums second = Play(levels, 7);

    const auto [differing, other] = std::ranges::mismatch(first, second);
    ASSERT_TRUE(differing == first.end() && other == second.end())
        << "frame " << differing - first.begin() + 1 << " differs";
    Report("levels 1 to {}, twice: {} frames, all identical", levels, first.size());

    const Checksums otherSeed = Play(1, 8);
    EXPECT_NE(std::ranges::mismatch(otherSeed, first).in1, otherSeed.end())
        << "the checksums are blind to chance";
}

}  // namespace
}  // namespace playtest
