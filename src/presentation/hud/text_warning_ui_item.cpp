/*
 * Plays one floating warning from pop to fade. The shorter `Show` overloads fill in the drift and
 * font size and end in the longest one, which resets the object and starts `Animate`. The tweens
 * are kept in members so that the next show, or the item's destruction, can kill them.
 */
#include "presentation/hud/text_warning_ui_item.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "presentation/hud/dock_warning_text_pooler.h"

using engine::Color;
using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

// "FF0000" and "#FF0000" give the same colour, and text that can't be parsed gives the default
// one.
Color ReadColor(std::string_view text) {
    std::string code(text);
    if (!code.starts_with('#')) code = '#' + code;
    return Color::Parse(code).value_or(Color());
}

}  // namespace

void TextWarningUIItem::OnCreate() {
    if (!textComponent) textComponent = Owner().Get<engine::Label>();
    // Read before a show can change the size. An item once shown at 60 therefore returns to its
    // own size when a later show gives none.
    if (textComponent) initialFontSize = textComponent->Format().size;
    activeFloatDistance = floatDistance;
}

void TextWarningUIItem::Show(std::string text, Vec3 position, float duration) {
    Show(std::move(text), position, duration, floatDistance);
}

void TextWarningUIItem::Show(std::string text, Vec3 position, float duration,
                             float verticalFloatDistance, std::string_view fontColor) {
    Show(std::move(text), position, duration, verticalFloatDistance, initialFontSize, fontColor);
}

void TextWarningUIItem::Show(std::string text, Vec3 position, float duration,
                             float verticalFloatDistance, float fontSize,
                             std::string_view fontColor) {
    // Comes before the reset, since a tween of the previous show would overwrite the new position,
    // scale or colour.
    KillMotions();

    Owner().SetActive(true);
    Owner().SetPosition(position);
    initialPosition = position;
    activeFloatDistance = verticalFloatDistance;
    if (textComponent) {
        activeColor = ReadColor(fontColor);
        textComponent->SetText(std::move(text));
        textComponent->SetColor(activeColor);
        textComponent->EditFormat([&](engine::TextFormat& format) { format.size = fontSize; });
    }
    Owner().SetLocalScale(0);
    Animate(duration).Forget();
}

engine::Task<> TextWarningUIItem::Animate(float duration) {
    constexpr float SHORTEST_DRIFT = 0.1f;
    constexpr float FADE = 0.3f;

    _scaleMotion = tween::Scale(Owner(), 1, popDuration).SetEase(Ease::OutBack);
    co_await _scaleMotion.Finished();

    // With a pop of 0.2 s, a duration of 1 leaves 0.8 s of drift, and the fade brings the whole
    // show to 1.3 s. A duration of 0.2 or less still drifts for 0.1 s.
    const float drift = std::max(duration - popDuration, SHORTEST_DRIFT);
    _moveYMotion = tween::MoveY(Owner(), initialPosition.y + activeFloatDistance, drift);
    co_await _moveYMotion.SetEase(Ease::OutQuad).Finished();

    if (textComponent) {
        _fadeMotion = tween::Fade(*textComponent, 0, FADE).SetEase(Ease::InQuad);
        co_await _fadeMotion.Finished();
    }
    // Comes last because a pooled item may be shown again once it has been handed back.
    if (const auto pooler = DockWarningTextPooler::Instance()) {
        pooler->ReturnTextWarningUIItemToPool(this);
    }
}

void TextWarningUIItem::KillMotions() const {
    _scaleMotion.Kill();
    _moveYMotion.Kill();
    _fadeMotion.Kill();
}
