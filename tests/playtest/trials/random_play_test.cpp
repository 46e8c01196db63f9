/*
 * Plays the game at random from many seeds, and checks that it keeps its promises about levels and
 * coins and can still be won afterwards. Each seed starts on a fresh store, then alternates a bout
 * of random play with a level won sensibly, both through the same hands. After each frame those
 * hands call the ledger, which throws at a wrong change, and the exception ends the test. The
 * ledger reads the wallet as soon as it is made, so the game must have loaded it first.
 */
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/flow/game_controller.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/progress.h"
#include "playtest/trials/random_player.h"
#include "playtest/trials/trial.h"

namespace playtest {
namespace {

using Core::Gameplay::Managers::GameController;

/// The seeds are dealt out among this many tests, which can run side by side.
constexpr int LANES = 4;
constexpr int BOUTS_PER_SEED = 2;
constexpr int BOUT_FRAMES = 2500;

// Each seed takes its start from these. Their lengths share no factor, with each other or `LANES`.
constexpr std::array LEVELS{3, 8, 10, 1, 4, 20, 5, 3, 14, 7, 29};
constexpr std::array COINS{1000, 10, 50, 40, 120};
// The three lists together repeat after 11 * 5 * 3 = 165 seeds. A lane steps by 4 and stops at 100
// seeds, so it never picks the same three entries twice.
constexpr std::array<engine::Vec2i, 3> SCREENS{{{540, 960}, {540, 1200}, {768, 1024}}};

constexpr int REWARD = 10;
constexpr int PRICE = 50;

/// What random play must have met before it has proved anything, and how each is known.
const std::map<std::string_view, std::function<bool(const State&)>> SIGHTS{
    {"wins", [](const State& state) { return state.endState == "WIN"; }},
    {"losses by moves",
     [](const State& state) { return state.gameOver == true && state.endState == "OutOfTap"; }},
    {"losses by time",
     [](const State& state) { return state.gameOver == true && state.endState == "OutOfTime"; }},
    {"paid continues",
     [](const State& state) { return state.gameOver == false && state.endState != "None"; }},
    {"settings opened", [](const State& state) { return state.Shows("SettingsDialog"); }},
    {"announcements", [](const State& state) { return state.Shows("GameNextFeatureDialogs"); }},
    {"hard levels", [](const State& state) { return state.Shows("HardIcon"); }},
};

// Throws instead of using a test assertion, because it is called deep inside a gesture: the
// exception unwinds through the player and is caught in PlaySeed.
void Require(bool holds, std::string_view promise) {
    if (holds) return;
    throw std::runtime_error(
        fmt::format("not so in frame {}: {}", State::Observe().frame, promise));
}

/// Accounts for every change of the level and the coins, frame by frame.
class Ledger : private engine::Object {
public:
    Ledger() {
        GameController::OnContinue.Add(this, [this] { --_continuesOwed; });
    }

    void Check() {
        const Progress now = Progress::Observe();
        const int levels = now.level - _last.level;
        const int coins = now.coins - _last.coins;
        _last = now;

        Require(levels == 0 || levels == 1, "the level only goes up by one");
        Require(coins == 0 || coins == REWARD || coins == -PRICE, "coins change by +10 or -50");
        Require(now.coins >= 0, "coins are never owed");
        // The reward may come in a later frame than the win: the level goes up and 1 is owed, then
        // 10 coins arrive and 0 is. A second reward would give -1, and a second win before the
        // reward 2.
        _rewardsOwed += levels - (coins == REWARD ? 1 : 0);
        // OnContinue may fire before this frame's check and leave -1 for a moment. The payment is
        // added here before the range is tested, so both in one frame come to 0.
        _continuesOwed += coins == -PRICE ? 1 : 0;
        Require(_rewardsOwed == 0 || _rewardsOwed == 1, "a win is rewarded once");
        Require(_continuesOwed == 0 || _continuesOwed == 1, "a continue is paid for once");
    }

    // Check lets one debt of each kind stand for any length of time, so a reward that never comes
    // shows only here.
    bool IsSettled() const { return _rewardsOwed == 0 && _continuesOwed == 0; }

private:
    Progress _last = Progress::Observe();
    int _rewardsOwed = 0;
    int _continuesOwed = 0;
};

class RandomPlay : public GameFixture, public testing::WithParamInterface<int> {
protected:
    // Seed 13, for example, takes level 10, 40 coins and the 540 by 1200 screen. The old game
    // quits before its folder is removed, and the new one starts only once the store and the
    // config are filled.
    void PlaySeed(int seed) {
        const int level = LEVELS[seed % LEVELS.size()];
        SCOPED_TRACE(fmt::format("seed {}, from level {}", seed, level));
        Quit();
        std::filesystem::remove_all(*config.dataFolder);
        StoreLevel(level);
        StoreCoins(COINS[seed % COINS.size()]);
        config.seed = seed;
        config.screenSize = SCREENS[seed % SCREENS.size()];
        game.emplace(config);
        RunUntil([](const State& state) { return state.coins.has_value(); });

        Ledger ledger;
        Hands hands(*game, [&] { ledger.Check(); });
        RandomPlayer player(hands, seed);
        for (int bout = 0; bout < BOUTS_PER_SEED; ++bout) {
            ASSERT_NO_THROW(PlayBout(hands, player));
            // Whatever state the random bout left behind, a sensible player must still be able to
            // win from it.
            ASSERT_NO_THROW(SensiblePlayer(hands).WinLevel());
            ASSERT_TRUE(ledger.IsSettled()) << "a reward or a continue was never given";
            ASSERT_THAT(TakeLog(engine::log::Level::Error), testing::IsEmpty());
            ASSERT_THAT(TakeLog(engine::log::Level::Warning), testing::IsEmpty());
            TakeLog(engine::log::Level::Info);
        }
        allFrames += hands.Frames();
    }

    // Only names from SIGHTS become keys, so equal sizes mean that each was met.
    bool HasSeenEverything() const { return sightings.size() == SIGHTS.size(); }

    int randomFrames = 0;
    int allFrames = 0;
    std::map<std::string_view, int> sightings;

private:
    void PlayBout(Hands& hands, RandomPlayer& player) {
        const int start = hands.Frames();
        State before = State::Observe();
        // A bout runs past its frames while the player dawdles, so that a clock left to run out is
        // not cut short.
        while (hands.Frames() - start < BOUT_FRAMES || player.IsDawdling()) {
            player.Act(before);
            State after = State::Observe();
            for (const auto& [name, isSeen] : SIGHTS) {
                // Counts a sight when it appears, not for as long as it lasts. The state is read
                // between actions, so what comes and goes within one is missed.
                if (isSeen(after) && !isSeen(before)) ++sightings[name];
            }
            before = std::move(after);
        }
        // A thumb left resting would go on pressing during the sensible play that follows.
        hands.LiftThumb();
        randomFrames += hands.Frames() - start;
    }
};

TEST_P(RandomPlay, BreaksNothingAndLeavesAWayOn) {
    constexpr int MAX_SEEDS = 100;
    // The short form leaves 2500 frames to a lane, which the two bouts of a single seed already
    // cover.
    const int frames = TrialSize(10'000, 1'000'000) / LANES;
    // In the short form only lane 0 has to meet every sight; in the long form each lane does.
    const bool mustSeeEverything = GetParam() < TrialSize(1, LANES);

    int seeds = 0;
    while (randomFrames < frames || (mustSeeEverything && !HasSeenEverything())) {
        ASSERT_LT(seeds, MAX_SEEDS) << "only these were met: " << testing::PrintToString(sightings);
        // Lane 1 plays seeds 1, 5, 9 and so on, so no two lanes share one.
        ASSERT_NO_FATAL_FAILURE(PlaySeed(GetParam() + LANES * seeds++));
    }

    std::string counts;
    for (const auto& [name, count] : sightings) {
        counts += fmt::format(", {} {}", count, name);
    }
    Report("{} seeds, {} random frames of {} in all{}", seeds, randomFrames, allFrames, counts);
}

INSTANTIATE_TEST_SUITE_P(Lane, RandomPlay, testing::Range(0, LANES),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace playtest
