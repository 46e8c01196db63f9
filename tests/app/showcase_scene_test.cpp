/*
 * Checks the showcase's button in two ways: by counting colours in a screenshot at two screen
 * sizes, and by pressing it with a real mouse in a window.
 */
#include "app/showcase_scene.h"

#include "app/window_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "engine/ui/button.h"

namespace app {
namespace {

using namespace engine;

using ShowcaseSceneTest = support::EngineFixture;
using ShowcaseWindowTest = WindowFixture;

TEST_F(ShowcaseSceneTest, TheButtonsEdgesAreSharpAndItsLipKeepsItsHeightAtEverySize) {
    constexpr platform::Pixel FACE{0x3E, 0xC1, 0x5C, 255};
    constexpr platform::Pixel LIP{0x27, 0x92, 0x3F, 255};

    for (const int scale : {1, 2}) {
        config.screenSize = Vec2i(540, 960) * scale;
        Restart();
        Scene().AddChild("Showcase", BuildShowcaseScene);
        RunFrames();
        const platform::Bitmap picture = Display::Get().Screenshot();

        std::vector<platform::Pixel> column;
        // At scale 1 the 620 x 160 button covers 310 x 80 pixels, from y 440 to 520. The column at
        // x 160 lies between the rounded left corner and the caption, so it crosses the face and
        // the lip alone.
        for (int y = 440 * scale; y < 520 * scale; ++y) {
            column.push_back(picture.At(160 * scale, y));
        }
        // 74 and 6 make up the whole column of 80, so a single blended pixel at an edge would fail
        // the test.
        EXPECT_EQ(std::ranges::count(column, FACE), 74 * scale);
        EXPECT_EQ(std::ranges::count(column, LIP), 6 * scale);
    }
}

TEST_F(ShowcaseWindowTest, ARealClickPressesTheButtonAndOneBesideItDoesNot) {
    const SceneObject& scene = Scene().AddChild("Showcase", BuildShowcaseScene);
    const Button& button = *scene.Find<Button>();
    int clicks = 0;
    scene.Find<Button>()->onClick.Add(&button, [&clicks] { ++clicks; });

    // The button ends at y 520, so this click lands 40 below it.
    display.Click(windowId, {270, 560});
    // The press and the release are sent apart, to show that a press alone is not yet a click.
    display.Xdotool({"mousemove", "--window", windowId, "270", "480", "mousedown", "1"});
    ASSERT_TRUE(StepUntil([&] { return button.IsPressed(); }));
    EXPECT_EQ(clicks, 0);

    display.Xdotool({"mouseup", "1"});
    // Particles show that the scene's own handler ran beside the counter added above.
    EXPECT_TRUE(StepUntil([&] { return scene.Find<ParticleSystem>()->ParticleCount() > 0; }));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace app
