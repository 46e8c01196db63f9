/*
 * Checks that a button's idle pulse and its click punch share one scale without leaving it off. A
 * click resets the scale to 1, the punch runs, and the pulse then starts over; disabling the
 * object returns it to 1 and drops the click handler until it is enabled again.
 */
#include "presentation/hud/ui_button_animation.h"

#include "engine/ui/button.h"
#include "support/engine_fixture.h"

namespace Brenvale::Scripts::UI {
namespace {

using UIButtonAnimationTest = support::EngineFixture;

TEST_F(UIButtonAnimationTest, APunchInterruptsThePulseAndDisablingLeavesTheButtonAtRest) {
    engine::SceneObject& object = Scene().AddChild("Button", [](engine::SceneObject& button) {
        button.Add<engine::Button>();
        button.Add<UIButtonAnimation>().idleAnimOn = true;
    });
    const auto& onClick = object.Get<engine::Button>()->onClick;
    RunSeconds(0.4f);
    // After 0.4 seconds the pulse is half way from 1 to its peak of 1.05.
    EXPECT_NEAR(object.LocalScale().x, 1.025f, 0.002f);

    onClick.Raise();
    EXPECT_EQ(object.LocalScale().x, 1);
    RunSeconds(0.1f);
    EXPECT_GT(object.LocalScale().x, 1.05f);
    RunSeconds(0.9f);
    EXPECT_NEAR(object.LocalScale().x, 1.05f, 0.002f) << "the pulse has begun again";

    object.SetActive(false);
    RunSeconds(0.2f);
    EXPECT_EQ(object.LocalScale().x, 1);
    EXPECT_FALSE(onClick.HasHandlers());
    object.SetActive(true);
    EXPECT_TRUE(onClick.HasHandlers());
}

}  // namespace
}  // namespace Brenvale::Scripts::UI
