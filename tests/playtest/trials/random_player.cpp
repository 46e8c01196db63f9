/*
 * Picks one gesture at a time from a seeded generator, steered by a mood that lasts some seconds.
 * Depending on the mood, a move goes to the sensible player, which makes progress, or to rough
 * handling of buttons, board and camera. Widgets are remembered after they go, so that their old
 * places can be touched too.
 */
#include "playtest/trials/random_player.h"

#include <array>

#include "engine/input/screen.h"

namespace playtest {

using engine::Vec2;
using Stroke = Hands::Stroke;

RandomPlayer::RandomPlayer(Hands& hands, std::uint64_t seed)
    : _hands(hands), _sensible(hands), _random(seed) {}

void RandomPlayer::Act(const State& state) {
    _shown.clear();
    for (const WidgetState& widget : state.widgets) {
        // Keeps the latest place of each widget seen enabled, while the shown list holds only
        // those enabled now.
        if (widget.enabled) _shown.push_back(_known[widget.name] = widget.rect);
    }
    ChangeMood(state);

    if (OneIn(4)) _hands.LiftThumb();
    if (_mood == Mood::Dawdling) {
        // The clock starts with the first break, so dawdling before it would wait for nothing.
        if (state.BrokenCount() == 0) return _sensible.Act(state);
        // A button that has gone would let the tap through to the board.
        if (OneIn(2) && !_shown.empty()) {
            return _hands.Tap(AnyOf(_shown).Centre());
        }
        return OneIn(2) ? MoveCamera() : _hands.Wait(Between(1, 30));
    }
    const bool isDialogUp = state.Shows("LoseGameDialog") || state.Shows("WinGameDialog");
    if (isDialogUp && OneIn(2)) return TouchButtons();
    if (_mood != Mood::Wild && OneIn(2)) return _sensible.Act(state);

    switch (Between(0, 9)) {
        case 0: return _hands.RestThumb(OneIn(2) ? AnyButton() : AnyPoint());
        case 1: return _hands.Wait(Between(1, 30));
        case 2:
        case 3: return MoveCamera();
        case 4:
        case 5:
        case 6: return TouchButtons();
        default: return TouchBoard(state);
    }
}

void RandomPlayer::ChangeMood(const State& state) {
    const bool hasTimedOut = IsDawdling() && state.gameOver == true;
    // A dawdling mood also ends with the game, since there is no clock left to wait for.
    if (_hands.Frames() < _moodEnd && !hasTimedOut) return;

    // The longer timers would use up the frames with little going on.
    const bool dawdles = state.gameOver == false && state.timeLeft <= 90 && OneIn(8);
    _mood = dawdles ? Mood::Dawdling : static_cast<Mood>(Between(0, 2));
    // The 100 seconds for dawdling outlast a clock with 90 left, so it can run out within the
    // mood.
    _moodEnd = _hands.Frames() + (dawdles ? 100 : Between(2, 15)) * Driver::FRAMES_PER_SECOND;
    _sensible.wastesMoves = _mood != Mood::Keen;
    _sensible.pays = OneIn(2);
}

void RandomPlayer::TouchBoard(const State& state) {
    // The place is drawn once, so that a second tap lands on the same spot. With no walls there is
    // nothing to choose from.
    const Vec2 at = state.walls.empty() || OneIn(3) ? AnyPoint() : AnyOf(state.walls).at;
    _hands.Tap(at, Between(0, 4));
    if (OneIn(3)) _hands.Tap(at, Between(0, 2));
}

void RandomPlayer::TouchButtons() {
    const Vec2 first = AnyButton();
    const Vec2 second = AnyButton();
    switch (Between(0, 5)) {
        case 0: return _hands.Tap(first, Between(0, 2));
        case 1: return _hands.Tap(first, Between(5, 40));
        // A slide needs at least 2 frames to move, as Hands sends no move in the first.
        case 2: return _hands.Slide(std::array{Stroke{first, second}}, Between(2, 10));
        case 3: return _hands.Slide(std::array{Stroke{first, first}, Stroke{second, second}}, 1);
        default:
            // For as long as an animation takes, so that a tap falls in each phase of it.
            for (int taps = Between(2, 20); taps > 0; --taps) {
                const Vec2 at = OneIn(4) ? second : first;
                _hands.Tap(at, Between(0, 2));
            }
    }
}

void RandomPlayer::MoveCamera() {
    std::vector<Stroke> strokes(Between(1, 3));
    for (Stroke& stroke : strokes) {
        stroke = {AnyPoint(), AnyPoint()};
    }
    if (OneIn(8)) strokes.back() = strokes.front();  // A pinch with no width.
    _hands.Slide(strokes, Between(2, 20));
}

// Both ends are included: Between(2, 20) adds a remainder of 0 to 18. The maximum must not be
// below the minimum.
int RandomPlayer::Between(int min, int max) {
    return min + static_cast<int>(_random() % (max - min + 1));
}

Vec2 RandomPlayer::PointIn(const engine::Rect& rect) {
    // Braces evaluate in order, so x is drawn before y and a seed repeats its points.
    return rect.At(Vec2{Between(0, 1000), Between(0, 1000)} / 1000.0f);
}

Vec2 RandomPlayer::AnyPoint() {
    // A mouse that is held goes on reporting beyond the window's edge.
    const Vec2 size = engine::Screen::Get().Size();
    // On a screen 540 wide, x runs from -27 to 567.
    return PointIn({size * -0.05f, size * 1.05f});
}

Vec2 RandomPlayer::AnyButton() {
    if (_known.empty()) return AnyPoint();
    // One time in three this may pick a button that has gone or is disabled. Whatever is shown is
    // also known, so the check above covers both lists.
    return PointIn(_shown.empty() || OneIn(3) ? AnyOf(_known).second : AnyOf(_shown));
}

}  // namespace playtest
