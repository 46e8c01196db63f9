#pragma once

#include <stdexcept>

namespace engine {

/// Base of an engine module that exists once at a time. The `Runtime` owns each one, and the rest
/// of the code reaches it through `T::Get()`.
template <class T>
class Service {
public:
    static T& Get() {
        if (!_current) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*_current);
    }

    /// For destructors that may run after the runtime has ended.
    static bool Exists() { return _current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (_current) throw std::logic_error("the engine is already running");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace engine
