/*
 * Checks the draw list that a frame leaves in the display: the order of its quads, their opacity
 * and the look of a pressed button. Draw runs a frame and copies the quads out, so a case changes
 * the scene first and then reads what was drawn. AddSolid makes images of a chosen width, which
 * can tell the quads apart.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/interface_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class CanvasTest : public support::InterfaceFixture {
protected:
    static Image& AddSolid(SceneObject& parent, float width) {
        auto& image = AddWidget<Image>(parent, {width, 100});
        image.SetSolid(true);
        return image;
    }

    std::vector<DrawList::Quad> Draw() {
        RunFrames();
        return Display::Get().Picture().Quads();
    }
};

TEST_F(CanvasTest, DrawsByCameraThenSortingOrderThenSceneOrder) {
    SceneObject& canvas = AddCanvas();
    SceneObject& raised = AddSolid(canvas, 3).Owner();
    AddSolid(raised, 4);
    AddSolid(canvas.AddChild("Nested").Add<Canvas>().Owner(), 5);
    AddSolid(canvas, 2);
    AddSolid(canvas, 9).Owner().SetActive(false);
    raised.MoveToLastSibling();
    // A canvas on a camera is drawn before the overlays, so its order of 50 does not bring it
    // forward.
    AddSolid(AddCanvas(50), 1).Owner().FindInParents<Canvas>()->SetCamera(&Spawn<Camera>());

    std::vector<float> widths;
    for (const DrawList::Quad& quad : Draw()) {
        widths.push_back(quad.rect.Size().x);
        EXPECT_EQ(quad.transform, Transform::From(MIDDLE, 0, Vec2(0.5f)));
    }
    // The nested canvas comes after its parent's own images, though its object stands before the
    // image of width 2.
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(CanvasTest, GroupsMultiplyTheOpacityOfAllBelowThem) {
    SceneObject& canvas = AddCanvas();
    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    Image& image = AddSolid(canvas, 100);
    image.Owner().Add<CanvasGroup>().SetAlpha(0.5f);
    image.SetColor(image.GetColor().WithAlpha(0.8f));

    // 0.5 * 0.5 * 0.8 is 0.2, and 0.2 * 255 is 51.
    EXPECT_EQ(Draw().front().color.a, 51);
    EXPECT_FLOAT_EQ(EffectiveOpacity(image.Owner()), 0.2f);
}

TEST_F(CanvasTest, AButtonShowsItsStateOnItsChildrenWithoutChangingThem) {
    auto& button = AddWidget<Button>(AddCanvas());
    const Image& face = AddSolid(button.Owner(), 200);
    const DrawList::Quad atRest = Draw().front();

    Press(MIDDLE);
    const DrawList::Quad pressed = Draw().front();
    EXPECT_LT(pressed.color.r, atRest.color.r);
    EXPECT_LT(pressed.transform.xAxis.x, atRest.transform.xAxis.x);
    // The button shrinks about its centre, so the quad's origin stays where it was.
    EXPECT_NEAR(glm::distance(pressed.transform.origin, MIDDLE), 0, 1e-3f);
    EXPECT_EQ(face.GetColor(), Color{});
    EXPECT_EQ(button.Owner().LocalScale(), Vec3(1));

    Lift();
    EXPECT_EQ(Draw().front(), atRest);
    button.SetInteractable(false);
    EXPECT_LT(Draw().front().color.a, atRest.color.a);
}

}  // namespace
}  // namespace engine
