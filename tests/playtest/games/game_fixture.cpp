/*
 * Sets up, runs and tears down one whole game per test in a temporary folder. The Store and
 * Replace methods prepare what the next Start finds, and the waits and taps pass on to the free
 * functions of the driver's steps. What the game puts out moves from the driver into the fixture
 * through Gathered, so it outlasts a Quit, and the Take methods hand it over and forget it.
 */
#include "playtest/games/game_fixture.h"

#include <filesystem>
#include <utility>

#include "engine/store/settings.h"
#include "levels/compiler.h"
#include "playtest/driver/steps.h"

namespace playtest {
namespace {

using engine::log::Level;

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

// The folder is declared before the config, so its path is ready here, and it outlives the game,
// which is destroyed first.
GameFixture::GameFixture()
    : config{.assetsFolder = Driver::BuiltAssets(), .dataFolder = folder.Path() / "data"} {}

GameFixture::~GameFixture() {
    Quit();
    // Lines that a test has taken are gone by now, so only the unexpected ones fail it.
    EXPECT_THAT(TakeLog(Level::Warning), testing::IsEmpty());
    EXPECT_THAT(TakeLog(Level::Error), testing::IsEmpty());
}

void GameFixture::StoreLevel(int level) {
    engine::Settings(*config.dataFolder).SetInt("current_level", level);
}

void GameFixture::StoreCoins(int coins) {
    // Doubled braces come out of the formatting as single ones.
    StoreText("UserGameCurrencyDatas",
              fmt::format(R"({{"boosterDatas":[{{"type":0,"amount":{}}}]}})", coins));
}

void GameFixture::StoreText(std::string_view key, std::string text) {
    engine::Settings(*config.dataFolder).SetString(key, std::move(text));
}

std::string GameFixture::StoredText(std::string_view key) {
    return engine::Settings(*config.dataFolder).GetString(key);
}

void GameFixture::ReplaceLevel(int file, std::string_view json) {
    ReplaceAsset(fmt::format("levels/level_{}.json", file), json);
}

void GameFixture::ReplaceAsset(std::string_view path, std::string_view text) {
    CopyAssets();
    folder.Write(fmt::format("assets/{}", path), text);
}

void GameFixture::CopyAssets() {
    config.assetsFolder = folder.Path() / "assets";
    // Copies only once, so a second replacement does not undo the first.
    if (!std::filesystem::exists(config.assetsFolder)) {
        std::filesystem::copy(Driver::BuiltAssets(), config.assetsFolder,
                              std::filesystem::copy_options::recursive);
    }
}

void GameFixture::Start() {
    Quit();
    game.emplace(config);
    AwaitBoard();
}

void GameFixture::Quit() {
    if (game) game->Quit();
    // Between the two steps on purpose: after the quit, to catch what the game puts out while
    // closing, and before the reset, which destroys the driver that holds it.
    Gathered();
    game.reset();
}

void GameFixture::RunSeconds(float seconds) {
    game->RunFrames(engine::RoundToInt(seconds * Driver::FRAMES_PER_SECOND));
}

int GameFixture::RunUntil(const std::function<bool(const State&)>& condition) {
    // The qualifier is needed, since the plain name would find this member and hide the free
    // function.
    return playtest::RunUntil(*game, condition);
}

void GameFixture::AwaitBoard() {
    playtest::AwaitBoard(*game);
}

void GameFixture::AwaitGone(std::string_view widget) {
    RunUntil([widget](const State& state) { return !state.Shows(widget); });
}

void GameFixture::AwaitFloodEnd() {
    // An empty value does not equal false, so a scene without a board keeps the wait going.
    RunUntil([](const State& state) { return state.spreading == false; });
}

void GameFixture::Tap(engine::Vec2 at) {
    playtest::Tap(*game, at);
}

void GameFixture::TapWidget(std::string_view name) {
    playtest::TapWidget(*game, name);
}

void GameFixture::Solve(int file) {
    for (const levels::Wall& wall : levels::LoadLevel(file).solution) {
        TapWall(wall.Name());
        AwaitFloodEnd();
    }
}

// Adds the driver's new output to what is kept. Without a game it gives what earlier ones left, so
// the Take methods work after a Quit.
Output& GameFixture::Gathered() {
    if (game) {
        const Output more = game->TakeOutput();
        Append(_output.log, more.log);
        Append(_output.sounds, more.sounds);
        Append(_output.analytics, more.analytics);
        Append(_output.pages, more.pages);
    }
    return _output;
}

GameFixture::Lines GameFixture::TakeLog(Level level) {
    Lines lines;
    // One pass both copies out the lines of the level and removes them, and lines of other levels
    // stay for a later call.
    std::erase_if(Gathered().log, [&](const LogLine& line) {
        if (line.level == level) lines.push_back(line.text);
        return line.level == level;
    });
    return lines;
}

GameFixture::Lines GameFixture::TakeSounds() {
    return std::exchange(Gathered().sounds, {});
}

GameFixture::Lines GameFixture::TakePages() {
    return std::exchange(Gathered().pages, {});
}

std::vector<Kestrin::Call> GameFixture::TakeAnalytics() {
    return std::exchange(Gathered().analytics, {});
}

}  // namespace playtest
