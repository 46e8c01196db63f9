#pragma once

#include "scenes/dialogs/dialog_frame.h"

namespace scenes {

/// "ButtonClose": a cross on the panel's top right corner.
engine::Button& AddCloseButton(const DialogFrame& frame);

}  // namespace scenes
