/*
 * Keeps the loaded scenes under one root object and steps their components through each frame.
 * Enabled components come in through `Enlist`, which queues them for `RunPendingStarts` and `Run`.
 * Requests to destroy an object or change the scene wait for `FinishFrame`. The lists hold `Ref`s,
 * which read as null once their target is destroyed, so each entry is checked at its turn.
 */
#include "engine/scene/world.h"

#include <stdexcept>
#include <utility>

#include "engine/log/log.h"

namespace engine {

World::World() {
    // Activity is derived from the parent and the root has none, so its flag is set by hand;
    // without it no scene could become active.
    _root._activeInHierarchy = true;
}

World::~World() {
    log::Guarded([this] { Quit(); });
}

void World::RegisterScene(const std::string& name, SceneObject::Builder build) {
    _builders[name] = std::move(build);
}

const SceneObject::Builder& World::BuilderOf(const std::string& name) const {
    const auto found = _builders.find(name);
    if (found == _builders.end()) throw std::runtime_error("there is no scene '" + name + "'");
    return found->second;
}

void World::LoadScene(const std::string& name) {
    // Called only for its throw, so that an unknown name fails at the caller and not at the end of
    // the frame.
    BuilderOf(name);
    _nextScene = name;
}

SceneObject& World::BuildScene(const std::string& name) {
    const SceneObject::Builder& build = BuilderOf(name);
    SceneObject& built = _root.AddChild(name, [&build](SceneObject& scene) {
        // Comes before `build`, so the refresh at the end of `AddChild` finds the scene switched
        // off and makes no life-cycle calls.
        scene.SetActive(false);
        build(scene);
    });
    // Nothing would end a scene that stands after the quit: it ends as it is made, as a component
    // added to an object being destroyed does.
    if (_quitting) built.DestroyNow();
    return built;
}

void World::SwitchTo(SceneObject& scene) {
    DestroyScenes(&scene);
    scene.SetActive(true);
}

void World::DestroyScenes(const SceneObject* kept) {
    // A scene's end may add one, for an object that is created as it goes.
    for (std::size_t i = 0; i < _root.ChildCount();) {
        SceneObject& scene = _root.Child(i);
        // A dying scene is already being destroyed further up the call stack. `DestroyNow` would
        // return at once and leave it in place, and the loop would never end.
        if (&scene == kept || scene._dying) {
            ++i;
        } else {
            // This removes the scene from the root, so `i` stays. With A, B, C and B kept, A goes
            // from 0, B moves to 0 and is passed, and C goes from 1.
            scene.DestroyNow();
        }
    }
}

SceneObject& World::ActiveScene() {
    for (const auto& scene : _root._children) {
        if (scene->IsActiveInHierarchy()) return *scene;
    }
    return _root.AddChild("");
}

void World::Enlist(Component& component) {
    if (!component._started) _awaitingStart.emplace_back(component);
    for (std::size_t call = 0; call < FRAME_CALL_COUNT; ++call) {
        // The flag stays set while the component is listed, so switching it off and on again
        // within a frame does not list it twice.
        if (component._overrides[call] && !std::exchange(component._listed[call], true)) {
            _called[call].emplace_back(component);
        }
    }
}

void World::RunPendingStarts() {
    // A start may enable further components, which land in the emptied list and start in the next
    // round. One that is not running at its turn is dropped unstarted, and `Enlist` queues it
    // again when it is enabled.
    while (!_awaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(_awaitingStart, {})) {
            if (component && component->_running && !std::exchange(component->_started, true)) {
                component->Invoke(&Component::OnStart);
            }
        }
    }
}

void World::Run(FrameCall call) {
    constexpr std::array METHODS{&Component::OnPhysicsStep, &Component::OnUpdate,
                                 &Component::OnAfterUpdate};
    const auto index = static_cast<std::size_t>(call);
    std::vector<Ref<Component>>& listed = _called[index];

    // By index, since a call may enable further components.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].Get();
        if (component && component->_running && component->_started) {
            component->Invoke(METHODS[index]);
        }
    }

    // Done after the walk, since erasing during it would shift the indices. Clearing the flag lets
    // `Enlist` add the component again.
    std::erase_if(listed, [index](const Ref<Component>& component) {
        if (component && !component->_running) component->_listed[index] = false;
        return !component || !component->_running;
    });
}

void World::FinishFrame() {
    // Ending an object may doom others, so this repeats until none are left.
    while (!_doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(_doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
    // The name is taken out first, so a `LoadScene` called while the new scene is built or started
    // holds for the next frame.
    if (const auto name = std::exchange(_nextScene, std::nullopt); name && !_quitting) {
        log::Guarded([this, &name] { SwitchTo(BuildScene(*name)); });
    }
    _destroyed.clear();
}

void World::Quit() {
    if (std::exchange(_quitting, true)) return;
    for (const Ref<Component>& component : FindAll<Component>(Inactive::Include)) {
        // One whose end has come, in a destruction that the quit interrupts, hears nothing more.
        if (component && component->_created && !component->_ended) {
            component->Invoke(&Component::OnQuit);
        }
    }
    DestroyScenes(nullptr);
}

}  // namespace engine
