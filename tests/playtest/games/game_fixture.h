#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "playtest/driver/driver.h"
#include "support/temporary_folder.h"

namespace playtest {

/// Whole games, played by touches alone, on a data folder of the test's own. A test fails if the
/// game logs a warning or an error that the test has not taken.
class GameFixture : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    GameFixture();
    ~GameFixture() override;

    // What the next start finds. The game must not be running.
    void StoreLevel(int level);
    void StoreCoins(int coins);
    void StoreText(std::string_view key, std::string text);
    std::string StoredText(std::string_view key);
    /// Puts a level file in place of a shipped one.
    void ReplaceLevel(int file, std::string_view json);
    void ReplaceAsset(std::string_view path, std::string_view text);
    /// Gives the game assets that the test may change, under "assets" in `folder`.
    void CopyAssets();

    /// Quits if the game is running, starts it, and waits as `AwaitBoard` does.
    void Start();
    void Quit();

    static State Now() { return State::Observe(); }
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds, and gives their number. Throws after a minute.
    int RunUntil(const std::function<bool(const State&)>& condition);
    /// Until a new play's board stands uncovered and unblocked, with the camera fitted to it.
    /// An announcement is closed by its play button.
    void AwaitBoard();
    void AwaitGone(std::string_view widget);
    void AwaitFloodEnd();

    /// Down in one frame, up in the next.
    void Tap(engine::Vec2 at);
    void TapWall(std::string_view name) { Tap(Now().Wall(name).at); }
    /// Waits for the widget to show and come to rest first.
    void TapWidget(std::string_view name);
    /// Makes the solver's moves for a shipped level file, letting each flood end.
    void Solve(int file);

    // What the game has put out since the last call of each.
    Lines TakeLog(engine::log::Level level);
    Lines TakeSounds();
    Lines TakePages();
    std::vector<Kestrin::Call> TakeAnalytics();

    support::TemporaryFolder folder;
    engine::RuntimeConfig config;
    std::optional<Driver> game;

private:
    Output& Gathered();

    Output _output;
};

}  // namespace playtest
