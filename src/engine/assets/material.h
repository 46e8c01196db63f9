#pragma once

#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/core/color.h"

namespace engine {

/// A named surface. The game is flat, so a colour says all there is to say.
class Material : public DataAsset<Material> {
public:
    Color color;

    void Describe(RecordFields& fields) { fields.Add("color", color); }
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace engine
