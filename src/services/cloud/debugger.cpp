#include "services/cloud/debugger.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace CPlayfab_DataSync {

engine::Ref<Debugger> Debugger::Instance() {
    if (!_in) _in = engine::World::Get().Find<Debugger>(engine::Inactive::Include);
    return _in;
}

void Debugger::ClickOnOff() {
    Owner().SetActive(!Owner().IsActiveInHierarchy());
}

void Debugger::Debug(std::string str) {
    _prefabText->Instantiate(*_panel).GetOrAdd<engine::Label>().SetText(std::move(str));
}

void Debugger::OnStart() {
    _buttonOnOff->SetActive(false);
    Owner().SetActive(false);
}

}  // namespace CPlayfab_DataSync
