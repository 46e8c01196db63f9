// Any text is refused with a reason, or gives a board that can be built, framed, flooded and drawn.

#include <cmath>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/store/record.h"
#include "foundation/addressable_loader.h"
#include "foundation/blocker_every_thing.h"
#include "fuzz/fuzzer.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/camera/camera_adjustor.h"
#include "gameplay/camera/camera_zoom_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/rules/move_manager.h"
#include "scenes/board/board.h"
#include "support/fake_devices.h"

namespace fuzz {
namespace {

using namespace Core::Board;
using Core::Gameplay::Managers::GameController;
namespace Utils = Game::Scripts::Utils;

/// One engine serves every input, as one serves every level of a sitting.
class Stage {
public:
    // The members below, with the runtime among them, already exist when this body builds the
    // scene. The log turns strict only after the first frame, so errors from the start do not end
    // the process.
    Stage() {
        engine::SceneObject& scene = engine::World::Get().ActiveScene();
        scene.AddChild("Rules", [](engine::SceneObject& object) {
            object.Add<BlockerEveryThing>();
            object.Add<GameController>();
            object.Add<Core::Rule::MoveManager>();
        });
        scene.AddChild("Camera", [](engine::SceneObject& object) {
            object.Add<engine::Camera>().isMain = true;
            object.Add<Utils::CameraAdjustor>();
            object.Add<Utils::CameraZoomController>();
        });
        scene.AddChild("Splashes", scenes::AddSplashPool);
        scene.AddChild("Stage", scenes::AddBoard);
        RunFrame();
        _isStrict = true;
    }

    // The count comes from the caller's own reading of the same text, so the built board is
    // compared with the data and not with itself.
    void Play(std::string_view text, std::size_t cellCount) {
        const engine::SceneObject& board = Build(text).Owner();
        Require(board.Get<BoardCellGenerator>()->ActiveCells().size() == cellCount,
                "every usable cell is built");
        RunFrame();

        for (const auto& wall : board.Get<BoardWallGenerator>()->WallObjects()) {
            wall->Clicked();
        }
        // Each wave but the last fills a cell.
        const auto& spread = *board.Get<BoardSpreadController>();
        // The limit grows with the board: 4 cells allow (4 + 1) * 3 = 15 frames. A flood that
        // never settles therefore fails here instead of hanging.
        for (std::size_t frame = 0; spread.IsSpreading(); ++frame) {
            Require(frame < (cellCount + 1) * FRAMES_PER_WAVE, "the flood ends");
            RunFrame();
        }
        RunFrame();
        Require(std::isfinite(engine::Camera::Main()->orthographicSize), "the camera has a size");
    }

private:
    static constexpr float FRAME = 0.1f;
    static constexpr int FRAMES_PER_WAVE = 3;

    static BoardGenerator& Build(std::string_view text) {
        const auto file = engine::TextAsset::Decode(text);
        // The text is cached under the name that level 1 is loaded by, so the load finishes inside
        // the call and the board can be used at once. Each input replaces the one before.
        Utils::AddressableLoader::Instance().RegisterCachedAsset("Level 1", file, {});
        GameController::I()->Clear();
        BoardGenerator::Instance()->LoadAndGenerateLevelSync(1);
        return *BoardGenerator::Instance();
    }

    void RunFrame() { _runtime.RunFrame(FRAME); }

    /// Off at the start, whose warm-up misses the levels and sounds: the assets here are unbuilt.
    bool _isStrict = false;
    // Any error line after the start aborts the run, which turns a logged fault into a saved
    // input. The flag is read at each line, so it must be declared before this member.
    engine::log::Redirect _log{[this](engine::log::Level level, std::string_view line) {
        if (_isStrict && level == engine::log::Level::Error) Fail(line);
    }};
    support::FakeDevices _devices;
    // Declared last, so the log redirect and the devices exist before the runtime starts and
    // outlive it when it ends.
    engine::Runtime _runtime{{.assetsFolder = SPILLWAY_ASSETS_DIR}, _devices.Make()};
};

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for all later ones, so what one level leaves behind meets
    // the next.
    static fuzz::Stage stage;
    const std::string_view text = fuzz::AsText(data, size);

    Core::Board::BoardLevelData level;
    // Reading the text here first separates a refusal from a fault. A RecordError is a correct
    // answer and ends the run; any other exception escapes and counts as a crash.
    try {
        level = Core::Board::BoardLevelData::Read(text);
    } catch (const engine::RecordError&) {
        return 0;
    }
    // The text is passed on, not the parsed level, so the game's whole load path runs too.
    stage.Play(text, level.GetCellsData().size());
    return 0;
}
