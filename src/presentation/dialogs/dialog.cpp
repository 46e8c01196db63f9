/*
 * Keeps the list of attached dialogs that lookups search, and builds the sequences that show and
 * hide them. BeginShow and BeginHide both go through BeginTransition, so a panel has one sequence
 * at a time, and its completion calls the matching virtual hook.
 */
#include "presentation/dialogs/dialog.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Game::Scripts::Dialogs {

using engine::Ease;
using engine::Sequence;
namespace tween = engine::tween;

void Dialog::OnAttach() {
    attached->emplace_back(this);
}

std::span<const engine::Ref<Dialog>> Dialog::Existing() {
    // Destroyed dialogs leave empty references behind, which are dropped here. The span points
    // into the list itself, so it must not be kept across an attachment.
    std::erase_if(*attached, [](const engine::Ref<Dialog>& each) { return !each; });
    return *attached;
}

bool Dialog::IsInLoadedScene() const {
    const engine::SceneObject& world = engine::World::Get().Root();
    for (const engine::SceneObject* above = &Owner(); above; above = above->Parent()) {
        if (above == &world) return true;
    }
    return false;
}

void Dialog::AnimationHide() {
    if (IsClosing()) return;
    BeginHide().Append(tween::Scale(*panel, 0, POP_DURATION).SetEase(Ease::Linear)).Join(FadeTo(0));
}

void Dialog::OnCompleteHide() {
    Owner().SetActive(false);
}

Sequence Dialog::BeginShow() {
    Sequence sequence = BeginTransition(false);
    sequence.SetDelay(SHOW_DELAY).OnComplete([this] { OnCompleteShow(); });
    return sequence;
}

Sequence Dialog::BeginHide() {
    Sequence sequence = BeginTransition(true);
    sequence.OnComplete([this] { OnCompleteHide(); });
    return sequence;
}

Sequence Dialog::BeginTransition(bool closing) {
    _closing = closing;
    // The panel is the id that every show and hide shares. The kill must precede SetId, or it
    // would end the new sequence too.
    tween::KillById(*panel);
    Sequence sequence(*this);
    sequence.SetId(*panel);
    return sequence;
}

engine::Tween Dialog::GrowPanel() const {
    return tween::Scale(*panel, 1, POP_DURATION).SetEase(Ease::OutBack);
}

engine::Tween Dialog::FadeTo(float alpha, float seconds) const {
    return canvasGroup ? tween::Fade(*canvasGroup, alpha, seconds) : engine::Tween();
}

void Dialog::SetAlpha(float alpha) const {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

}  // namespace Game::Scripts::Dialogs
