#pragma once

#include "engine/scene/component.h"

namespace engine {
class AnchoredRect;
}

/// Holds a banner's place in the interface.
class AdsBannerSample : public engine::Component {
protected:
    /// Gives the rectangle a banner's size on this screen.
    void ShowSampleBanner();

private:
    /// Null when the object has no rectangle.
    engine::AnchoredRect* rect() const;
};
