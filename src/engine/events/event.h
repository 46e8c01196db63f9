#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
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

/// The class that declares a method.
template <class M>
struct MethodClass;
template <class R, class C, class... P>
struct MethodClass<R (C::*)(P...)> {
    using Type = C;
};
template <class R, class C, class... P>
struct MethodClass<R (C::*)(P...) const> {
    using Type = C;
};
template <class R, class C, class... P>
struct MethodClass<R (C::*)(P...) noexcept> {
    using Type = C;
};
template <class R, class C, class... P>
struct MethodClass<R (C::*)(P...) const noexcept> {
    using Type = C;
};

/// Where a handler stands among those of one event. Handlers run by turn, and within a turn in
/// the order in which they were added. A turn other than `Normal` says that the order matters,
/// which a comment at the subscription explains.
enum class Turn : signed char { Early = -1, Normal = 0, Late = 1 };

class Subscriptions;

/// Whether one subscription still stands. The event's list, the raises that run over a snapshot
/// of it and the record that made it share it, so that an end is seen by a raise in progress.
struct Subscription {
    std::uint64_t serial;  ///< Renewed when the handler is listened for again.
    bool ended = false;
};

/// What a record of subscriptions needs of an event, whatever its arguments: a way to end one
/// subscription, and a sign, shared weakly, that the event still exists.
class EventBase {
public:
    /// The handlers that raises have skipped, in the whole process, because their subscription
    /// ended during the raise while their owner was still there. Counted for the tests.
    static inline std::uint64_t endedDuringRaises = 0;

    EventBase() = default;
    /// A copy is another event: no record knows of its subscriptions. Assigning copies nothing
    /// here either, so assigning an event to itself is harmless.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) {  // NOLINT(bugprone-unhandled-self-assignment)
        return *this;
    }

protected:
    ~EventBase() = default;

    /// Unique in the process, so that a record never ends a subscription it did not make.
    static std::uint64_t NextSerial() {
        static std::uint64_t last = 0;
        return ++last;
    }

private:
    friend class Subscriptions;

    virtual void Unsubscribe(std::uint64_t serial) = 0;

    std::weak_ptr<EventBase*> Anchor() {
        if (!_anchor) _anchor = std::make_shared<EventBase*>(this);
        return _anchor;
    }

    std::shared_ptr<EventBase*> _anchor;  ///< Made when a record first subscribes; ends with this.
};

/// A multicast notification. Handlers run in the order in which they were added, unless their
/// `Turn` says otherwise.
///
/// Every handler has an owner and ends with it, so even a static event never calls into a
/// destroyed object, and is empty again once a scene is gone. A component subscribes through
/// `Component::Listen`, which ends each subscription with the phase it was made in.
template <class... Args>
class Event : public EventBase {
public:
    Event() = default;
    /// The copy has the same handlers, under subscriptions of its own.
    Event(const Event& other) : EventBase(other) { CopyHandlers(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyHandlers(other);
        }
        return *this;
    }
    /// A raise in progress finishes, over its snapshot.
    virtual ~Event() = default;

    /// Adds `owner->method`. The pair is the handler's identity.
    template <std::derived_from<Object> Owner, Method M>
    void Add(Owner* owner, M method, Turn turn = Turn::Normal) {
        Append(owner, KeyOf(method), BindCall(owner, method), turn);
    }

    /// Adds a function that lasts as long as `owner`, or until `RemoveAll(owner)`. No record
    /// knows of a handler added here: for a component, it outlasts the component's end, and runs
    /// until its object's destruction is over.
    template <std::invocable<Args...> Function>
    void Add(const Object* owner, Function function, Turn turn = Turn::Normal) {
        Append(owner, {}, std::move(function), turn);
    }

    /// Removes the latest subscription of `owner->method`, if there is one.
    template <Method M>
    void Remove(const Object* owner, M method) {
        RemoveLatest(owner, KeyOf(method));
    }

    /// Removes the handler, then adds it: it is subscribed once, and last.
    template <std::derived_from<Object> Owner, Method M>
    void AddOnce(Owner* owner, M method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(Edit(), [owner](const Handler& each) {
            if (each.owner != owner->Id()) return false;
            each.subscription->ended = true;
            return true;
        });
    }

    void Clear() {
        if (!_handlers) return;
        for (const Handler& each : *_handlers) {
            each.subscription->ended = true;
        }
        _handlers.reset();
    }

    bool HasHandlers() const {
        return _handlers && std::any_of(_handlers->begin(), _handlers->end(),
                                        [](const Handler& each) { return each.owner.IsAlive(); });
    }

    /// Calls the handlers that are subscribed now, but for those whose subscription has ended
    /// (or whose owner is gone) when their turn comes: a handler that an earlier one removes, or
    /// whose owner it disables or destroys, is not called. One added meanwhile waits for the next
    /// raise. What a handler throws reaches the caller.
    void Raise(Args... arguments) const {
        const std::shared_ptr<const Handlers> snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.owner.IsAlive()) continue;
            if (handler.subscription->ended) {
                ++endedDuringRaises;
                continue;
            }
            (*handler.call)(arguments...);
        }
    }

private:
    friend class Subscriptions;

    /// The bytes of a pointer to a member function, or the address that stands for the type of
    /// a function object.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    using Call = std::function<void(Args...)>;

    struct Handler {
        Identity owner;
        Key key;
        Turn turn;
        std::shared_ptr<Subscription> subscription;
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

    /// One key for every function object of one type: the lambda written at one place.
    template <class Function>
    static Key KeyOfType() {
        static const char tag = 0;
        const char* address = &tag;
        Key key{};
        std::memcpy(key.data(), &address, sizeof(address));
        return key;
    }

    template <class Owner, Method M>
    static Call BindCall(Owner* owner, M method) {
        return [owner, method](Args... arguments) { (owner->*method)(arguments...); };
    }

    /// The list, copied first if a raise is running over it.
    Handlers& Edit() {
        if (_handlers.use_count() != 1) {
            _handlers = std::make_shared<Handlers>(_handlers ? *_handlers : Handlers());
        }
        return *_handlers;
    }

    /// Adds a handler under `subscription`, which goes on if it is given (the handler was
    /// listened for again), and is new otherwise.
    std::shared_ptr<Subscription> Append(const Object* owner, Key key, Call call, Turn turn,
                                         std::shared_ptr<Subscription> subscription = {}) {
        Handlers& handlers = Edit();
        std::erase_if(handlers, [](const Handler& each) { return !each.owner.IsAlive(); });
        const auto place = std::find_if(handlers.begin(), handlers.end(),
                                        [turn](const Handler& each) { return each.turn > turn; });
        if (subscription) {
            subscription->serial = NextSerial();
        } else {
            subscription = std::make_shared<Subscription>(Subscription{NextSerial()});
        }
        handlers.insert(
            place, {owner->Id(), key, turn, subscription, std::make_shared<Call>(std::move(call))});
        return subscription;
    }

    /// Takes the latest handler of `owner` and `key` off the list, and gives its subscription,
    /// which has not ended.
    std::shared_ptr<Subscription> Take(const Object* owner, const Key& key) {
        if (!_handlers) return {};
        for (std::size_t i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i].owner != owner->Id() || (*_handlers)[i].key != key) continue;
            Handlers& handlers = Edit();
            const auto place = handlers.begin() + static_cast<std::ptrdiff_t>(i);
            std::shared_ptr<Subscription> taken = place->subscription;
            handlers.erase(place);
            return taken;
        }
        return {};
    }

    void RemoveLatest(const Object* owner, const Key& key) {
        if (const auto taken = Take(owner, key)) taken->ended = true;
    }

    /// Takes the handler of subscription `serial` off the list, if it is there, and gives its
    /// subscription, which has not ended.
    std::shared_ptr<Subscription> Take(std::uint64_t serial) {
        if (!_handlers) return {};
        const auto found = std::find_if(
            _handlers->begin(), _handlers->end(),
            [serial](const Handler& each) { return each.subscription->serial == serial; });
        if (found == _handlers->end()) return {};
        const auto index = found - _handlers->begin();
        Handlers& handlers = Edit();
        std::shared_ptr<Subscription> taken =
            handlers[static_cast<std::size_t>(index)].subscription;
        handlers.erase(handlers.begin() + index);
        return taken;
    }

    void Unsubscribe(std::uint64_t serial) override {
        if (const auto taken = Take(serial)) taken->ended = true;
    }

    void CopyHandlers(const Event& other) {
        if (!other._handlers) return;
        auto copies = std::make_shared<Handlers>(*other._handlers);
        for (Handler& each : *copies) {
            each.subscription = std::make_shared<Subscription>(Subscription{NextSerial()});
        }
        _handlers = std::move(copies);
    }

    std::shared_ptr<Handlers> _handlers;
};

/// A record of subscriptions, so that they end together: when `End` is called, or when the
/// record itself ends. It makes no second subscription of a handler: subscribing one again moves
/// the record's own subscription of it last, if that stands, and otherwise the latest that stands,
/// whoever made it, which is the record's from then on. A subscription of the same handler that
/// `Event::Add` made beside it is not the record's, and stays where it stands.
///
/// The record holds its events weakly, so either may end first. Their owners it does not hold at
/// all: a handler still ends with its owner, recorded or not.
class Subscriptions {
public:
    Subscriptions() = default;
    /// A copy has subscribed to nothing.
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { End(); }

    /// Adds `owner->method`, in place of any subscription of it that stood before.
    template <class... Args, std::derived_from<Object> Owner, Method M>
    void Add(Event<Args...>& event, Owner* owner, M method, Turn turn = Turn::Normal) {
        Record(event, owner, Event<Args...>::KeyOf(method), Event<Args...>::BindCall(owner, method),
               turn);
    }

    /// Adds a function, in place of any subscription that the same function object, written at
    /// the same place, made for `owner` before.
    template <class... Args, std::invocable<Args...> Function>
    void Add(Event<Args...>& event, const Object* owner, Function function,
             Turn turn = Turn::Normal) {
        Record(event, owner, Event<Args...>::template KeyOfType<Function>(), std::move(function),
               turn);
    }

    /// Ends every subscription made through this record that still stands, even on an event that
    /// is gone, whose last raise may still be running.
    void End() {
        for (const Entry& entry : std::exchange(_entries, {})) {
            if (entry.subscription->serial != entry.serial) continue;  // Another record's now.
            entry.subscription->ended = true;
            if (const auto event = entry.event.lock()) (*event)->Unsubscribe(entry.serial);
        }
    }

    bool IsEmpty() const { return _entries.empty(); }

private:
    struct Entry {
        std::weak_ptr<EventBase*> event;  ///< Which event it is: an address may be had again.
        Identity owner;
        std::array<std::byte, 2 * sizeof(void*)> key;
        std::shared_ptr<Subscription> subscription;
        std::uint64_t serial;  ///< The subscription's when this record made it.
    };

    template <class... Args>
    void Record(Event<Args...>& event, const Object* owner, const typename Event<Args...>::Key& key,
                typename Event<Args...>::Call call, Turn turn) {
        // Listening again for a handler that stands moves it last, and is no end of it: this
        // record's own subscription of it, if that stands, so that none that it made outlives it
        // when another of the same handler (added to the event directly) came after; otherwise
        // the latest, whoever made it.
        std::shared_ptr<Subscription> standing;
        for (const Entry& each : _entries) {
            const auto anchor = each.event.lock();
            if (anchor && *anchor == &event && each.owner == owner->Id() && each.key == key &&
                each.subscription->serial == each.serial) {
                standing = event.Take(each.serial);
            }
        }
        if (!standing) standing = event.Take(owner, key);
        // What the event no longer holds: this handler's earlier subscription, and any made on an
        // event that has ended and whose last raise, if any, is over. One made on an event that
        // stood at the same address before is not this event's, and ends with the record still.
        std::erase_if(_entries, [&](const Entry& each) {
            const auto anchor = each.event.lock();
            return (!anchor && each.subscription.use_count() == 1) ||
                   (anchor && *anchor == &event && each.owner == owner->Id() && each.key == key);
        });
        auto subscription = event.Append(owner, key, std::move(call), turn, std::move(standing));
        const std::uint64_t serial = subscription->serial;
        _entries.push_back({event.Anchor(), owner->Id(), key, std::move(subscription), serial});
    }

    std::vector<Entry> _entries;
};

}  // namespace engine
