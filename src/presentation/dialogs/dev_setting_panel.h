#pragma once

#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace engine {
class TextField;
class Toggle;
}  // namespace engine

namespace Game::Scripts::Dialogs {

/// A developer's way to any level. It hides itself whenever it is enabled, so no player sees it.
class DevSettingPanel : public engine::Component {
public:
    static inline engine::Static<bool> UseGreyFloor{true};

    engine::Ref<engine::TextField> iptLevel;
    engine::Ref<engine::Toggle> toggleGreyFloor;

    /// To the level typed in, which may be any whole number.
    void ClickJumpLevel();
    void ClickNextLevel();
    void ClickPreviousLevel();
    /// Starts the saved level afresh, and closes the settings dialog if it is open.
    void OnLoadLevel();
    void OnToggleGreyFloor(bool value) { *UseGreyFloor = value; }

protected:
    void OnEnable() override;

private:
    void GoToLevel(int level);
};

}  // namespace Game::Scripts::Dialogs
