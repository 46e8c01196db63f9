#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "foundation/addressable_loader.h"
#include "foundation/blocker_every_thing.h"
#include "gameplay/board/board_cell_generator.h"
#include "gameplay/board/board_generator.h"
#include "gameplay/board/board_spread_controller.h"
#include "gameplay/board/board_wall_generator.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/rules/move_manager.h"
#include "scenes/board/board.h"
#include "support/interface_fixture.h"

namespace support {

/// The board with its rules and a camera, and no level flow: a test gives the level as a text.
class BoardFixture : public InterfaceFixture {
protected:
    using GameController = Core::Gameplay::Managers::GameController;
    using EndGameState = Core::Gameplay::Managers::EndGameState;

    /// Water, a breakable wall, and a dry cell.
    static constexpr std::string_view TWO_CELLS =
        R"({"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},{"cell":{"x":1}})";

    BoardFixture() {
        camera.isMain = true;
        Spawn<BlockerEveryThing>();
        Scene().AddChild("Splashes", scenes::AddSplashPool);
        Scene().AddChild("Stage", scenes::AddBoard);
        RunFrames(2);
        TakeInfo();
    }

    static Core::Board::BoardGenerator& Generator() {
        return *Core::Board::BoardGenerator::Instance();
    }
    static Core::Board::BoardCellGenerator& Cells() {
        return *Generator().Owner().Get<Core::Board::BoardCellGenerator>();
    }
    static Core::Board::BoardWallGenerator& Walls() {
        return *Generator().Owner().Get<Core::Board::BoardWallGenerator>();
    }

    /// Loads the text as a level file that is in the cache, so the board stands on return.
    static void LoadText(std::string_view json) {
        const auto file = engine::TextAsset::Decode(json);
        file->name = "Level 99";
        Game::Scripts::Utils::AddressableLoader::Instance().RegisterCachedAsset(file->name, file,
                                                                                {});
        Generator().LoadAndGenerateLevelSync(99);
    }

    static void Load(std::string_view cells, int moves = 9, engine::Vec2i size = {5, 3}) {
        LoadText(fmt::format(R"({{"moveCount":{},"size":{{"x":{},"y":{}}},"cells":[{}]}})", moves,
                             size.x, size.y, cells));
    }

    static void Break(std::string_view wall) {
        Generator().WallRoot()->FindChild(wall)->Get<Core::Board::Wall>()->Clicked();
    }

    /// One character a cell, in file order: '~' for water and '.' for none.
    static std::string Water() {
        std::string picture;
        for (const auto& cell : Cells().ActiveCells()) {
            picture += cell->FillStatus() ? '~' : '.';
        }
        return picture;
    }

    /// Notes each raise of the event in `heard`.
    template <class... Args>
    void Listen(engine::Event<Args...>& event, const std::string& name) {
        event.Add(&Scene(), [this, name](const auto&...) { heard.push_back(name); });
    }

    engine::Camera& camera = Spawn<engine::Camera>();
    GameController& controller = Spawn<GameController>();
    Core::Rule::MoveManager& moves = Spawn<Core::Rule::MoveManager>();
    Lines heard;
};

}  // namespace support
