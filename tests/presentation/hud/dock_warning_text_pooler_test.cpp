/*
 * Checks the floating warnings that are lent from a pool, drift and fade, and go back when their
 * show ends. The tests reach the pooler through its single instance and count active labels to
 * tell which items are out; counting the inactive ones too gives the size of the pool.
 */
#include "presentation/hud/dock_warning_text_pooler.h"

#include "engine/ui/label.h"
#include "gameplay/flow/game_controller.h"
#include "scenes/hud/floating_warnings.h"
#include "support/interface_fixture.h"

namespace {

using engine::Color;
using engine::Label;

class FloatingWarnings : public support::InterfaceFixture {
protected:
    FloatingWarnings() { AddCanvas().AddChild("Display", scenes::AddFloatingWarnings); }

    static DockWarningTextPooler& Pooler() { return *DockWarningTextPooler::Instance(); }
    static auto Shown() { return Scene().FindAll<Label>(); }
};

TEST_F(FloatingWarnings, ThePoolGrowsAndEveryWarningDriftsFadesAndReturns) {
    // The second round has to reuse the four items of the first, so the total stays at 4. At 62
    // frames all are still out and nearly faded; one more frame returns them.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i)
            Pooler().ShowMoveDecrease(MIDDLE);
        RunFrames(62);
        ASSERT_EQ(Shown().size(), 4U);
        EXPECT_NEAR(Shown()[0]->Owner().Position().y, MIDDLE.y - 85, 0.01f);
        EXPECT_LT(Shown()[0]->GetColor().a, 0.2f);

        RunFrames();
        EXPECT_EQ(Shown().size(), 0U);
        EXPECT_EQ(Scene().FindAll<Label>(engine::Inactive::Include).size(), 4U);
    }
}

TEST_F(FloatingWarnings, AReusedItemKeepsNothingOfItsLastShow) {
    Pooler().ShowTextWarningAtScreenPosition("big", MIDDLE, 0, 0, 200, "A90C01");
    const auto label = Shown().at(0);
    EXPECT_EQ(label->GetColor(), Color::Rgb(0xA90C01));
    EXPECT_EQ(label->Format().size, 200);
    RunSeconds(0.6f);

    // The same label comes back with the default colour and a size under 100, so neither A90C01
    // nor 200 outlives its show.
    Pooler().ShowMoveDecrease(MIDDLE, "red");
    EXPECT_EQ(Shown().at(0), label);
    EXPECT_EQ(label->GetColor(), Color());
    EXPECT_LT(label->Format().size, 100);
}

TEST_F(FloatingWarnings, AShowThatIsCutShortDoesNotReturnItsItem) {
    const auto item = Pooler().TakeFromPoolTextWarningUIItem();
    item->Show("first", {}, 0.5f);
    RunSeconds(0.3f);
    // Restarted 0.3 seconds in, the item must not be returned by the end of the first show, which
    // falls due while the second runs.
    item->Show("second", {}, 2);
    RunSeconds(2);

    EXPECT_EQ(Shown().size(), 1U);
}

TEST_F(FloatingWarnings, NoneShowsWhileThePlayIsOver) {
    using namespace Core::Gameplay::Managers;
    GameController().TriggerGameOver(false, EndGameState::OutOfTap);
    Pooler().ShowMoveDecrease(MIDDLE);

    EXPECT_EQ(Shown().size(), 0U);
}

}  // namespace
