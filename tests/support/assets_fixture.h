#pragma once

#include <string_view>

#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace support {

/// An `EngineFixture` for tests that bring their own assets.
class AssetsFixture : public EngineFixture {
protected:
    /// Restarts the engine on `assets`. Its other files may be written later.
    void UseCatalogue(std::string_view json) {
        assets.Write("catalogue.json", json);
        config.assetsFolder = assets.Path();
        Restart();
    }

    TemporaryFolder assets;
};

}  // namespace support
