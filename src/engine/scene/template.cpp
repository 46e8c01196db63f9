/*
 * Makes scene objects from a stored builder, either as children of a given parent or as one lone
 * prototype that is built on first use and then kept.
 */
#include "engine/scene/template.h"

#include <utility>

namespace engine {

Template::Template(std::string objectName, SceneObject::Builder build) : _build(std::move(build)) {
    name = std::move(objectName);
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
    return parent.AddChild(name, _build);
}

SceneObject& Template::Instantiate(SceneObject& parent, Vec3 localPosition, float degrees) const {
    return parent.AddChild(name, [&](SceneObject& copy) {
        _build(copy);
        // Set after the builder has run, so these win over any placement it chose, yet before the
        // life-cycle calls, which `AddChild` holds back until this returns.
        copy.SetLocalPosition(localPosition);
        copy.SetLocalRotation(degrees);
    });
}

SceneObject& Template::Prototype() {
    if (!_prototype) {
        _prototype = std::make_unique<SceneObject>(name);
        _build(*_prototype);
    }
    return *_prototype;
}

TemplatePtr MakeTemplate(std::string objectName, SceneObject::Builder build) {
    return std::make_shared<Template>(std::move(objectName), std::move(build));
}

}  // namespace engine
