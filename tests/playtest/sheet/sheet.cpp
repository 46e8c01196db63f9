// Writes contact sheets of the real game: every board, a board on each water colour, and each
// dialog, at half size a picture, so that the whole look can be judged at a glance.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/display.h"
#include "engine/store/settings.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/flow/game_controller.h"
#include "levels/compiler.h"
#include "platform/process.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/steps.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::Pixel;

/// Every step taught, so that no hint covers a board but the one that is taught on every game.
constexpr auto LEARNT = R"({"completedStep":[],"completedSteps":)"
                        R"(["FirstTutorialStep","ZoomTutorialStep","PortalTutorialStep"]})";
constexpr int GAP = 4;
constexpr Pixel BACKDROP{40, 40, 48, 255};

/// The level number under which a level file is first played.
int LevelOfFile(int file) {
    // After level 30 the files from 5 on come round again, 30 to a round.
    constexpr int ROUND = 30;
    constexpr int FIRST_REPEATED = 5;
    return file <= ROUND ? file : ROUND + file - FIRST_REPEATED;
}

/// One run of the game on a data folder of its own.
class Game {
public:
    explicit Game(int level) {
        {
            engine::Settings settings(_folder.Path() / "data");
            settings.SetInt("current_level", level);
            settings.SetString("UserTutorialData", LEARNT);
        }
        _game.emplace(engine::RuntimeConfig{.assetsFolder = Driver::BuiltAssets(),
                                            .dataFolder = _folder.Path() / "data"});
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ~Game() {
        _game->Quit();
        ReportTrouble();
    }

    static State Now() { return State::Observe(); }

    void RunSeconds(float seconds) {
        _game->RunFrames(engine::RoundToInt(seconds * Driver::FRAMES_PER_SECOND));
    }

    void RunUntil(const std::function<bool(const State&)>& condition, std::string_view what,
                  float seconds = 60) {
        playtest::RunUntil(*_game, condition, what, seconds);
    }

    void AwaitBoard() { playtest::AwaitBoard(*_game); }
    void AwaitRest(std::string_view widget) { playtest::AwaitRest(*_game, widget); }
    void TapWidget(std::string_view widget) { playtest::TapWidget(*_game, widget); }

    void BreakWall(const std::string& name) {
        playtest::Tap(*_game, Now().Wall(name).at);
        RunUntil([](const State& state) { return state.spreading == false; }, "the flood's end");
    }

    /// The board built again, as the developer panel does it.
    void Reload() {
        Core::Gameplay::Managers::GameController::I()->ReloadGameWorld();
        RunSeconds(0.6f);
        AwaitBoard();
    }

    static Bitmap Shot() { return engine::Display::Get().Screenshot(); }

private:
    void ReportTrouble() {
        for (const LogLine& line : _game->TakeOutput().log) {
            if (line.level < engine::log::Level::Warning) continue;
            std::cerr << "sheet: the game logged " << engine::log::NameOf(line.level) << ": "
                      << line.text << '\n';
        }
    }

    support::TemporaryFolder _folder;
    std::optional<Driver> _game;
};

/// Each pixel the mean of a square of two by two.
Bitmap Halved(const Bitmap& full) {
    Bitmap half({full.Width() / 2, full.Height() / 2});
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            int sums[4]{};
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Pixel& pixel = full.At(2 * x + dx, 2 * y + dy);
                sums[0] += pixel.r;
                sums[1] += pixel.g;
                sums[2] += pixel.b;
                sums[3] += pixel.a;
            }
            const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
            half.At(x, y) = {mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])};
        }
    }
    return half;
}

/// The pictures, halved, in rows of `columns` from the top left.
Bitmap Grid(const std::vector<Bitmap>& pictures, int columns) {
    if (pictures.empty()) throw std::logic_error("a sheet needs a picture");
    const std::vector<Bitmap>::size_type count = pictures.size();
    columns = std::min(columns, static_cast<int>(count));
    const int rows = (static_cast<int>(count) + columns - 1) / columns;
    const platform::PixelSize cell = Halved(pictures.front()).Size();
    Bitmap sheet({GAP + columns * (cell.width + GAP), GAP + rows * (cell.height + GAP)}, BACKDROP);
    for (std::size_t index = 0; index < count; ++index) {
        const Bitmap half = Halved(pictures[index]);
        const int left = GAP + static_cast<int>(index) % columns * (cell.width + GAP);
        const int top = GAP + static_cast<int>(index) / columns * (cell.height + GAP);
        for (int y = 0; y < std::min(half.Height(), cell.height); ++y) {
            std::copy_n(&half.At(0, y), std::min(half.Width(), cell.width),
                        &sheet.At(left, top + y));
        }
    }
    return sheet;
}

void Write(const Bitmap& sheet, const fs::path& path) {
    const std::vector<std::uint8_t> png = sheet.EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    if (!file) throw std::runtime_error(fmt::format("cannot write '{}'", path.string()));
    std::cout << path.string() << '\n';
}

/// Each board as its first play shows it once the camera has come to rest.
std::vector<Bitmap> Boards() {
    std::vector<Bitmap> shots;
    for (int file = 1; file <= levels::LevelCount(); ++file) {
        Game game(LevelOfFile(file));
        game.AwaitBoard();
        game.RunSeconds(2);
        shots.push_back(Game::Shot());
    }
    return shots;
}

/// The same board built once for each water colour, which boards take in turn.
std::vector<Bitmap> Colours(int file) {
    std::vector<Bitmap> shots;
    Game game(LevelOfFile(file));
    game.AwaitBoard();
    const std::size_t colours = Core::Board::BoardCellGenerator::WaterColors->size();
    for (std::size_t colour = 0; colour < colours; ++colour) {
        if (colour > 0) game.Reload();
        game.RunSeconds(2);
        shots.push_back(Game::Shot());
    }
    return shots;
}

/// Breaks the breakable walls that the best play leaves alone, in the board's order, until the
/// play ends or `enough` says so.
void Squander(Game& game, int file, const std::function<bool()>& enough) {
    std::vector<std::string> best;
    for (const levels::Wall& wall : levels::LoadLevel(file).solution)
        best.push_back(wall.Name());
    for (const WallState& wall : Game::Now().walls) {
        if (Game::Now().gameOver == true || enough()) return;
        if (!wall.breakable || std::ranges::find(best, wall.name) != best.end()) continue;
        game.BreakWall(wall.name);
    }
}

Bitmap AwaitDialog(Game& game, const std::string& button) {
    game.AwaitRest(button);
    game.RunSeconds(1);
    return Game::Shot();
}

/// A play lost by moves on the first file, from `from` on, that such play can lose.
Bitmap OutOfMoves(int from) {
    for (int file = from; file <= levels::LevelCount(); ++file) {
        Game game(LevelOfFile(file));
        game.AwaitBoard();
        Squander(game, file, [] { return false; });
        game.RunUntil([](const State& state) { return state.gameOver == true; }, "the play's end");
        if (Game::Now().endState == "OutOfTap") return AwaitDialog(game, "ButtonReplay");
    }
    throw std::runtime_error("no level could be lost by moves");
}

Bitmap OutOfTime(int file) {
    Game game(LevelOfFile(file));
    game.AwaitBoard();
    // The clock starts with the first break.
    Squander(game, file, [] { return Game::Now().BrokenCount() > 0; });
    if (Game::Now().gameOver == true) throw std::runtime_error("the play ended by moves");
    const float seconds = Game::Now().timeLeft.value_or(0) + 5;
    game.RunUntil([](const State& state) { return state.endState == "OutOfTime"; },
                  "the end of the time", seconds);
    return AwaitDialog(game, "ButtonReplay");
}

std::vector<Bitmap> Dialogs(int file) {
    std::vector<Bitmap> shots;
    {
        Game game(LevelOfFile(file));
        game.AwaitBoard();
        for (const levels::Wall& wall : levels::LoadLevel(file).solution) {
            game.BreakWall(wall.Name());
        }
        shots.push_back(AwaitDialog(game, "ButtonNextLevel"));
    }
    shots.push_back(OutOfMoves(file));
    shots.push_back(OutOfTime(file));
    {
        Game game(LevelOfFile(file));
        game.AwaitBoard();
        game.TapWidget("ButtonSetting");
        shots.push_back(AwaitDialog(game, "ButtonClose"));
    }

    const auto configs = nlohmann::json::parse(
        std::ifstream(fs::path(Driver::BuiltAssets()) / "configs/game_next_feature_configs.json"));
    for (const auto& feature : configs.at("features")) {
        Game game(feature.at("levelUiUnlock").get<int>());
        game.RunUntil([](const State& state) { return state.Shows("GameNextFeatureDialogs"); },
                      "the announcement");
        shots.push_back(AwaitDialog(game, "ButtonPlay"));
    }
    return shots;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try {
    platform::SurviveFileSizeLimit();
    std::filesystem::path out = "build/sheet";
    int columns = 9;
    int colourFile = 12;
    int dialogFile = 10;

    CLI::App parser("Writes contact sheets of the boards, the water colours and the dialogs.",
                    "contact_sheet");
    parser.add_option("--out", out, "Where the sheets go")->type_name("DIR")->capture_default_str();
    parser.add_option("--columns", columns, "Pictures a row")->capture_default_str();
    parser.add_option("--colour-level", colourFile, "The board shown in every colour")
        ->capture_default_str();
    parser.add_option("--dialog-level", dialogFile, "The board behind the dialogs")
        ->capture_default_str();
    CLI11_PARSE(parser, argc, argv);

    std::filesystem::create_directories(out);
    using playtest::Grid;
    playtest::Write(Grid(playtest::Boards(), columns), out / "boards.png");
    playtest::Write(Grid(playtest::Colours(colourFile), columns), out / "colours.png");
    playtest::Write(Grid(playtest::Dialogs(dialogFile), columns), out / "dialogs.png");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "contact_sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
}
