#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace CPlayfab_DataSync {

/// A developer's panel that shows the messages of data synchronisation, one line each. It starts
/// hidden, and so does its button.
class Debugger : public engine::Component {
public:
    engine::TemplatePtr _prefabText;  ///< One line: an object with a label.
    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::SceneObject> _buttonOnOff;

    /// The scene's first, hidden or not. Empty when it has none.
    static engine::Ref<Debugger> Instance();

    void ClickOnOff();
    /// Adds a line, which stays for good.
    void Debug(std::string str);

private:
    void OnStart() override;

    static inline engine::Ref<Debugger> _in;
};

}  // namespace CPlayfab_DataSync
