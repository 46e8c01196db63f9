/*
 * Feeds presses, moves and lifts to the input manager and checks which of its four events come
 * out, and in what order. The manager works in physics steps while touches arrive in frames, so
 * most tests advance by frames of exactly one step. A press on the interface or a finished game
 * holds the events back.
 */
#include "gameplay/input/input_manager.h"

#include "engine/ui/button.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/flow/game_controller.h"
#include "support/interface_fixture.h"

namespace {

using Core::Gameplay::Managers::GameController;
using engine::Input;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Vec2 CORNER{20, 20};

class InputManagerTest : public support::InterfaceFixture {
protected:
    InputManagerTest() {
        // The density is set before the restart and the manager is created after it, so that the
        // manager meets the new value.
        config.screenDpi = 440;
        Restart();

        auto& manager = Spawn<InputManager>();
        manager.OnTouchDown.Add(&manager, [this] { _events.emplace_back("down"); });
        manager.OnTouchContinue.Add(&manager, [this] { _events.emplace_back("held"); });
        manager.OnTouchUpAsClick.Add(&manager, [this] { _events.emplace_back("click"); });
        manager.OnTouchUpAsDrag.Add(&manager, [this] { _events.emplace_back("drag"); });
        RunFrames();
    }

    /// What is raised in frames of one physics step each.
    support::Lines Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime->RunFrame(0.02f);
        }
        // Hands over the events and empties the list, so each check sees only what came since the
        // last one.
        return std::exchange(_events, {});
    }

private:
    support::Lines _events;
};

TEST_F(InputManagerTest, OnlyAFastStepMakesAPressADrag) {
    // The limit lies between the two jumps: (45, 45) is about 63.6 long and (45, 46) about 64.4.
    // Two jumps of 63.6 still end as a click, so the distances are not added up.
    for (const auto& [jump, end] :
         {std::pair(engine::Vec2(45, 45), "click"), std::pair(engine::Vec2(45, 46), "drag")}) {
        Input::Get().Press(0, CORNER);
        EXPECT_THAT(Step(), ElementsAre("down"));
        for (const float times : {1.0f, 2.0f}) {
            Input::Get().Move(0, CORNER + jump * times);
            EXPECT_THAT(Step(), ElementsAre("held"));
        }
        Input::Get().Lift(0);
        EXPECT_THAT(Step(3), ElementsAre("held", end));
    }
}

TEST_F(InputManagerTest, TheShortestTapIsSeenWhereverItFallsBetweenTheSteps) {
    constexpr int TAPS = 12;
    // Taps a few frames apart meet the physics steps at different moments, and none may be lost
    // between two steps.
    for (int i = 0; i < TAPS; ++i) {
        Tap(CORNER);
        RunFrames(3);
    }
    EXPECT_EQ(std::ranges::count(Step(), "click"), TAPS);
}

TEST_F(InputManagerTest, APressThatBeginsOnTheInterfaceRaisesNothing) {
    AddWidget<engine::Button>(AddCanvas());
    Input::Get().Press(0, MIDDLE);
    EXPECT_THAT(Step(), IsEmpty());
    // Sliding off the button does not turn the touch into one for the game; only a new press does.
    Input::Get().Move(0, CORNER);
    Input::Get().Lift(0);
    EXPECT_THAT(Step(4), IsEmpty());

    Input::Get().Press(0, CORNER);
    EXPECT_THAT(Step(), ElementsAre("down"));
}

TEST_F(InputManagerTest, AReleaseWhileTheGameIsOverIsSeenOnceItGoesOn) {
    Spawn<BlockerEveryThing>();
    auto& controller = Spawn<GameController>();
    RunFrames(3);
    Input::Get().Press(0, CORNER);
    EXPECT_THAT(Step(), ElementsAre("down"));

    controller.TriggerGameOver(false, Core::Gameplay::Managers::EndGameState::OutOfTime);
    Input::Get().Lift(0);
    // The release is held back, not dropped: it comes as a click in the first step after the game
    // goes on.
    EXPECT_THAT(Step(3), IsEmpty());

    controller.ContinueAfterLoss();
    EXPECT_THAT(Step(), ElementsAre("click"));
}

}  // namespace
