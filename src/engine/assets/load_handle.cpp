/*
 * Runs one deferred load whose state all copies of a handle share. The constructor schedules
 * Finish for the next frame, but a caller may finish sooner; whichever comes first takes the
 * function, stores the asset and completes the waiters.
 */
#include "engine/assets/load_handle.h"

#include "engine/assets/asset_folder.h"
#include "engine/assets/loaded_scene.h"

namespace engine {
namespace {

// The handle is taken by value, so the coroutine's copy keeps the state alive until the next frame
// even if the caller drops its own.
Task<> FinishNextFrame(LoadHandle handle) {
    co_await NextFrame();
    handle.Finish();
}

}  // namespace

struct LoadHandle::State {
    /// Empty once it has run or been given up.
    std::function<AssetPtr()> load;
    AssetPtr asset;
    CompletionSource<> completion;
    bool released = false;
};

LoadHandle::LoadHandle(std::function<AssetPtr()> load) : _state(std::make_shared<State>()) {
    _state->load = std::move(load);
    FinishNextFrame(*this).Forget();
}

bool LoadHandle::IsValid() const {
    if (!_state || _state->released) return false;
    const auto* scene = dynamic_cast<const LoadedScene*>(_state->asset.get());
    // A pending load and an asset that is not a scene both pass; a scene counts only while its
    // root exists.
    return !scene || scene->root;
}

Task<> LoadHandle::Completion() const {
    return Checked().completion.GetTask();
}

void LoadHandle::Finish() const {
    const std::shared_ptr<State> state = _state;  // The load or a waiter may drop this handle.
    if (!state || !state->load) return;
    try {
        // The function is emptied before it runs, so a Finish called from inside the load returns
        // at the check above and does not start it again.
        state->asset = std::exchange(state->load, nullptr)();
    } catch (...) {
        state->completion.Fail(std::current_exception());
        return;
    }
    state->completion.Complete();
}

void LoadHandle::Release() const {
    if (!_state) return;
    // The state is cleared before the cancel, so code that the cancel sets off finds the handle
    // already released.
    _state->released = true;
    _state->load = nullptr;
    _state->asset = nullptr;
    _state->completion.Cancel();
}

AssetPtr LoadHandle::Outcome() const {
    Completion().Result();
    return Checked().asset;
}

bool LoadHandle::IsReleased() const {
    return _state && _state->released;
}

LoadHandle::State& LoadHandle::Checked() const {
    if (!_state || _state->released) throw AssetError("the load handle is unset or released");
    return *_state;
}

}  // namespace engine
