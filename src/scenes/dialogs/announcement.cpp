/*
 * Builds the dialog for a new feature, along with its handler. The shared dialog frame supplies
 * the panel and the title, and the parts added here are handed to the dialog component through its
 * fields. The play button and the cross both end in CloseDialog.
 */
#include "scenes/dialogs/announcement.h"

#include "engine/particles/particle_system.h"
#include "presentation/features/game_next_feature_dialogs.h"
#include "presentation/features/game_next_feature_handler.h"
#include "presentation/hud/ui_button_animation.h"
#include "scenes/dialogs/close_button.h"
#include "scenes/manager.h"

namespace scenes {
namespace {

using engine::SceneObject;
using Game::Scripts::NextFeatures::GameNextFeatureDialogs;
namespace anchor = engine::anchor;

// Shared by the picture and its burst, so that the stars start from behind the image. It spans 120
// to 500 below the panel's top.
constexpr Box PICTURE{.anchor = anchor::TOP, .offset = {0, -310}, .size = {620, 380}};

engine::ParticleSystem& AddBurst(SceneObject& panel) {
    auto& burst = AddBox(panel, "Burst", PICTURE).Add<engine::ParticleSystem>();
    burst.sprite = engine::LoadSprite("board/mark_star");
    // Timed to leave the picture as that pops in.
    burst.effect = {.bursts = {{.count = 28, .time = 0.35f}},
                    .duration = 0.4f,
                    .area = {360, 200},
                    .lifetime = {0.8f, 1.3f},
                    .speed = {600, 1200},
                    .size = {28, 60},
                    .spin = {-200, 200},
                    .drag = 3,
                    .endScale = 0.5f,
                    .fadeShare = 0.4f};
    return burst;
}

void AddChatBubble(GameNextFeatureDialogs& dialog) {
    // The bubble spans 250 to 470 above the panel's bottom, clear of the play button, which ends
    // at 205.
    const Box box{.anchor = anchor::BOTTOM, .offset = {0, 360}, .size = {680, 220}};
    SceneObject& bubble = AddRounded(*dialog.panel, "Chat", box, 44, theme::WELL).Owner();
    // A square centred on the bubble's top edge and turned by 45 degrees, so its upper half shows
    // as a point. It shares the bubble's colour, which hides the lower half.
    AddRounded(bubble, "Tail", {.anchor = anchor::TOP, .size = {44, 44}}, 8, theme::WELL)
        .Owner()
        .SetLocalRotation(45);

    engine::Label& text = AddLabel(bubble, "TextChat", {.size = {610, 190}}, "", theme::TEXT_NOTE);
    text.EditFormat(
        [](engine::TextFormat& format) { format.overflow = engine::TextOverflow::Wrap; });
    dialog.tfChat = bubble;
    dialog.txtDescriptionChatUnlock = text;
}

void AddPlayButton(GameNextFeatureDialogs& dialog) {
    engine::Button& play = AddHeldButton(*dialog.panel, "ButtonPlay", 135, "Play", theme::GREEN);
    play.Owner().Add<Brenvale::Scripts::UI::UIButtonAnimation>();
    play.onClick.Add(&dialog, &GameNextFeatureDialogs::CloseDialog);
    // The dialog gets the holder and not the button, so its scaling and the press animation work
    // on different objects.
    dialog.btnPlay = *play.Owner().Parent();
}

}  // namespace

void AddAnnouncement(SceneObject& scene) {
    AddManager<Game::Scripts::NextFeatures::GameNextFeatureHandler>(scene);

    const DialogFrame frame = AddDialogFrame(scene, "GameNextFeatureDialogs", {.height = 1090});
    SceneObject& panel = frame.panel;
    auto& dialog = frame.Add<GameNextFeatureDialogs>();

    dialog.txtTitleFeatureUnlock = frame.title;
    // A second title in the same box as the first and on the same parent, so the two texts lie
    // over each other.
    dialog.txtTitleColorUnlock =
        AddLabel(*frame.title.Owner().Parent(), "TextColorTitle",
                 {.size = frame.title.Area().Size()}, "", theme::TEXT_TITLE, theme::WHITE);
    // Added before the picture, so the stars are drawn beneath it.
    dialog.psysFeatureUnlock = AddBurst(panel);
    dialog.imgFeatureUnlock = AddBox(panel, "ImageFeature", PICTURE).Add<engine::Image>();
    dialog.imgFeatureUnlock->SetKeepsAspect(true);
    dialog.txtDescriptionFeatureUnlock = AddLabel(
        panel, "TextDescription", {.anchor = anchor::TOP, .offset = {0, -542}, .size = {700, 70}},
        "", theme::TEXT_BODY, theme::SOFT_INK);
    AddChatBubble(dialog);
    AddPlayButton(dialog);
    dialog.btnClose = AddCloseButton(frame);
    dialog.btnClose->onClick.Add(&dialog, &GameNextFeatureDialogs::CloseDialog);
}

}  // namespace scenes
