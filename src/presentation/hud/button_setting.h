#pragma once

#include "engine/scene/component.h"

namespace Game::Scripts::UI {

/// Opens the settings dialog, and shows from level 3 on. Its object must be active to begin with:
/// it subscribes as it starts, and goes on listening while it is hidden.
class ButtonSetting : public engine::Component {
public:
    void ClickButton();

protected:
    void OnStart() override;

private:
    void OnStartGame(int level);
};

}  // namespace Game::Scripts::UI
