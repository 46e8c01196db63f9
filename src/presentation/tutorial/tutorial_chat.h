#pragma once

#include <string>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Game::Scripts::Tutorial {

/// The bubble that says what to do. The runner places, sizes and animates it.
class TutorialChat : public engine::Component {
public:
    engine::Ref<engine::Label> txtChat;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::AnchoredRect> rectTransform;

    void ShowTut(std::string chat) const { txtChat->SetText(std::move(chat)); }
};

}  // namespace Game::Scripts::Tutorial
