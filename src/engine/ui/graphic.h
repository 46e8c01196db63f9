#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

/// What images and labels have in common.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    /// Whether its rectangle stops touches from reaching what lies under it, however transparent
    /// it is. A button or a trigger catches its own. Read at each touch.
    bool catchesTouches = false;

protected:
    bool CatchesTouchAt(Vec2 screen) const override {
        return catchesTouches && Area().ContainsScreenPoint(screen);
    }

private:
    Color _color;
};

}  // namespace engine
