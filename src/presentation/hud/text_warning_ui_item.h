#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
}

/// One floating text. It pops, drifts and fades, and then hands itself back to the
/// `DockWarningTextPooler`. Positions and distances are screen pixels.
class TextWarningUIItem : public engine::Component {
public:
    static constexpr std::string_view WHITE = "#FFFFFF";

    /// Its object's own if the scene leaves it empty.
    engine::Ref<engine::Label> textComponent;
    float floatDistance = -10;  ///< The drift of a show that gives none. Negative is down.
    float popDuration = 0.2f;

    float InitialFontSize() const { return initialFontSize; }

    /// `duration` covers the pop and the drift, and the fade follows. `fontColor` is hexadecimal,
    /// with or without its "#"; anything else is white. A show ends the one before it.
    void Show(std::string text, engine::Vec3 position, float duration, float verticalFloatDistance,
              float fontSize, std::string_view fontColor = WHITE);
    void Show(std::string text, engine::Vec3 position, float duration, float verticalFloatDistance,
              std::string_view fontColor = WHITE);
    void Show(std::string text, engine::Vec3 position, float duration);

protected:
    void OnCreate() override;
    /// Its motions end with it, and the show ends without handing the item back.
    void OnDestroy() override { KillMotions(); }

private:
    engine::Task<> Animate(float duration);
    void KillMotions() const;

    engine::Vec3 initialPosition{};
    engine::Color activeColor;
    float initialFontSize = 0;
    float activeFloatDistance = 0;
    engine::Tween _scaleMotion;
    engine::Tween _moveYMotion;
    engine::Tween _fadeMotion;
};
