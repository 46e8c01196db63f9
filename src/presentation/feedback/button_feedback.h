#pragma once

#include "engine/events/event.h"

/// How a button's handler asks for the click sound.
struct ButtonFeedback {
    static inline engine::Event<> onButtonClick;
};
