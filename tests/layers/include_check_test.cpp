#include "layers/include_check.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

namespace layers {
namespace {

using testing::ElementsAre;

const std::filesystem::path FIXTURE = SPILLWAY_LAYERS_FIXTURE;

// The fixture holds one fault of each kind, beside includes of the same shapes that are allowed:
// down a layer, down the engine's order, within a layer's module, beside the file, from the one
// listed file that reaches up as far as it may, and of the standard library.
TEST(IncludeCheck, FindsEveryFaultOfTheFixtureAndNothingElse) {
    EXPECT_THAT(
        Check(FIXTURE, ReadOrder(FIXTURE / "layers.txt")),
        ElementsAre(
            "engine/audio: is not in the order",
            "engine/core/object.h:3: includes engine/render/sprite.h, but the module render does "
            "not stand below core",
            "engine/render/painter.cpp:2: includes gameplay/board/board.h, of the higher layer "
            "gameplay",
            "gameplay/board/board.h: is listed as reaching up, but only a .cpp file may",
            "gameplay/board/board.h:5: includes presentation/hud/hud.h, of the higher layer "
            "presentation",
            "gameplay/board/warm_up.cpp:2: includes presentation/hud/hud.h, of the higher layer "
            "presentation",
            "gameplay/flow/bridge.cpp:2: includes services/ads/ads.h, above presentation, the "
            "highest layer that it is listed to reach",
            "gameplay/flow/gone.cpp: is listed as reaching up, but missing",
            "gameplay/flow/quiet.cpp: is listed as reaching up, but includes nothing above its "
            "layer"));
}

TEST(IncludeCheck, ModulesOnOneLineIncludeNoneOfEachOther) {
    Order order = ReadOrder(FIXTURE / "layers.txt");
    order.modules["engine"] = {{"core", 0}, {"render", 0}, {"runtime", 1}, {"audio", 1}};
    const auto faults = Check(FIXTURE, order);
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(
                            "engine/render/sprite.h:5: includes engine/core/object.h, but the "
                            "module core does not stand below render")));
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(
                            "engine/runtime.h:3: includes engine/audio/clip.h, but the module "
                            "audio does not stand below runtime")));
}

TEST(IncludeCheck, RefusesAnOrderThatItCannotRead) {
    const std::filesystem::path file = SPILLWAY_LAYERS_SCRATCH;
    for (const std::string text : {
             "",                                            // no layers
             "engine\n[layers]\nengine\n",                  // a line before the first section
             "[layers]\nplatform engine\n",                 // two layers on a line
             "[layers]\nengine\n[engnie]\ncore\n",          // a section that is no layer
             "[layers]\nengine\n[engine]\ncore\ncore\n",    // a module placed twice
             "[layers]\nengine\n[upward]\nengine/a.cpp\n",  // a file without its layer
         }) {
        std::ofstream(file) << text;
        EXPECT_THROW(ReadOrder(file), std::runtime_error) << text;
    }
    std::filesystem::remove(file);
    EXPECT_THROW(ReadOrder(file), std::runtime_error);
}

}  // namespace
}  // namespace layers
