/*
 * Sizes a banner's place so that it keeps about the same physical size on screens of different
 * density.
 */
#include "services/ads/ads_banner_sample.h"

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/anchored_rect.h"

namespace {

/// In pixels, on a screen of `REFERENCE_DPI`.
constexpr engine::Vec2 BANNER_SIZE{350, 50};
constexpr float REFERENCE_DPI = 160;

}  // namespace

void AdsBannerSample::ShowSampleBanner() {
    if (engine::AnchoredRect* area = rect()) {
        // At 320 dots per inch the factor is 320 / 160 = 2, which gives 700 × 100 pixels.
        area->SetSizeOffset(BANNER_SIZE * engine::Screen::Get().Dpi() / REFERENCE_DPI);
    }
}

engine::AnchoredRect* AdsBannerSample::rect() const {
    return Owner().Get<engine::AnchoredRect>();
}
