#pragma once

#include "engine/core/service.h"
#include "platform/video/font.h"

namespace engine {

/// The one font that all text is set in. Constructing it throws if the font is not installed.
class Typeface : public Service<Typeface>, public platform::Font {
public:
    Typeface() : Font(platform::FindGameFont()) {}
};

}  // namespace engine
