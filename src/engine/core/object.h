#pragma once

#include <cstdint>

namespace engine {

/// Names one `Object` and tells, for ever after, whether it still lives. A slot is reused once its
/// object is gone, but under a new generation, so an old identity never comes back to life.
class Identity {
public:
    bool IsAlive() const { return _slot != nullptr && *_slot == _generation; }
    bool operator==(const Identity&) const = default;

private:
    friend class Object;

    std::uint64_t* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// Anything that can be referred to weakly, own an event handler or be the target of a tween.
class Object {
public:
    Object();
    /// A copy is another object: what refers to the original does not refer to it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Identity Id() const { return _id; }
    bool IsAlive() const { return _id.IsAlive(); }

protected:
    /// Makes the object absent to every reference, ahead of the release of its memory.
    void Retire();

private:
    Identity _id;
};

}  // namespace engine
