/*
 * Plays by looking at a fresh `State` before each gesture and choosing one thing to do. While the
 * board is covered or over, it presses the button that leads on; otherwise it picks a wall by its
 * place in the level's solution and taps it, moving the camera when the tap cannot land or changes
 * nothing. `PlayUntil` repeats this against a limit counted in frames, and `WinLevel` is that loop
 * with a later open board as its goal.
 */
#include "playtest/trials/sensible_player.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/input/screen.h"
#include "gameplay/board/board_generator.h"
#include "levels/compiler.h"

namespace playtest {
namespace {

using engine::Vec2;

/// Enough to finish a spoilt play, lose it, and win the replay of the longest level.
constexpr int PATIENCE = 120 * Driver::FRAMES_PER_SECOND;
constexpr int PAUSE = 10;

constexpr std::array COVERS{"LoadingCanvas", "SettingsDialog", "GameNextFeatureDialogs",
                            "WinGameDialog", "LoseGameDialog"};

// Each level file is loaded once and kept for the whole run. The returned reference stays good
// when further levels are added, since a map does not move its entries.
const std::vector<std::string>& Solution() {
    static std::map<int, std::vector<std::string>> solutions;
    const int file = Core::Board::BoardGenerator::Instance()->levelIndex;
    const auto [entry, isNew] = solutions.try_emplace(file);
    if (isNew) {
        for (const levels::Wall& wall : levels::LoadLevel(file).solution) {
            entry->second.push_back(wall.Name());
        }
    }
    return entry->second;
}

std::string Describe(const State& state) {
    std::string text =
        fmt::format("frame {}, level {}, end state {}, game over {}, blocked {}", state.frame,
                    state.level.value_or(0), state.endState.value_or("absent"),
                    state.gameOver == true, state.blocked == true);
    for (const char* cover : COVERS) {
        if (state.Shows(cover)) text += fmt::format(", {} up", cover);
    }
    return text;
}

// A tap on a wall that lies under a button would press the button, so such a wall counts as out of
// reach, as does one off the screen.
bool IsInReach(const State& state, Vec2 point) {
    const engine::Rect screen{{}, engine::Screen::Get().Size()};
    return screen.Contains(point) &&
           std::ranges::none_of(state.widgets, [&](const WidgetState& widget) {
               return widget.enabled && widget.rect.Contains(point);
           });
}

}  // namespace

bool SensiblePlayer::IsBoardOpen(const State& state) {
    return state.gameOver == false && state.blocked == false && !state.cells.empty() &&
           std::ranges::none_of(COVERS, [&](const char* cover) { return state.Shows(cover); });
}

// While the water is still spreading, or when no wall or button is left to use, the gesture is a
// wait, so that frames go by and `PlayUntil` can reach its deadline.
void SensiblePlayer::Act(const State& state) {
    if (!IsBoardOpen(state)) {
        if (PressOn(state)) return;
    } else if (const WallState* wall = ChooseWall(state); wall && state.spreading == false) {
        return Break(state, *wall);
    }
    _hands.Wait(PAUSE);
}

// A goal that is met already costs no gesture. The deadline is checked between gestures, so the
// last one may run past it.
void SensiblePlayer::PlayUntil(const std::function<bool(const State&)>& goal) {
    const int deadline = _hands.Frames() + PATIENCE;
    for (State state = State::Observe(); !goal(state); state = State::Observe()) {
        if (_hands.Frames() > deadline) {
            throw std::runtime_error("a sensible player is stuck: " + Describe(state));
        }
        Act(state);
    }
}

void SensiblePlayer::WinLevel() {
    // Taken before play starts, since the level moves on during it.
    const auto level = State::Observe().level;
    PlayUntil([&](const State& state) { return state.level > level && IsBoardOpen(state); });
}

bool SensiblePlayer::PressOn(const State& state) {
    if (state.Shows("SettingsDialog")) return Press(state, "ButtonClose");
    // The first button found ends the chain, so one call taps at most once.
    return (pays && Press(state, "ButtonContinue")) || Press(state, "ButtonReplay") ||
           Press(state, "ButtonNextLevel") || Press(state, "ButtonPlay");
}

bool SensiblePlayer::Press(const State& state, std::string_view button) {
    // Of two with one name, the later lies on top.
    const auto found = std::find_if(
        state.widgets.rbegin(), state.widgets.rend(),
        [&](const WidgetState& widget) { return widget.name == button && widget.enabled == true; });
    if (found == state.widgets.rend()) return false;
    _hands.Tap(found->rect.Centre());
    return true;
}

const WallState* SensiblePlayer::ChooseWall(const State& state) const {
    const std::vector<std::string>& solution = Solution();
    // With the solution A, B, wall A ranks 0, B 1 and any other 2, so strangers come last. When
    // wasting moves, strangers rank -1 and come first. Equal ranks keep the earlier wall of the
    // state.
    const auto rank = [&](const WallState& wall) {
        const auto place = std::ranges::find(solution, wall.name);
        return wastesMoves && place == solution.end() ? -1 : place - solution.begin();
    };

    const WallState* best = nullptr;
    for (const WallState& wall : state.walls) {
        if (wall.breakable && !wall.broken && (!best || rank(wall) < rank(*best))) best = &wall;
    }
    return best;
}

void SensiblePlayer::Break(const State& state, const WallState& wall) {
    if (IsInReach(state, wall.at)) {
        _hands.Tap(wall.at);
        _hands.Wait(1);
        // The count is compared with that of the state before the tap. If it has not changed, the
        // tap missed its wall, and the view is moved for the next try.
        if (State::Observe().BrokenCount() != state.BrokenCount()) return;
    }
    BringIntoView(wall.at);
}

// First two fingers close to half their distance: on a screen 1000 wide they go from 200 and 800
// to 350 and 650. Then one finger drags from the middle, away from the point, by 0.4 of its
// offset: a point 100 to the right gives a drag of 40 to the left. Later calls bring it nearer if
// that was too little.
void SensiblePlayer::BringIntoView(Vec2 point) {
    const Vec2 middle = Vec2(engine::Screen::Get().Size()) * 0.5f;
    const Vec2 reach(middle.x * 0.6f, 0);
    _hands.Slide(std::array{Hands::Stroke{middle - reach, middle - reach * 0.5f},
                            Hands::Stroke{middle + reach, middle + reach * 0.5f}},
                 PAUSE);
    _hands.Slide(std::array{Hands::Stroke{middle, middle + (middle - point) * 0.4f}}, PAUSE);
    _hands.Wait(3 * PAUSE);
}

}  // namespace playtest
