#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/asset.h"
#include "engine/tasks/task.h"

namespace engine {

/// One load of the catalogue, whatever its type. Copies refer to the same load, and hold its asset
/// until one of them releases it or all are gone. The default refers to none.
class LoadHandle {
public:
    LoadHandle() = default;
    /// Runs `load` on the next frame, unless the handle is waited for or released before that.
    explicit LoadHandle(std::function<AssetPtr()> load);

    /// The load has begun and has not been released. A scene's is released when the scene ends.
    bool IsValid() const;
    bool IsDone() const { return Completion().IsDone(); }
    /// Ends with the load, and throws the reason if that fails.
    Task<> Completion() const;
    /// Does the load now if it is still pending.
    void Finish() const;
    /// Lets go of the asset. Those who still wait for it are cancelled, among them those whose
    /// wait ended with the load but who resume after the waiter that released it.
    void Release() const;

protected:
    AssetPtr Outcome() const;
    bool IsReleased() const;

private:
    struct State;

    State& Checked() const;

    std::shared_ptr<State> _state;
};

/// A `LoadHandle` that knows its type. `co_await` gives the asset, or throws `AssetError`.
template <class T>
class Loading : public LoadHandle {
public:
    explicit Loading(LoadHandle handle) : LoadHandle(std::move(handle)) {}

    /// Blocks until the asset is there. Throws as `co_await` does.
    std::shared_ptr<T> Wait() const {
        Finish();
        return std::static_pointer_cast<T>(Outcome());
    }

    auto operator co_await() const { return Await(*this).operator co_await(); }

private:
    static Task<std::shared_ptr<T>> Await(Loading loading) {
        co_await loading.Completion();
        // The waiters of one load resume in turn, and one before this may have released it.
        if (loading.IsReleased()) throw Cancelled();
        co_return loading.Wait();
    }
};

}  // namespace engine
