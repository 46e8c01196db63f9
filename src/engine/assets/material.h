#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/color.h"

namespace engine {

/// A named surface. The game is flat, so a colour says all there is to say.
class Material : public Asset {
public:
    Color color;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace engine
