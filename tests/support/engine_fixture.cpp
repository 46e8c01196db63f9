/*
 * Sorts log lines by level into the lists that tests take, and drives the engine in fixed steps.
 */
#include "support/engine_fixture.h"

namespace support {

using engine::log::Level;

EngineFixture::EngineFixture()
    : _log([this](Level level, std::string_view text) {
          Lines& lines = level == Level::Info      ? _info
                         : level == Level::Warning ? _warnings
                                                   : _errors;
          lines.emplace_back(text);
      }),
      config{.assetsFolder = SPILLWAY_ASSETS_DIR} {
    Restart();
}

EngineFixture::~EngineFixture() {
    // Quitting comes first, so that lines logged during shutdown are judged too.
    Quit();
    EXPECT_THAT(_warnings, testing::IsEmpty());
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineFixture::Restart() {
    // `emplace` destroys the running engine before it builds the next, so two never coexist.
    runtime.emplace(config, devices.Make());
}

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        runtime->RunFrame(FRAME);
    }
}

void EngineFixture::RunSeconds(float seconds) {
    RunFrames(engine::RoundToInt(seconds / FRAME));
}

}  // namespace support
