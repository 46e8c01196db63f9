#pragma once

#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {

/// A bar that shows a value. It takes no touches.
class Slider : public Widget {
public:
    AnchoredRect* Fill() const { return _fill.Get(); }
    /// The slider anchors `fill` over the left part of its parent: none of it at the minimum, all
    /// at the maximum. The fill's size offset is kept, so one can leave it a stub at the minimum.
    void SetFill(Ref<AnchoredRect> fill);

    void SetRange(float min, float max);

    float Value() const { return _value; }
    /// Held within the range.
    void SetValue(float value);

private:
    Ref<AnchoredRect> _fill;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace engine
