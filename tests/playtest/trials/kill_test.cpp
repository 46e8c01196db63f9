#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gameplay/flow/game_controller.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/progress.h"
#include "playtest/trials/sensible_player.h"
#include "playtest/trials/trial.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Core::Gameplay::Managers::GameController;
using Game::Scripts::Currency::UserGameCurrencyManager;

/// What the doomed process has got to, in memory that its killer shares.
struct Witness {
    /// The frame that was last finished. One store publishes all of it.
    struct alignas(std::int64_t) Frame {
        std::int32_t number = 0;
        std::int16_t level = 0;
        std::int16_t coins = 0;
    };

    static_assert(std::atomic<Frame>::is_always_lock_free, "Two processes share no lock");

    std::atomic<Frame> seen;
    /// These are counted as they happen, in the middle of a frame and ahead of its commit.
    std::atomic<int> wins;
    std::atomic<int> losses;
    std::atomic<int> rewards;
    std::atomic<int> payments;

    int Changes() const { return wins + rewards + payments; }
};

/// Wins, loses, pays and replays without end, until `afterFrame` throws.
[[noreturn]] void PlayOn(Driver& game, const std::function<void()>& afterFrame) {
    Hands hands(game, afterFrame);
    SensiblePlayer player(hands);
    std::mt19937 random(Progress::Observe().level + Progress::Observe().coins);
    for (;;) {
        player.wastesMoves = random() % 2 == 0;
        player.pays = random() % 4 != 0;
        player.PlayUntil(SensiblePlayer::IsBoardOpen);
        player.PlayUntil([](const State& state) { return state.gameOver == true; });
    }
}

void AwaitWallet(Driver& game) {
    while (!*UserGameCurrencyManager::datas) {
        game.RunFrames();
    }
}

class Kill : public GameFixture {
protected:
    ~Kill() override { munmap(&witness, sizeof witness); }

    /// Plays on `live` in another process, which gets no further than a moment after `isTime`.
    void PlayAndKill(const fs::path& live, const std::function<bool()>& isTime, int microseconds) {
        witness.seen = Witness::Frame();
        config.dataFolder = live;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayAsChild();

        int status = 0;
        while (!isTime()) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// The next start gets a copy, so that the next victim still finds what the kill left.
    void UseCopyOf(const fs::path& data) {
        config.dataFolder = folder.Path() / "copy";
        Copy(data, *config.dataFolder);
    }

    static void Copy(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        if (fs::exists(from)) fs::copy(from, to);
    }

    Progress Restart(const fs::path& data) {
        UseCopyOf(data);
        Start();
        const Progress progress = Progress::Observe();
        Quit();
        return progress;
    }

    /// What the victim that began on `data` would have had at the end of a frame.
    Progress Replay(const fs::path& data, int lastFrame) {
        UseCopyOf(data);
        game.emplace(config);
        AwaitWallet(*game);
        try {
            PlayOn(*game, [frame = 0, lastFrame]() mutable {
                if (++frame == lastFrame) throw Progress::Observe();
            });
        } catch (const Progress& progress) {
            Quit();
            return progress;
        }
    }

    Witness& witness = *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE,
                                  MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness();

private:
    [[noreturn]] void PlayAsChild() try {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Driver victim(config);
        AwaitWallet(victim);

        engine::Object listener;
        GameController::OnGameOver.Add(
            &listener, [this](bool, bool isWin) { ++(isWin ? witness.wins : witness.losses); });
        UserGameCurrencyManager::onLogChangeCurrency.Add(
            &listener, [this](auto, int amount, auto, auto) {
                ++(amount > 0 ? witness.rewards : witness.payments);
            });
        PlayOn(victim, [this] {
            const Progress now = Progress::Observe();
            witness.seen = {witness.seen.load().number + 1, static_cast<std::int16_t>(now.level),
                            static_cast<std::int16_t>(now.coins)};
        });
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
};

TEST_F(Kill, TheGameStartsAgainWithTheLastFinishedFrame) {
    const int kills = TrialSize(9, 200);
    const fs::path live = *config.dataFolder;
    const fs::path previous = folder.Path() / "previous";
    Progress saved{3, 5000};
    StoreLevel(saved.level);
    StoreCoins(saved.coins);

    std::mt19937 random(1);
    int ahead = 0;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE(fmt::format("kill {}", i + 1));
        Copy(live, previous);

        // Any frame, the start, or a frame that is about to save. The scheduler adds its own
        // chance.
        const int frame = static_cast<int>(random() % 1500);
        const int changes = witness.Changes() + 1 + static_cast<int>(random() % 3);
        const auto isTime = [&] {
            if (i % 8 == 7) return true;
            return i % 2 == 0 ? witness.Changes() >= changes : witness.seen.load().number >= frame;
        };
        const int delay = static_cast<int>(random() % (i % 8 == 7 ? 20'000 : 1000));
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(live, isTime, delay));

        const Witness::Frame last = witness.seen;
        const Progress seen = last.number > 0 ? Progress{last.level, last.coins} : saved;
        saved = Restart(live);
        if (saved == seen) continue;
        // The kill may have come between a frame's commit and the news of it.
        ASSERT_EQ(saved, Replay(previous, last.number + 1)) << "last seen: " << seen;
        ++ahead;
    }

    Report("{} kills over {} wins, {} losses and {} payments; {} came back one frame ahead", kills,
           witness.wins.load(), witness.losses.load(), witness.payments.load(), ahead);
}

TEST_F(Kill, AFirstStartThatIsCutShortLeavesANewPlayer) {
    const int kills = TrialSize(4, 50);
    std::mt19937 random(1);
    for (int i = 0; i < kills; ++i) {
        const fs::path live = folder.Path() / fmt::format("first-{}", i);
        const auto isBeingMade = [&] { return fs::exists(live / "settings.db"); };
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(live, isBeingMade, static_cast<int>(random() % 3000)));

        // On a busy machine the victim may get as far as winning.
        const Progress found = Restart(live);
        if (witness.Changes() == 0) {
            EXPECT_EQ(found, Progress());
        }
    }
    Report("{} kills while the store was being created", kills);
}

}  // namespace
}  // namespace playtest
