#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// The screen as the game sees it. It is fixed at launch: a resized window scales the picture and
/// the touches, and the game never notices.
class Screen : public Service<Screen> {
public:
    Screen(Vec2i size, float dpi) : _size(size), _dpi(dpi) {}

    /// In pixels.
    Vec2i Size() const { return _size; }
    float Aspect() const {
        return _size.y > 0 ? static_cast<float>(_size.x) / static_cast<float>(_size.y) : 1;
    }
    /// 0 when the screen does not report it.
    float Dpi() const { return _dpi; }

private:
    Vec2i _size;
    float _dpi;
};

}  // namespace engine
