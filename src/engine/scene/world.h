#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Holds the loaded scenes and drives their components. A scene is one object, named after it,
/// that a builder function has filled.
class World : public Service<World> {
public:
    World();
    ~World();

    void RegisterScene(const std::string& name, SceneObject::Builder build);
    /// Replaces every loaded scene at the end of the frame, unless the world has quit by then.
    /// An unknown name throws.
    void LoadScene(const std::string& name);
    /// Builds a scene beside the loaded ones, and leaves it inactive. An unknown name throws.
    /// Once the world has begun to quit, the scene is destroyed as it is built: none of its code
    /// runs, and nothing of it outlives the quit.
    SceneObject& BuildScene(const std::string& name);
    /// Destroys every other scene, then activates this one.
    void SwitchTo(SceneObject& scene);

    /// The first scene that is loaded and active, where objects with no other place go. Before any
    /// is loaded it is an empty one with no name.
    SceneObject& ActiveScene();
    /// The parent of the loaded scenes.
    const SceneObject& Root() const { return _root; }

    /// The first T of the loaded scenes, or null. It walks every object: not for each frame.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        return _root.Find<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        return _root.FindAll<T>(inactive);
    }

    bool IsQuitting() const { return _quitting; }

    // The world's steps of a frame, for the runtime.
    void RunPendingStarts();
    void Run(FrameCall call);
    void FinishFrame();

    /// Tells every component that is created and whose end has not come, then destroys every
    /// scene. It may come from any hook or task; the call that made it goes on, and a second quit
    /// does nothing.
    void Quit();

private:
    friend class Component;
    friend class SceneObject;

    const SceneObject::Builder& BuilderOf(const std::string& name) const;
    /// Puts a component that has just been enabled on the lists that concern it.
    void Enlist(Component& component);
    void DestroyScenes(const SceneObject* kept);

    SceneObject _root{"World"};
    std::map<std::string, SceneObject::Builder> _builders;
    std::optional<std::string> _nextScene;
    bool _quitting = false;

    std::vector<Ref<Component>> _awaitingStart;
    std::array<std::vector<Ref<Component>>, FRAME_CALL_COUNT> _called;
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _destroyed;
};

}  // namespace engine
