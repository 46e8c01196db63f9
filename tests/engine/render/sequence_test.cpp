#include <ostream>
#include <string>

#include "support/scene_sequence.h"

namespace support {
namespace {

using Call = SceneStep::Call;

/// A sequence of ordinary calls that once left the kept picture unlike a whole walk of the scene.
struct Case {
    std::string name;
    SceneSteps steps;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

class SceneSequenceCase : public SceneSequence, public testing::WithParamInterface<Case> {};

TEST_P(SceneSequenceCase, ShowsTheWholePictureInEveryFrame) {
    EXPECT_EQ(Play(GetParam().steps), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Scene, SceneSequenceCase,
    testing::Values(
        // The old canvas goes on drawing what moved out of it, unless it hears of it.
        Case{"AnItemMovedIntoAnotherCanvas", {{Call::SetParent, BANNER, BEHIND}, {Call::Frame}}},
        Case{"AnItemMovedOutOfEveryCanvas", {{Call::SetParent, BANNER, ROOT}, {Call::Frame}}},
        Case{"AnItemMovedWithItsParent", {{Call::SetParent, PANEL, BEHIND}, {Call::Frame}}},
        Case{"AnItemNeverDrawnMovedIntoACanvas",
             {{Call::AddLabel, BLUE, 0, 5}, {Call::SetParent, BLUE, OVERLAY}}},
        // Nothing placed it, but the canvas that drew it must still hear that it left.
        Case{"AnItemDrawnByACanvasThatItNeverMarked",
             {{Call::AddLabel, FAR, 0, 5},
              {Call::AddCanvas, ROOT, 1},
              {Call::Frame},
              {Call::SetParent, STARTING_COUNT, PANEL}}},
        // The outer canvas stops at an object with a canvas of its own.
        Case{"ACanvasAddedInsideACanvas",
             {{Call::Recolour, PANEL, 0, 2},
              {Call::Frame},
              {Call::AddCanvas, PANEL, 1},
              {Call::Frame}}},
        // A frame whose list changed must be sent even if the queue had to put it together anew.
        Case{"ASquareSwitchedOffAsAnotherIsDestroyed",
             {{Call::SetActive, RED}, {Call::Destroy, FAR, 0, 1}, {Call::Frame}}},
        Case{"ASquareRecolouredAsAnEmptyCanvasComesFirst",
             {{Call::SetSortingOrder, OVERLAY, 0, 1},
              {Call::Frame},
              {Call::Recolour, RED, 0, 2},
              {Call::AddCanvas, ROOT},
              {Call::Frame}}},
        Case{"ACameraSwitchedOffAsACanvasIs",
             {{Call::SetEnabled, FRONT_CAMERA}, {Call::SetActive, OVERLAY}, {Call::Frame}}},
        // Only the canvas's mark as the rectangle's bounds change shows this.
        Case{"ALeafRectangleResized", {{Call::Resize, BADGE, 0, 2, 2}, {Call::Frame}}},
        // The painter keeps a square whole, from a place before one that it kept already.
        Case{"ASquareAtRestSentBehindAnother",
             {{Call::Frame, 0, 0, 2}, {Call::SetSortingOrder, BLUE, 0, -1}, {Call::Frame}}},
        // A particle system learns that it is drawn by a canvas, as any item is, and tells it.
        Case{"ACanvasAddedAboveParticles",
             {{Call::AddParticles, FAR}, {Call::AddCanvas, FAR, 1}, {Call::Frame}}},
        // A press before the draw step puts a new camera in its place goes where a draw paints.
        Case{"APressAsACameraComesBeforeTheOthers",
             {{Call::AddToggle, BEHIND, 1}, {Call::AddCamera, OVERLAY, 0, -1, 4}, {Call::Press}}},
        // What the queue keeps for a camera goes with it.
        Case{"ACanvasWhoseCameraIsDestroyed", {{Call::Destroy, BACK_CAMERA, 0, 1}, {Call::Frame}}},
        Case{"ACanvasWhoseCameraIsDestroyedUncreated",
             {{Call::SetActive, FAR},
              {Call::AddCamera, FAR, 1},
              {Call::SetCanvasCamera, OVERLAY, FAR},
              {Call::Frame},
              {Call::Destroy, FAR, 0, 1},
              {Call::Frame}}},
        Case{"ACameraMadeAfterAnotherIsDestroyed",
             {{Call::Destroy, BACK_CAMERA, 0, 1}, {Call::AddCamera, ROOT}, {Call::Frame}}},
        // A control's looks are drawn with what it shows, so a change marks its canvas.
        Case{"ADisabledTintChangedOnADisabledControl",
             {{Call::AddToggle, OVERLAY},
              {Call::SetInteractable, 12},
              {Call::Frame},
              {Call::SetLook, 12, 0, 0, -2}}},
        // The fresh painter's atlas holds the glyphs elsewhere than the display's, which emptied
        // its own to grow, and a label squashed by an uneven scale blends its texels. Then the
        // second painter paints that frame, which went into the window, there again, and the
        // last, which shows nothing new, must find the display's picture there, not the second's.
        Case{"ASquashedLabelAfterTheAtlasGrewThenAFrameThatShowsNothingNew",
             {{Call::AddLabel, BADGE},
              {Call::AddTrigger, TILE},
              {Call::ResizeWindow, BADGE, 0, 5},
              {Call::FillAtlas, BEHIND, 0, 6},
              {Call::AddSlider, TILE},
              {Call::AddLabel, PANEL},
              {Call::SetText, 21, 0, 6},
              {Call::Scale, OVERLAY, 0, 4, 3},
              {Call::Frame}}},
        // A screenshot at another size of the window paints its labels there, and the next frame,
        // back at the first size, paints them as just moved: the second painter must know that
        // too, though it paints only the frames that the trial checks.
        Case{"AScreenshotAtAnotherSizeThenAFrameAtTheFirst",
             {{Call::AddTextField, BANNER, 0, 0, 1},
              {Call::Frame},
              {Call::ResizeWindow, TILE, 0, 5},
              {Call::Screenshot, FAR},
              {Call::ResizeWindow, FAR}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace support
