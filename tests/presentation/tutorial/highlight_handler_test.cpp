/*
 * Checks, by reading pixels from a screenshot, that highlighted objects stay bright while the rest
 * of the scene dims. The handler moves chosen objects and their children to layer 31, adds an
 * overlay to the main camera's stack and fades a dimming canvas in or out. Clearing or replacing a
 * highlight gives the objects their own layers back, and destroying the handler takes its overlay
 * off the camera.
 */
#include "presentation/tutorial/highlight_handler.h"

#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace Game::Scripts::Tutorial {
namespace {

using engine::SceneObject;

class Highlight : public support::EngineFixture {
protected:
    Highlight() { camera.isMain = true; }

    static SceneObject& AddWhiteSquare(SceneObject& parent, engine::Vec3 position) {
        SceneObject& object = parent.AddChild("Square");
        object.SetPosition(position);
        object.Add<engine::SpriteRenderer>().SetSolid(true);
        return object;
    }

    /// Of the pixel at the object's centre, from 0 to 255.
    int BrightnessOf(const SceneObject& object) const {
        const platform::Bitmap picture = engine::Display::Get().Screenshot();
        const engine::Vec2i at(camera.WorldToScreen(object.Position()));
        // Screen y runs up from the bottom and the picture's rows run down from the top, hence the
        // flip.
        return picture.At(at.x, picture.Height() - at.y).g;
    }

    engine::Camera& camera = Spawn<engine::Camera>();
    // Stays declared before child, which is created under it: members are initialised in order of
    // declaration.
    SceneObject& chosen = AddWhiteSquare(Scene(), {-1, 0, 0});
    SceneObject& child = AddWhiteSquare(chosen, {-1, 2, 0});
    SceneObject& other = AddWhiteSquare(Scene(), {1, 0, 0});
};

TEST_F(Highlight, ChosenObjectsStayBrightAboveTheDimmingWhereverTheCameraGoes) {
    auto& handler = Spawn<HighlightHandler>();
    handler.HighlightObjects({chosen});
    RunFrames();
    EXPECT_GT(BrightnessOf(other), 230) << "the dimming fades in";

    camera.orthographicSize = 4;
    camera.Owner().SetPosition({0.7f, 1, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(BrightnessOf(chosen), 255);
    EXPECT_EQ(BrightnessOf(child), 255);
    // Full dimming leaves 255 * (1 - 0.4875), about 131, of a white square.
    EXPECT_NEAR(BrightnessOf(other), 255 * (1 - 0.65 * 0.75), 2);
    EXPECT_EQ(camera.overlayStack.size(), 1);

    handler.HighlightObjects({});
    RunSeconds(0.25f);
    EXPECT_EQ(BrightnessOf(chosen), 255);
    EXPECT_EQ(BrightnessOf(other), 255);
    EXPECT_FALSE(handler.OverlayCanvas()->Owner().IsActive());

    handler.Owner().DestroyNow();
    EXPECT_THAT(camera.overlayStack, testing::IsEmpty());
}

TEST_F(Highlight, EveryObjectGetsItsOwnLayerBackThoughReachedTwiceOrAmongDestroyedOnes) {
    auto& handler = Spawn<HighlightHandler>();
    child.SetLayer(4);
    // The child is reached twice, through its parent and by itself. If its layer were saved again
    // on the second visit, 31 would replace the 4 it has to get back.
    handler.HighlightObjects({chosen, nullptr, child});
    EXPECT_EQ(child.Layer(), 31);

    handler.HighlightObjects({other});
    EXPECT_EQ(chosen.Layer(), 0);
    EXPECT_EQ(child.Layer(), 4);

    other.DestroyNow();
    RunSeconds(0.1f);
    handler.ClearHighlight();
    // Starts the new dimming while the clear's fade is still pending; the fade's end would
    // otherwise switch the canvas off.
    handler.ActivateHighlightImmediately();
    RunSeconds(0.5f);
    EXPECT_LT(BrightnessOf(chosen), 140) << "the clear's fade must not switch the new dimming off";
}

}  // namespace
}  // namespace Game::Scripts::Tutorial
