#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

/// One line that the player types. A click gives it the keyboard, until Enter or a touch elsewhere.
class TextField : public Control {
public:
    std::string text;
    /// Where the text is shown, as it is: tags are not read.
    Ref<Label> label;

protected:
    void OnClick() override { _focused = true; }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Type(char byte);

    bool _focused = false;
};

}  // namespace engine
