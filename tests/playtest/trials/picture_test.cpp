#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "levels/compiler.h"
#include "platform/video/window.h"
#include "playtest/driver/steps.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/hands.h"
#include "playtest/trials/replay_route.h"
#include "playtest/trials/sensible_player.h"
#include "playtest/trials/trial.h"
#include "support/picture_oracle.h"

namespace playtest {
namespace {

using platform::PixelSize;

/// The first level with a settings button.
constexpr int SETTINGS_LEVEL = 3;
/// The first level that announces something new.
constexpr int ANNOUNCING_LEVEL = 4;

/// The first level from `from` on that has more walls besides its solution than it has moves, so
/// that breaking those runs the moves out.
int SquanderableLevel(int from) {
    for (int level = from;; ++level) {
        const levels::SolvedLevel solved = levels::LoadLevel(level);
        const auto isSpare = [&](const levels::Wall& wall) {
            return wall.breakable && std::ranges::none_of(solved.solution, [&](const auto& best) {
                       return best.Name() == wall.Name();
                   });
        };
        if (std::ranges::count_if(solved.level.walls, isSpare) > solved.level.moves) return level;
    }
}

/// A patch of colour that can be changed without telling the queue, as a drawable that forgot
/// a change mark would.
class Patch : public engine::Drawable {
public:
    void Recolour(engine::Color color, bool marked) {
        _color = color;
        if (marked) MarkChanged();
    }

private:
    void Draw(engine::DrawList& list, const engine::Transform& worldToScreen) override {
        list.AddSolid(worldToScreen * Owner().WorldTransform(), {{-1, -1}, {1, 1}}, _color);
    }

    engine::Color _color;
};

/// The game in a window, each of whose frames is held to the one that a walk of the whole scene
/// gives, painted whole into a fresh picture, or into the window again if it went there.
class ComposedPicture : public GameFixture {
protected:
    explicit ComposedPicture(PixelSize size = {540, 960}) {
        window = platform::Window::OpenOffscreen({540, 960});
        window->Resize(size);
        config.window = window.get();
    }

    ~ComposedPicture() override { Quit(); }

    /// Starts the game on its stored level, and watches it from its first frame on.
    void StartWatched() {
        Quit();
        game.emplace(config);
        oracle.Watch();
        engine::Display::Get().AfterDrawing([this] { Compare(); });
    }

    void Compare() {
        ++frames;
        if (mismatch) return;
        if (auto wrong = oracle.Check()) mismatch = fmt::format("frame {}: {}", frames, *wrong);
    }

    /// Breaks walls that the solution leaves, until the play ends or `enough` holds.
    void Squander(const std::function<bool()>& enough) {
        const levels::SolvedLevel level = levels::LoadLevel(*Now().level);
        for (const WallState& wall : Now().walls) {
            if (Now().gameOver == true || enough()) return;
            const auto isBest = [&](const levels::Wall& best) { return best.Name() == wall.name; };
            if (!wall.breakable || std::ranges::any_of(level.solution, isBest)) continue;
            TapWall(wall.name);
            AwaitFloodEnd();
        }
    }

    std::unique_ptr<platform::Window> window;
    support::PictureOracle oracle;
    std::optional<std::string> mismatch;  ///< The first.
    int frames = 0;
};

class InEveryWindow : public ComposedPicture, public testing::WithParamInterface<PixelSize> {
protected:
    InEveryWindow() : ComposedPicture(GetParam()) {}
};

TEST_P(InEveryWindow, IsTheWholePictureInEveryFrame) {
    const int levels = TrialSize(2, 10);
    StartWatched();
    PlayReplayRoute(*game, levels, nullptr);

    Quit();
    StoreLevel(SquanderableLevel(SETTINGS_LEVEL));
    StartWatched();
    AwaitBoard();
    TapWidget("ButtonSetting");
    TapWidget("ButtonClose");
    AwaitGone("SettingsDialog");
    Squander([] { return false; });
    RunUntil([](const State& state) { return state.gameOver == true; });
    ASSERT_EQ(Now().endState, "OutOfTap");
    TapWidget("ButtonReplay");
    AwaitBoard();
    // Running the clock out takes a minute or more, so only the long form does.
    if (TrialSize(false, true)) {
        // The clock starts with the first break.
        Squander([] { return Now().BrokenCount() > 0; });
        playtest::RunUntil(
            *game, [](const State& state) { return state.endState == "OutOfTime"; },
            "the end of the time", Now().timeLeft.value_or(0) + 5);
        TapWidget("ButtonReplay");
        AwaitBoard();
    }

    Quit();
    StoreLevel(ANNOUNCING_LEVEL);
    StartWatched();
    RunUntil([](const State& state) { return state.Shows("GameNextFeatureDialogs"); });
    Hands hands(*game);
    SensiblePlayer(hands).WinLevel();

    EXPECT_EQ(mismatch, std::nullopt);
    Report(
        "{} x {}, levels 1 to {} and the dialogs: {} frames, {} compared ({} in the window, {} "
        "held to a fresh painter alone for emptying the atlas, {} with quads moving)",
        GetParam().width, GetParam().height, levels, frames, oracle.compared, oracle.inWindow,
        oracle.emptied, oracle.moving);
    EXPECT_GE(oracle.compared, frames * 9 / 10);
    // Only a window with no bars is painted straight into.
    EXPECT_EQ(oracle.inWindow > 0, GetParam().width == 540);
}

TEST_F(ComposedPicture, FindsTheChangeThatADrawableDidNotMark) {
    StartWatched();
    AwaitBoard();
    auto& patch =
        engine::World::Get().Find<engine::Camera>()->Owner().AddChild("Patch").Add<Patch>();
    patch.Recolour(engine::Color::Rgb(0xFF0000), true);
    RunSeconds(0.1f);
    ASSERT_EQ(mismatch, std::nullopt) << "with the mark";

    patch.Recolour(engine::Color::Rgb(0x00FF00), false);
    RunSeconds(0.1f);
    EXPECT_THAT(mismatch, testing::Optional(testing::HasSubstr("the list differs")));
}

INSTANTIATE_TEST_SUITE_P(Window, InEveryWindow,
                         testing::Values(PixelSize{540, 960}, PixelSize{720, 960}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace playtest
