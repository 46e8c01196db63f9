/*
 * Runs the game frame by frame in this process, and notes where and when each tap goes down. Time
 * is not read from a clock: it is the count of frames run, so whatever moves the game on has to go
 * through Wait. The awaiting methods look at the observed state between single frames. The tapping
 * methods find their target in a fresh observation, and all end in TapAt.
 */
#include "runner/rehearsal.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "gameplay/board/portal.h"
#include "levels/compiler.h"

namespace bench {
namespace {

using playtest::State;

constexpr double PATIENCE = 60;
/// Long enough for the real program to see each tap in frames of its own.
constexpr double TAP_INTERVAL = 0.15;

}  // namespace

// The wait itself counts frames, so the count is zeroed after it, not before.
Rehearsal::Rehearsal(const engine::RuntimeConfig& config) : _game(config) {
    WaitUntil([](const State& state) { return !state.cells.empty(); });
    _frames = 0;
}

// Each portal's spiral is the sprite of a child of its own, which turns once a second.
std::vector<engine::Rect> Rehearsal::Spirals() const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Rect window{{0, 0}, {WINDOW_WIDTH, WINDOW_HEIGHT}};
    std::vector<engine::Rect> spirals;
    for (const auto& portal : engine::World::Get().FindAll<Core::Board::Portal>()) {
        if (!portal->portalSprite) continue;
        const auto* sprite = portal->portalSprite->Get<engine::SpriteRenderer>();
        if (!sprite || !sprite->IsActiveAndEnabled()) continue;
        // After a quarter turn an axis of 50 pixels may read (0, 50), but its length is still 50,
        // so a sprite 2 units wide still measures 100 pixels.
        const engine::Transform toScreen =
            camera->WorldToScreenTransform() * portal->portalSprite->WorldTransform();
        const engine::Rect local = sprite->LocalBounds();
        // The lengths of the axes, which no turn changes.
        const engine::Vec2 size(glm::length(toScreen.xAxis) * local.Size().x,
                                glm::length(toScreen.yAxis) * local.Size().y);
        const engine::Rect onScreen = engine::Rect::Around(toScreen.Point(local.Centre()), size);
        // The centre decides: a spiral cut by the window's edge is kept whole while its centre is
        // inside, and dropped once it is not.
        if (window.Contains(onScreen.Centre())) spirals.push_back(onScreen);
    }
    return spirals;
}

// Rounds to whole frames and counts those, not the seconds asked for, so that Time agrees with
// what the game has run.
void Rehearsal::Wait(double seconds) {
    const int frames = engine::RoundToInt(seconds / FRAME_SECONDS);
    _game.RunFrames(frames);
    _frames += frames;
}

// The condition is tried before any frame is run, so one that already holds costs no time. The
// deadline is in the game's time, counted from this call.
void Rehearsal::WaitUntil(const std::function<bool(const State&)>& condition) {
    const double deadline = Time() + PATIENCE;
    while (!condition(State::Observe())) {
        if (Time() > deadline) throw std::runtime_error("the rehearsal is stuck");
        Wait(FRAME_SECONDS);
    }
}

void Rehearsal::AwaitBoard() {
    WaitUntil(&State::IsBoardReady);
}

// A share of 0.5 on a board of 40 cells waits for 20 filled ones.
void Rehearsal::AwaitWater(double share) {
    WaitUntil(
        [share](const State& state) { return state.FilledCount() >= share * state.cells.size(); });
}

void Rehearsal::AwaitWidget(std::string_view name) {
    WaitUntil([name](const State& state) { return state.Shows(name); });
}

void Rehearsal::TapWidget(std::string_view name) {
    TapAt(State::Observe().Widget(name).rect.Centre());
}

// Each wall is looked up just before its tap, because the frames of the tap before may have moved
// it on the screen.
void Rehearsal::Solve(int file) {
    for (const levels::Wall& wall : levels::LoadLevel(file).solution) {
        TapAt(State::Observe().Wall(wall.Name()).at);
    }
}

void Rehearsal::TapAt(engine::Vec2 at) {
    // Noted before the press, so the time is that of the frame about to run. The height is turned
    // over, to count from the top: in a window 960 high, 200 becomes 760.
    _taps.push_back({Time(), static_cast<int>(at.x), static_cast<int>(WINDOW_HEIGHT - at.y)});
    _game.Down(0, at);
    Wait(FRAME_SECONDS);
    _game.Up(0);
    Wait(TAP_INTERVAL);
}

}  // namespace bench
