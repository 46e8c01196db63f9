#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

/// Thrown by the use of an empty `Ref`. The frame loop logs it and goes on.
class AbsentObject : public std::logic_error {
public:
    AbsentObject() : std::logic_error("use of an object that is unset or destroyed") {}
};

/// A weak reference to an `Object`: the only way to hold one across frames. It tests as false when
/// it was never set and once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _id(object ? object->Id() : Identity{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires(std::is_convertible_v<Derived*, T*>)
        : _object(other.Get()), _id(other.Id()) {}

    /// Null when absent. The pointer is good until the frame ends.
    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    Identity Id() const { return _id; }

    explicit operator bool() const { return _id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_id.IsAlive()) throw AbsentObject();
        return _object;
    }

    /// Two references are equal when they were made from the same object, alive or not.
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const = delete;

private:
    friend struct std::hash<Ref>;

    T* _object = nullptr;
    Identity _id;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return hash<T*>{}(ref._object); }
};
