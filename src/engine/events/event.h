#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// A multicast notification. Handlers run in the order in which they were added.
///
/// Every handler has an owner and ends with it, so even a static event never calls into a
/// destroyed object, and is empty again once a scene is gone.
template <class... Args>
class Event {
public:
    /// Adds `owner->method`. The pair is the handler's identity.
    template <std::derived_from<Object> Owner, Method M>
    void Add(Owner* owner, M method) {
        Append(owner, KeyOf(method),
               [owner, method](Args... arguments) { (owner->*method)(arguments...); });
    }

    /// Adds a function that lasts as long as `owner`, or until `RemoveAll(owner)`.
    template <std::invocable<Args...> Function>
    void Add(const Object* owner, Function function) {
        Append(owner, {}, std::move(function));
    }

    /// Removes the latest subscription of `owner->method`, if there is one.
    template <Method M>
    void Remove(const Object* owner, M method) {
        if (!_handlers) return;
        const Key key = KeyOf(method);
        for (std::size_t i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i].owner != owner->Id() || (*_handlers)[i].key != key) continue;
            Handlers& handlers = Edit();
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    /// Removes the handler, then adds it: it is subscribed once, and last.
    template <std::derived_from<Object> Owner, Method M>
    void AddOnce(Owner* owner, M method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(Edit(), [owner](const Handler& each) { return each.owner == owner->Id(); });
    }

    void Clear() { _handlers.reset(); }

    bool HasHandlers() const {
        return _handlers && std::any_of(_handlers->begin(), _handlers->end(),
                                        [](const Handler& each) { return each.owner.IsAlive(); });
    }

    /// Calls the handlers that are subscribed now, but for those whose owner is gone when their
    /// turn comes. What a handler throws reaches the caller.
    void Raise(Args... arguments) const {
        const std::shared_ptr<const Handlers> snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner.IsAlive()) (*handler.call)(arguments...);
        }
    }

private:
    /// The bytes of a pointer to a member function.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    using Call = std::function<void(Args...)>;

    struct Handler {
        Identity owner;
        Key key;
        std::shared_ptr<Call> call;  ///< Shared with the snapshots, since it may have state.
    };
    using Handlers = std::vector<Handler>;

    template <Method M>
    static Key KeyOf(M method) {
        static_assert(sizeof(method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    /// The list, copied first if a raise is running over it.
    Handlers& Edit() {
        if (_handlers.use_count() != 1) {
            _handlers = std::make_shared<Handlers>(_handlers ? *_handlers : Handlers());
        }
        return *_handlers;
    }

    void Append(const Object* owner, Key key, Call call) {
        Handlers& handlers = Edit();
        std::erase_if(handlers, [](const Handler& each) { return !each.owner.IsAlive(); });
        handlers.push_back({owner->Id(), key, std::make_shared<Call>(std::move(call))});
    }

    std::shared_ptr<Handlers> _handlers;
};

}  // namespace engine
