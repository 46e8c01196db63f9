/*
 * Assembles the tutorial in code: a highlight manager, a canvas with the step assigner, four hint
 * templates and the steps for levels 1, 5 and 8. The `Build...` functions each fill one empty
 * object and are handed over as functions, so they must not rely on anything but the object they
 * receive. The step list and the templates meet in the assigner, which `AddTutorial` fills after
 * its canvas exists.
 */
#include "scenes/tutorial.h"

#include <memory>
#include <utility>

#include "engine/assets/resources.h"
#include "presentation/tutorial/base_game_tut.h"
#include "presentation/tutorial/first_tutorial_step_so.h"
#include "presentation/tutorial/game_level_tutorial_assigner.h"
#include "presentation/tutorial/highlight_handler.h"
#include "presentation/tutorial/portal_tutorial_step_so.h"
#include "presentation/tutorial/tutorial_blur_image.h"
#include "presentation/tutorial/tutorial_chat.h"
#include "presentation/tutorial/tutorial_hand.h"
#include "presentation/tutorial/tutorial_hand_zoom.h"
#include "presentation/tutorial/zoom_tutorial_step_so.h"
#include "scenes/board/world_sprite.h"
#include "scenes/manager.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using namespace Game::Scripts::Tutorial;
using engine::AnchoredRect;
using engine::SceneObject;
using engine::Vec2;

// Both sprites share the order `HINT`, the last of the board's orders, so the hand stands in front
// of every board piece. They are world sprites, so the canvas orders do not apply to them.
void BuildHand(SceneObject& object) {
    constexpr int ORDER = theme::board_order::HINT;
    auto& hand = object.Add<TutorialHand>();
    hand.ripple = ShowSprite(object.AddChild("Ripple"), "tutorial/ripple", Vec2(170), ORDER);
    hand.picture = ShowSprite(object.AddChild("Picture"), "tutorial/hand", Vec2(210), ORDER);
    // Dividing by the 150-unit drawing turns the point into a fraction: 22 / 150 is about 0.15 and
    // 138 / 150 is 0.92. The displayed size of 210 plays no part, so it can change without moving
    // the pivot off the fingertip.
    hand.picture->SetPivot(Vec2(22, 138) / 150.0f);  // The fingertip, in the drawing's own units.
}

void BuildChat(SceneObject& object) {
    auto& chat = object.Add<TutorialChat>();
    chat.rectTransform = object.Add<AnchoredRect>();
    chat.canvasGroup = object.Add<engine::CanvasGroup>();

    AddSlab(object, "Bubble", {}, 48, theme::NAVY);
    chat.txtChat = AddLabel(object, "TextChat", {}, "", theme::TEXT_HINT, theme::WHITE);
    // `AddLabel` sets up a single line that shrinks; a hint may need several, so the overflow is
    // changed to wrapping while the size given above is kept.
    chat.txtChat->EditFormat([](engine::TextFormat& format) {
        format.overflow = engine::TextOverflow::Wrap;
        format.lineSpacing = 0.9f;
    });
    chat.txtChat->Area().Stretch({28, 12});
}

// The group sits on the parent and the shade on a child that covers it. `blurBlackTf` is the area
// of that same child, not a separate rectangle.
void BuildBlurImage(SceneObject& object) {
    auto& blur = object.Add<TutorialBlurImage>();
    object.Add<AnchoredRect>().Stretch();
    blur.canvasGroup = object.Add<engine::CanvasGroup>();
    blur.imageBlur = AddSolid(object, "BlurBlack", theme::HINT_SHADE);
    blur.blurBlackTf = blur.imageBlur->Area();
}

/// The arrows lead away from the two fingertips, along the line that joins them.
void BuildHandZoom(SceneObject& object) {
    // The parts fit a square of 460 about its centre, which reaches 230 each way: the hand ends at
    // 62 + 145 = 207 on the right, and an arrow at 160 + 52 = 212 along its own line.
    object.Add<AnchoredRect>().SetSizeOffset({460, 460});
    AddPicture(object, "Hand", {.offset = {62, -52}, .size = {290, 290}}, "tutorial/pinch");
    // The two angles differ by 180 degrees, so one offset is the negative of the other. Each arrow
    // is turned by the angle that placed it; change both uses together or it no longer points
    // along its line.
    for (const float degrees : {-40.0f, 140.0f}) {
        const Vec2 offset = engine::Transform::From({}, degrees).Direction({0, 160});
        AddPicture(object, "Arrow", {.offset = offset, .size = {104, 104}}, "tutorial/arrow")
            .Owner()
            .SetLocalRotation(degrees);
    }
    object.Add<TutorialHandZoom>();
}

/// The name is the step's id in the saved progress: a step that is renamed is taught again.
template <class Step>
Step& AddStep(GameLevelTutorialAssigner& assigner, std::string name, int level) {
    const auto step = std::make_shared<Step>();
    step->name = std::move(name);
    step->targetLevel = level;
    // The list's shared pointer keeps the step alive after the local one goes. The returned
    // reference therefore stays good while the list holds the step, even if later additions make
    // the list grow.
    assigner.tutorialStrategies.push_back(step);
    return *step;
}

}  // namespace

void AddTutorial(SceneObject& scene) {
    AddManager<HighlightHandler>(scene);

    SceneObject& canvas = AddCanvas(scene, "GameLevelTutorialAssigner", theme::canvas_order::HINTS);
    auto& assigner = canvas.Add<GameLevelTutorialAssigner>();
    assigner.prefabTutorialHand = engine::MakeTemplate("TutorialHand", BuildHand);
    assigner.prefabTutorialChat = engine::MakeTemplate("TutorialChat", BuildChat);
    assigner.prefabTutorialBlurImage = engine::MakeTemplate("TutorialBlurImage", BuildBlurImage);
    assigner.prefabTutorialHandZoom = engine::MakeTemplate("TutorialHandZoom", BuildHandZoom);
    // The same template is registered under a resource name, so a lookup by that name finds the
    // one the assigner holds.
    engine::Resources::Get().Register(BaseGameTut::HAND_ZOOM_RESOURCE,
                                      assigner.prefabTutorialHandZoom);

    AddStep<FirstTutorialStepSO>(assigner, "FirstTutorialStep", 1);
    // The player may play on without zooming, so the bubble stays below the board.
    auto& zoom = AddStep<ZoomTutorialStepSO>(assigner, "ZoomTutorialStep", 5);
    // Negative y is downwards here, as it is for the lip of a slab.
    zoom.chatPosition = {0, -830, 0};
    zoom.chatSize = {450, 150};
    zoom.handZoomPosition = {0, 0, 0};
    AddStep<PortalTutorialStepSO>(assigner, "PortalTutorialStep", 8);
}

}  // namespace scenes
