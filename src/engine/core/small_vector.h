#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// A vector that keeps its first element in itself. Most of those that a frame draws hold one
/// element, which is then read and written without touching any other memory. The elements stay
/// side by side, as in a vector, and adding one may move them all.
template <class T>
class SmallVector {
public:
    T* data() { return _all.empty() ? &_first : _all.data(); }
    const T* data() const { return _all.empty() ? &_first : _all.data(); }
    std::size_t size() const {
        return _all.empty() ? static_cast<std::size_t>(_hasFirst) : _all.size();
    }
    bool empty() const { return size() == 0; }

    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (!_hasFirst) {
            _first = T(std::forward<Args>(args)...);
            _hasFirst = true;
            return _first;
        }
        if (_all.empty()) _all.push_back(std::move(_first));
        return _all.emplace_back(std::forward<Args>(args)...);
    }
    T& push_back(const T& element) { return emplace_back(element); }

    /// Returns where the first of those after the erased ones now stands.
    T* erase(T* from, T* to) {
        if (_all.empty()) {
            if (from == to) return from;
            clear();
            return data();
        }
        const std::ptrdiff_t at = from - _all.data();
        _all.erase(_all.begin() + at, _all.begin() + (to - _all.data()));
        // None left there means none at all, not the first.
        if (_all.empty()) clear();
        return data() + at;
    }

    /// Keeps the memory of those that came after the first.
    void clear() {
        _first = T{};
        _hasFirst = false;
        _all.clear();
    }

private:
    T _first{};
    bool _hasFirst = false;
    /// Every element, the first too, once there is more than one.
    std::vector<T> _all;
};

}  // namespace engine
