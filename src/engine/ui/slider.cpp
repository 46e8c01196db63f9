/*
 * Each setter ends in `SetValue`, which clamps the value and anchors the fill to match.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetFill(Ref<AnchoredRect> fill) {
    _fill = fill;
    SetValue(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    // In a range of 10 to 20, 15 gives 0.5. An empty range gives 0, not a division by zero.
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill) _fill->SetAnchors(anchor::BOTTOM_LEFT, {fraction, 1});
}

}  // namespace engine
