#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A recipe for objects that are made at run time: a builder function with a name.
class Template : public Asset {
public:
    Template(std::string objectName, SceneObject::Builder build);

    /// A fresh copy, last under `parent`. Unless the builder leaves it inactive, its components
    /// are created and enabled inside the call.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// The same, with the copy placed before its life-cycle calls.
    SceneObject& Instantiate(SceneObject& parent, Vec3 localPosition, float degrees = 0) const;

    /// A copy outside every scene, only to be looked at. It lives as long as the template.
    SceneObject& Prototype();

private:
    SceneObject::Builder _build;
    std::unique_ptr<SceneObject> _prototype;
};

using TemplatePtr = std::shared_ptr<Template>;

TemplatePtr MakeTemplate(std::string objectName, SceneObject::Builder build);

/// The prototype's T, which keeps the template alive; null when there is no template or no T.
template <std::derived_from<Component> T>
std::shared_ptr<T> ComponentOf(const TemplatePtr& source) {
    T* component = source ? source->Prototype().Get<T>() : nullptr;
    return component ? std::shared_ptr<T>(source, component) : nullptr;
}

}  // namespace engine
