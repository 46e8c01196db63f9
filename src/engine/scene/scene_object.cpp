#include "engine/scene/scene_object.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : _children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return AddChild(std::move(childName), [](SceneObject&) {});
}

SceneObject& SceneObject::AddChild(std::string childName, const Builder& build) {
    SceneObject& child =
        *_children.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child._parent = this;
    child._underConstruction = true;
    try {
        build(child);
    } catch (...) {
        child.DestroyNow();
        throw;
    }
    child._underConstruction = false;
    child.RefreshActivity();
    return child;
}

void SceneObject::SetParent(SceneObject& parent) {
    if (&parent == _parent || IsBeingDestroyed() || parent.IsBeingDestroyed()) return;
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("an object cannot be moved into itself");
    }

    const Vec3 position = Position();
    parent._children.push_back(Detach());
    _parent = &parent;
    SetPosition(position);
    // All below it may be drawn by something else now, though what was never placed hears of
    // no move.
    TellPlaced(FindAll<Component>(Inactive::Include));
    for (const Ref<Component>& component : Snapshot(_components)) {
        if (component && !component->_ended) component->Invoke(&Component::OnParentChanged);
    }
    RefreshActivity();
}

void SceneObject::SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    TellPlaced(Snapshot(_components));
}

void SceneObject::MoveToLastSibling() {
    if (!_parent || _dying) return;
    _parent->_children.push_back(Detach());
    // What is drawn in scene order is drawn in a new order.
    TellPlaced(FindAll<Component>(Inactive::Include));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!_parent) throw std::logic_error("'" + name + "' is not part of a scene");

    // From the back, so that emptying a parent last child first takes linear time.
    auto& siblings = _parent->_children;
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& each) { return each.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(std::next(place).base());
    return self;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is set before the first call, so a component finds its later siblings active.
    std::vector<Ref<Component>> switched;
    CollectSwitched(switched);
    for (const Ref<Component>& component : switched) {
        if (component) component->CatchUp();
    }
}

void SceneObject::CollectSwitched(std::vector<Ref<Component>>& switched) {
    const bool active =
        _active && !_underConstruction && !_dying && _parent && _parent->_activeInHierarchy;
    if (std::exchange(_activeInHierarchy, active) == active) return;

    for (const auto& component : _components) {
        switched.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        child->CollectSwitched(switched);
    }
}

void SceneObject::Destroy() {
    World::Get()._doomed.emplace_back(this);
}

bool SceneObject::IsBeingDestroyed() const {
    // A child added during the destruction is not marked, but goes with its parent.
    for (const SceneObject* each = this; each; each = each->_parent) {
        if (each->_dying) return true;
    }
    return false;
}

void SceneObject::DestroyNow() {
    if (_dying) return;
    // Each flag is set anew rather than refreshed from the top, since a switch of the tree that
    // this destruction interrupts (a move under an inactive parent whose hook destroys it) may
    // have left one below as it was.
    ForTree([](SceneObject& each) {
        each._dying = true;
        each._activeInHierarchy = false;
    });

    const std::vector<Ref<Component>> components = FindAll<Component>(Inactive::Include);
    // Every component is switched off before the first ends, as a switch of the tree would,
    // those included whose call was still owed when this destruction interrupted that switch.
    for (const Ref<Component>& component : components) {
        if (component) component->CatchUp();
    }
    for (const Ref<Component>& component : components) {
        if (component) component->End();
    }

    ForTree([](SceneObject& each) {
        for (const auto& component : each._components) {
            component->Retire();
        }
        each.Retire();
    });
    World::Get()._destroyed.push_back(Detach());
}

void SceneObject::ForTree(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : _children) {
        child->ForTree(visit);
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    ForgetWorldTransform();
}

void SceneObject::SetLocalRotation(float degrees) {
    _rotation = degrees;
    ForgetWorldTransform();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    ForgetWorldTransform();
}

Vec3 SceneObject::Position() const {
    const Vec2 origin = WorldTransform().origin;
    return {origin, _depth};
}

void SceneObject::SetPosition(Vec3 position) {
    if (_parent) {
        position = {_parent->WorldTransform().InversePoint(position),
                    position.z - _parent->Position().z};
    }
    SetLocalPosition(position);
}

const Transform& SceneObject::WorldTransform() const {
    if (!_world) {
        const Transform local = Transform::From(_position, _rotation, _scale);
        _world = _parent ? _parent->WorldTransform() * local : local;
        _depth = _position.z + (_parent ? _parent->_depth : 0);
    }
    return *_world;
}

void SceneObject::ForgetWorldTransform() {
    // Every placement is forgotten before the first hook, which may read any of them.
    std::vector<Ref<Component>> moved;
    ForgetWorldTransform(moved);
    TellPlaced(moved);
}

void SceneObject::ForgetWorldTransform(std::vector<Ref<Component>>& moved) {
    // Then no child has one either, and nothing here or below has been drawn where it was since.
    if (!_world) return;
    _world.reset();
    for (const auto& component : _components) {
        moved.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        child->ForgetWorldTransform(moved);
    }
}

std::vector<Ref<Component>> SceneObject::Snapshot(
    const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components.size());
    for (const auto& component : components) {
        snapshot.emplace_back(component.get());
    }
    return snapshot;
}

void SceneObject::TellPlaced(const std::vector<Ref<Component>>& components) {
    // One whose end has come, a newcomer to a dying object included, hears nothing more, though
    // its memory stays until the frame ends.
    for (const Ref<Component>& component : components) {
        if (component && !component->_ended) component->OnPlacementChanged();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::FrameCalls overrides) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added._overrides = overrides;
    // Those that `DestroyNow` ends were counted as it began.
    if (IsBeingDestroyed()) {
        added.End();
        return;
    }
    added.OnAttach();
    added.CatchUp();
}

Component* SceneObject::Search(Inactive inactive,
                               const std::function<bool(Component&)>& matches) const {
    if (inactive == Inactive::Skip && !_activeInHierarchy) return nullptr;
    for (const auto& component : _components) {
        if (matches(*component)) return component.get();
    }
    for (const auto& child : _children) {
        if (Component* found = child->Search(inactive, matches)) return found;
    }
    return nullptr;
}

}  // namespace engine
