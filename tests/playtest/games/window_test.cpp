/*
 * Plays the game through a real SDL window on a virtual display. One group of tests builds the
 * game in this process, pushes SDL events into the queue and runs the frame loop step by step,
 * checking the observed state after each step. The other group starts the built or installed
 * program as a child process and judges it by its log on standard error and its exit status. In
 * both, a position taken from the game's state is flipped vertically before it becomes a mouse
 * position.
 */
#include "platform/video/window.h"

#include <csignal>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "app/frame_loop.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "levels/compiler.h"
#include "playtest/games/game_fixture.h"
#include "support/virtual_display.h"

namespace playtest {
namespace {

using RealWindow = GameFixture;

/// Each way for the window to lose the player's attention, and the way it comes back.
struct Absence {
    std::string name;
    SDL_Event leave;
    SDL_Event back;
};

// GoogleTest finds this by its name and prints the case by it; otherwise a failure would show the
// bytes of the struct.
void PrintTo(const Absence& absence, std::ostream* out) {
    *out << absence.name;
}

// The window id stays zero, so the event names no particular window.
SDL_Event OfWindow(SDL_WindowEventID change) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<std::uint8_t>(change)};
    return event;
}

SDL_Event OfApp(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

/// The game in a real window, run by the program's own loop and touched through the window's
/// event queue, where the window's own events arrive too.
class InARealWindow : public GameFixture {
protected:
    // The level is stored before the game is built, so that the game starts on it. The config only
    // borrows the window, which the fixture goes on owning.
    InARealWindow() {
        StoreLevel(3);
        config.window = window.get();
        game.emplace(config);
        window->Show();
        loop = std::make_unique<app::FrameLoop>(*window, game->Runtime());
        StepUntil(&State::IsBoardReady);
    }

    // The loop works on the game's runtime, so it goes first. The game must quit here, since the
    // window it was given is a member of this class and is destroyed before the base class is.
    ~InARealWindow() override {
        loop.reset();
        Quit();
    }

    // The condition is tested before each step, so one that already holds runs no frame. A failure
    // returns from this function only, and the calling test goes on.
    void StepUntil(const std::function<bool(const State&)>& condition) {
        for (int step = 0; step < 60 * Driver::FRAMES_PER_SECOND; ++step) {
            if (condition(Now())) return;
            ASSERT_TRUE(loop->Step());
        }
        FAIL() << "the game never reached the awaited state";
    }

    /// Until the game has seen the finger come down and stay.
    void Press(engine::Vec2 at) {
        PushButton(SDL_MOUSEBUTTONDOWN, at);
        StepUntil([](const State&) {
            const auto touches = engine::Input::Get().Touches();
            return !touches.empty() && touches.front().phase == engine::TouchPhase::Stationary;
        });
    }

    // Returns without a step, so the release waits in the queue behind whatever was pushed before
    // it.
    void Lift(engine::Vec2 at) { PushButton(SDL_MOUSEBUTTONUP, at); }

    /// Screen positions count from the bottom, the window's from the top.
    static void PushButton(std::uint32_t type, engine::Vec2 at) {
        SDL_Event event{};
        // With a window 960 high, a y of 100 from the bottom becomes 860 from the top. The casts
        // drop any fraction.
        event.button = {
            .type = type,
            .windowID = WindowId(),
            .button = SDL_BUTTON_LEFT,
            .state =
                static_cast<std::uint8_t>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
            .clicks = 1,
            .x = static_cast<int>(at.x),
            .y = static_cast<int>(960 - at.y),
        };
        Push(event);
    }

    // Tries the ids from 1 to 99, as SDL gives null for an id that has no window, and picks the
    // window by its title.
    static std::uint32_t WindowId() {
        for (std::uint32_t id = 1; id < 100; ++id) {
            SDL_Window* each = SDL_GetWindowFromID(id);
            if (each && std::string_view(SDL_GetWindowTitle(each)) == "Spillway") return id;
        }
        ADD_FAILURE() << "the window is not open";
        return 0;
    }

    // SDL answers 1 for a queued event, 0 for a filtered one and a negative number for an error,
    // so a filtered event fails here too.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Members are built in this order and destroyed in reverse, so the display is there before the
    // window opens and outlives it.
    support::VirtualDisplay display;
    std::unique_ptr<platform::Window> window = platform::Window::Open("Spillway", {{540, 960}});
    std::unique_ptr<app::FrameLoop> loop;
};

class LostTouch : public InARealWindow, public testing::WithParamInterface<Absence> {
protected:
    /// Held while the window is left, and lifted before it comes back.
    void PressWhileAway(engine::Vec2 at) {
        Press(at);
        // No step runs between these three pushes, so the loop finds leaving, release and return
        // queued in that order.
        Push(GetParam().leave);
        Lift(at);
        Push(GetParam().back);
        StepUntil([](const State&) { return engine::Input::Get().Touches().empty(); });
        // The finger is gone by now; these further steps give a late effect of the press time to
        // show.
        for (int step = 0; step < 30; ++step) {
            ASSERT_TRUE(loop->Step());
        }
    }
};

TEST_P(LostTouch, BreaksNoWallSpendsNoMoveAndClicksNoButton) {
    // A wall from the level's solution is sure to be breakable, so its staying whole means that
    // the press was dropped.
    const std::string wall = levels::LoadLevel(3).solution.front().Name();
    const engine::Vec2 wallAt = Now().Wall(wall).at;
    const engine::Vec2 buttonAt = Now().Widget("ButtonSetting").rect.Centre();
    const std::optional<int> moves = Now().movesLeft;

    PressWhileAway(buttonAt);
    EXPECT_FALSE(Now().Shows("ToggleSound"));
    PressWhileAway(wallAt);
    EXPECT_FALSE(Now().Wall(wall).broken);
    EXPECT_EQ(Now().movesLeft, moves);

    // Once the window is back, a press is an ordinary tap.
    Press(wallAt);
    Lift(wallAt);
    // The move is counted once the wall is broken and the water has come to rest.
    StepUntil([&](const State& state) { return state.Wall(wall).broken && !*state.spreading; });
    EXPECT_EQ(Now().movesLeft, *moves - 1);
    Press(buttonAt);
    Lift(buttonAt);
    // The same button now opens what it did not open above, which shows that the earlier press was
    // aimed well.
    StepUntil([](const State& state) { return state.Shows("ToggleSound"); });
}

INSTANTIATE_TEST_SUITE_P(
    WhenTheWindowIsLeft, LostTouch,
    testing::Values(Absence{"FocusLost", OfWindow(SDL_WINDOWEVENT_FOCUS_LOST),
                            OfWindow(SDL_WINDOWEVENT_FOCUS_GAINED)},
                    Absence{"Minimised", OfWindow(SDL_WINDOWEVENT_MINIMIZED),
                            OfWindow(SDL_WINDOWEVENT_RESTORED)},
                    Absence{"Hidden", OfWindow(SDL_WINDOWEVENT_HIDDEN),
                            OfWindow(SDL_WINDOWEVENT_SHOWN)},
                    Absence{"GoingToTheBackground", OfApp(SDL_APP_WILLENTERBACKGROUND),
                            OfApp(SDL_APP_DIDENTERFOREGROUND)},
                    Absence{"InTheBackground", OfApp(SDL_APP_DIDENTERBACKGROUND),
                            OfApp(SDL_APP_DIDENTERFOREGROUND)}),
    [](const testing::TestParamInfo<Absence>& info) { return info.param.name; });

TEST_F(InARealWindow, APictureThatTheDeviceLostIsPaintedAgainAsItWas) {
    const auto presented = [] { return engine::Display::Get().PresentedFrames(); };
    const auto stepFor = [&](int frames) {
        for (int step = 0; step < frames; ++step) {
            ASSERT_TRUE(loop->Step());
        }
    };
    // Lets the board come to rest, since the picture taken next is compared exactly with later
    // ones.
    stepFor(60);
    const platform::Bitmap before = engine::Display::Get().Screenshot();

    for (const SDL_EventType loss : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        // In the second round this also lets the repainting after the first loss die down before
        // frames are counted.
        stepFor(30);
        const std::int64_t shown = presented();
        stepFor(10);
        // A still board presents no new frames, so a higher count after the event can only come
        // from the loss.
        ASSERT_EQ(presented(), shown) << "the board is still";

        Push(OfApp(loss));
        stepFor(10);
        EXPECT_GT(presented(), shown) << loss;
        EXPECT_EQ(engine::Display::Get().Screenshot(), before) << loss;
    }
}

TEST_F(RealWindow, MouseClicksWinLevelOne) {
    // The driver says where the wall will stand once the camera has been fitted.
    Start();
    const State fitted = Now();
    const engine::Vec2 wall = std::ranges::find(fitted.walls, true, &WallState::breakable)->at;
    // The program below uses the same data folder, so this game lets go of it first.
    Quit();

    support::VirtualDisplay display;
    support::ChildProcess program(
        {SPILLWAY_PROGRAM, "--data-dir", *config.dataFolder, "--size", "540x960", "--verbose"});
    const std::string window = display.FindWindow("Spillway");

    // Clicks that come before the fit find no wall in reach, and cost nothing.
    EXPECT_TRUE(support::Eventually([&] {
        // Each poll clicks again and then looks for the end of the play in the program's log.
        display.Click(window, {wall.x, 960 - wall.y});
        return program.Errors().find("TriggerGameOver: True") != std::string::npos;
    }));
    // SIGTERM must lead to an orderly exit with status 0, not to death by the signal.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(RealWindow, TheInstalledGameRunsFromItsPrefix) {
    const std::string prefix = folder.Path() / "prefix";
    ASSERT_EQ(
        support::ChildProcess({SPILLWAY_CMAKE, "--install", SPILLWAY_BUILD_DIR, "--prefix", prefix})
            .Wait(),
        0);

    support::VirtualDisplay display;
    support::ChildProcess program(
        {prefix + "/bin/spillway", "--data-dir", *config.dataFolder, "--verbose"});

    EXPECT_TRUE(support::Eventually(
        [&] { return program.Errors().find("Game Start received") != std::string::npos; }));
    // Covers what was logged up to the start of the game, as the program is still running.
    EXPECT_THAT(program.Errors(), testing::Not(testing::ContainsRegex("(warning|error): ")));
}

}  // namespace
}  // namespace playtest
