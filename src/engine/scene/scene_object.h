#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a search looks into objects that are inactive.
enum class Inactive { Skip, Include };

/// A named, placed node of the scene tree. It owns its children and its components.
///
/// Once destroyed it is absent to every `Ref`, but its memory stays until the frame ends, so code
/// may destroy the object that it is running in. A walk that runs hooks visits what stood when it
/// began and still stands at its turn (see `Component`).
class SceneObject final : public Object {
public:
    using Builder = std::function<void(SceneObject&)>;

    /// An object outside any scene, which never becomes active.
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    SceneObject(const SceneObject&) = delete;

    std::string name;

    /// From 0 to 31. A camera draws the layers in its culling mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    SceneObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    /// The first direct child of that name, or null.
    SceneObject* FindChild(std::string_view childName) const;

    SceneObject& AddChild(std::string childName);
    /// Adds a child that `build` fills and wires before any of it gets a life-cycle call. If
    /// `build` throws, the child is gone again.
    SceneObject& AddChild(std::string childName, const Builder& build);
    /// Keeps the world position; the local rotation and scale stay as they are.
    void SetParent(SceneObject& parent);
    /// In a canvas, that draws it above its siblings.
    void MoveToLastSibling();

    /// Its own switch, whatever its parents' are.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// The life-cycle calls that follow from it are made before it returns.
    void SetActive(bool active);

    /// At the end of the frame. Until then the object is whole.
    void Destroy();
    /// Ends its components and those below it, and leaves it absent to every `Ref` and inactive.
    /// Its memory stays until the frame ends: code that holds it may go on reading it and calling
    /// it, and what it then adds to it (a child, a component, a template's copy) goes with it.
    void DestroyNow();
    /// From the start of `DestroyNow` here or above it, until the memory goes. A component
    /// added meanwhile is ended at once: none of its code runs, and it goes with the object.
    bool IsBeingDestroyed() const;

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    /// Degrees, anticlockwise, about the axis that faces the viewer.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// In the world. Depth is the plain sum of the z values up the tree.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// From this object's plane to the world's.
    const Transform& WorldTransform() const;

    /// On an active object the component is created and enabled inside the call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *component;
        Attach(std::move(component), Component::OverriddenBy<T>());
        return added;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first T on this object or above it, or null.
    template <class T>
    T* FindInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// The first T on this object or below it, in scene order, or null.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(
            Search(inactive, [](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        Search(inactive, [&all](Component& each) {
            if (T* found = dynamic_cast<T*>(&each)) all.emplace_back(found);
            return false;
        });
        return all;
    }

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component, Component::FrameCalls overrides);
    Component* Search(Inactive inactive, const std::function<bool(Component&)>& matches) const;
    std::unique_ptr<SceneObject> Detach();
    /// This object and all below it, parents first. `visit` must not change the tree, so it runs
    /// no hook: a walk that does walks a snapshot (`FindAll`, `Snapshot`) instead.
    void ForTree(const std::function<void(SceneObject&)>& visit);
    static std::vector<Ref<Component>> Snapshot(
        const std::vector<std::unique_ptr<Component>>& components);
    /// `OnPlacementChanged` for each of them that is still there at its turn.
    static void TellPlaced(const std::vector<Ref<Component>>& components);

    /// Brings the tree's active flags up to date, then its components.
    void RefreshActivity();
    void CollectSwitched(std::vector<Ref<Component>>& switched);
    void ForgetWorldTransform();
    void ForgetWorldTransform(std::vector<Ref<Component>>& moved);

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    bool _active = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _dying = false;

    Vec3 _position{};
    float _rotation = 0;
    Vec3 _scale{1};
    mutable std::optional<Transform> _world;
    mutable float _depth = 0;  ///< Known whenever `_world` is.
    /// Beside the world's placement, since a drawable that is drawn again reads both.
    int _layer = 0;
};

}  // namespace engine
