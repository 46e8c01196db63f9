/*
 * Builds boards from level texts and checks the cells, walls, events and logged errors that
 * result. The fixture puts each text in the asset cache, so a load normally ends inside the call;
 * levels loaded by number may instead need a few frames. Event names are collected in one list,
 * which shows both what was raised and in which order. Errors are taken from the log and compared.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/game_particle_pooler.h"
#include "gameplay/board_fixture.h"

namespace Core::Board {
namespace {

using engine::Vec3;
using support::Lines;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(LevelFile, AbsentAndNullKeysTakeTheirDefaultsAndUnusableCellsAreLeftOut) {
    // The key SIZE is found although the code names it in small letters. Of the five entries two
    // are kept, and the one at x 5 is dropped because it is not in use.
    const auto level = BoardLevelData::Read(R"({"SIZE":{"x":2,"y":1},"id":7,"cells":[
        null, {}, {"cell":{"x":5,"isUsing":false}},
        {"cell":{"x":1,"edges":null,"portalNeighborID":null}}, {"cell":{"x":1,"cellStatus":2}}]})");

    EXPECT_EQ(level.duration, 180);
    EXPECT_EQ(level.levelId, 7);
    EXPECT_EQ(level.size->x, 2);
    EXPECT_EQ(level.GetCellsData().size(), 2u);
    EXPECT_EQ(level.GetCellData(1, 0)->cellStatus, CellStatusType::Empty);
    EXPECT_EQ(level.GetCellData(5, 0), nullptr);
}

class Building : public support::BoardFixture {
protected:
    /// The walls between two cells, each as its name and its type's number.
    static Lines InnerWalls() {
        Lines names;
        for (const auto& wall : Walls().WallObjects()) {
            // Walls of the outer frame have no parent and are skipped.
            if (!wall->TryGetParent()) continue;
            names.push_back(
                fmt::format("{} {}", wall->Owner().name, static_cast<int>(wall->Type())));
        }
        return names;
    }
};

TEST_F(Building, AFirstLoadEndsOnALaterFrameAndASecondInsideTheCall) {
    Listen(BoardGenerator::OnLevelDataLoaded, "data");
    Listen(BoardGenerator::OnCompleteGenerateBoard, "board");

    // Nothing is heard on return because the file is not in the cache yet. The next load of the
    // same level finds it there and raises both events before it returns.
    Generator().LoadAndGenerateLevelSync(3);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("data", "board"));

    // The reference turns false when its cell is destroyed, which proves that the second load
    // replaced the cells. The equal wall count shows that the old walls did not stay beside the
    // new ones.
    const engine::Ref<Cell> old = Cells().ActiveCells().front();
    const std::size_t wallCount = Walls().WallObjects().size();
    Generator().LoadAndGenerateLevelSync(3);
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_FALSE(old);
    EXPECT_EQ(Walls().WallObjects().size(), wallCount);
}

TEST_F(Building, ABoardDestroyedInALoadOrAFloodEndsThemQuietlyButTheLoadsRunOn) {
    Load(TWO_CELLS);
    Listen(BoardGenerator::OnLevelDataLoaded, "data");
    Listen(BoardGenerator::OnCompleteGenerateBoard, "board");
    Listen(BoardSpreadController::OnSpreadEnd, "end");
    // The broken wall starts a flood and the two loads are still waiting when the board is
    // destroyed, so all three are cut off midway.
    Break("Wall_R_0_0");
    Generator().LoadAndGenerateLevelSync(3);
    Generator().LoadAndGenerateLevelSync(0);

    Generator().Owner().DestroyNow();
    RunSeconds(1);

    EXPECT_THAT(heard, IsEmpty());
    // The loads themselves still finish: the missing level 0 is reported and level 3 reaches the
    // cache, though no board is there to use it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("'Level 0'"),
                            "[BoardGenerator] Could not load level JSON asset for level index 0!"));
    EXPECT_TRUE(
        Game::Scripts::Utils::AddressableLoader::Instance().GetCachedAsset<engine::TextAsset>(
            "Level 3"));
}

TEST_F(Building, TheFrameIsCentredOnTheOriginAndEveryOpenEdgeIsWalledIn) {
    Load(R"({"cell":{"x":0,"y":0,"edges":{"R":1}}})");

    // The fixture's size is 5 by 3, so cell (0, 0) lies at -(5 - 1) / 2 = -2 and -(3 - 1) / 2 =
    // -1.
    EXPECT_EQ(Cells().GetCell(0, 0)->Owner().Position(), Vec3(-2, -1, 0));
    Lines walls;
    for (const auto& wall : Walls().WallObjects()) {
        // The cell declares a breakable right side, but with no neighbour beyond it the wall is
        // unbreakable all the same.
        EXPECT_EQ(wall->Type(), WallType::Unbreakable);
        const Vec3 at = wall->Owner().LocalPosition();
        walls.push_back(fmt::format("{} {} {} {}", wall->Owner().name, at.x, at.y,
                                    wall->Owner().LocalRotation()));
    }
    EXPECT_THAT(walls, ElementsAre("Wall_R_0_0 0.5 0 90", "Wall_L_0_0 -0.5 0 90",
                                   "Wall_D_0_0 0 0.5 0", "Wall_T_0_0 0 -0.5 0"));
}

TEST_F(Building, TheFirstCellThatDeclaresASideDecidesItsWall) {
    // In turn: the right side of the first cell wins over the second's; an undeclared 0 leaves the
    // choice to the second cell, which also names the wall; -1 opens the passage without a wall;
    // and 7 builds no wall yet keeps the way closed.
    const struct {
        int right;
        int left;
        Lines walls;
        bool open;
    } cases[] = {
        {1, 2, {"Wall_R_0_0 1"}, false},
        {0, 2, {"Wall_L_1_0 2"}, false},
        {0, -1, {}, true},
        {7, 0, {}, false},
    };
    for (const auto& each : cases) {
        // Doubled braces are how fmt writes a single one.
        Load(fmt::format(
            R"({{"cell":{{"edges":{{"R":{}}}}}}},{{"cell":{{"x":1,"edges":{{"L":{}}}}}}})",
            each.right, each.left));
        EXPECT_EQ(InnerWalls(), each.walls);
        EXPECT_EQ(Cells().GetCell(0, 0)->CanSpreadRight(), each.open);
        EXPECT_EQ(Cells().GetCell(1, 0)->CanSpreadLeft(), each.open);
    }
}

TEST_F(Building, AFaultyLevelIsRefusedWithItsReasonAndChangesNothing) {
    Load(TWO_CELLS);
    // The pointer itself is compared at the end, so a reload of equal data would also be noticed.
    const LevelDataPtr before = Generator().CurrentLevelData();
    Listen(BoardGenerator::OnLevelDataLoaded, "data");

    // The faults range from broken text and a missing size to numbers that do not fit:
    // 3,000,000,000 passes the largest 32-bit int.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"size":)", "Level 99: "},
        {R"({"moveCount":3})", "no \"size\""},
        {R"({"size":{},"moveCount":3000000000})", "moveCount"},
        {R"({"size":{"x":-2147483648}})", "out of range"},
        {R"({"size":{},"cells":[{"cell":{"x":2147483647}}]})", "out of range"},
    };
    for (const auto& [text, reason] : cases) {
        LoadText(text);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(
                        StartsWith("[BoardGenerator] Failed to parse level JSON from Level 99"),
                        HasSubstr(reason))));
    }
    // Level 0 is not in the cache, so its failure arrives on a later frame.
    Generator().LoadAndGenerateLevelSync(0);
    RunFrames(2);
    EXPECT_EQ(TakeErrors().back(),
              "[BoardGenerator] Could not load level JSON asset for level index 0!");

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Generator().CurrentLevelData(), before);
    EXPECT_EQ(Water(), "~.");
}

TEST_F(Building, ATextWithNoLevelLeavesTheBoardButNotItsData) {
    Load(TWO_CELLS);
    Listen(BoardGenerator::OnLevelDataLoaded, "data");

    // Unlike a faulty text, an empty one gives no reason in the log and sets the current data to
    // null, while the cells built before stay in place.
    LoadText("");

    EXPECT_THAT(TakeErrors(),
                ElementsAre("[BoardGenerator] Failed to parse level JSON from Level 99"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Generator().CurrentLevelData(), nullptr);
    EXPECT_EQ(Water(), "~.");
}

TEST_F(Building, AFaultySceneIsReportedAndBuiltAsFarAsItGoes) {
    // No level has been loaded yet, so there is no data to build from.
    Generator().GenerateBoard();
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to deserialize level JSON!"));

    // A template without a Cell component takes the place of the cell prefab. The object made from
    // it must not stay under the root, hence the child count of 0.
    Cells().portalPrefab = engine::MakeTemplate("Bare", [](engine::SceneObject&) {});
    Cells().cellPrefab = Cells().portalPrefab;
    Load(R"({"cell":{"x":4,"y":2}})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cell prefab does not contain Cell component! Cell: (4, 2)"));
    EXPECT_EQ(Generator().CellRoot()->ChildCount(), 0u);

    Generator().wallRoot = nullptr;
    Generator().GenerateBoard();
    EXPECT_THAT(TakeErrors(), ElementsAre("Board Root is not assigned!"));
}

TEST_F(Building, EachRoundOfSixBoardsUsesEveryWaterColourOnce) {
    // This is a copy, so reordering the shared list during the loads cannot change what the rounds
    // are compared with.
    const auto firstOrder = *BoardCellGenerator::WaterColors;
    std::array<std::array<engine::Color, 6>, 2> rounds;
    for (auto& round : rounds) {
        for (engine::Color& color : round) {
            Load(TWO_CELLS);
            color = Cells().GetCell(0, 0)->waterSprite->Get<engine::SpriteRenderer>()->GetColor();
        }
    }

    EXPECT_EQ(rounds[0], firstOrder);
    EXPECT_NE(rounds[1], firstOrder);
    // The second round has another order but the same six colours, so none is repeated or left out
    // within a round.
    EXPECT_THAT(rounds[1], testing::UnorderedElementsAreArray(firstOrder));
}

TEST_F(Building, AFillGrowsFromItsSideSplashesAndReportsUnlessItsCellIsDestroyed) {
    Load(R"({"cell":{}},{"cell":{"x":1}})");
    Listen(BoardCellGenerator::OnCellsChangeStatus, "filled");
    const auto shownSplashes = [] {
        return engine::World::Get().FindAll<engine::ParticleSystem>().size();
    };

    Cell& cell = *Cells().GetCell(0, 0);
    cell.ChangeStatus(true, FillDirection::BottomToTop);
    // A fill from the bottom starts at the cell's lower edge, half a unit below its centre.
    EXPECT_EQ(cell.waterSprite->LocalPosition(), Vec3(0, -0.5f, 0));
    // The cell counts as filled at once, 1 of 2, although the water is still growing and the event
    // comes later.
    EXPECT_EQ(Cells().FilledPercentage(), 0.5f);
    // After 7 frames the water is still rising without a splash; by frame 15 it has its full size
    // and the splash shows.
    RunFrames(7);
    EXPECT_EQ(shownSplashes(), 0u);
    RunFrames(8);
    EXPECT_GT(shownSplashes(), 0u);
    EXPECT_EQ(cell.waterSprite->LocalScale(), Vec3(1));

    Cells().GetCell(1, 0)->ChangeStatus(true, FillDirection::CenterToBorder);
    // Destroyed in the middle of its fill, the second cell must raise no event and leave the
    // percentage as it was.
    Cells().GetCell(1, 0)->Owner().DestroyNow();
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("filled"));
    EXPECT_EQ(Cells().FilledPercentage(), 0.5f);
    EXPECT_EQ(shownSplashes(), 0u);
}

TEST_F(Building, ACellsEndMayClearTheBoard) {
    // Its end calls ClearBoard while the outer ClearBoard is still destroying cells, so the
    // clearing must bear being entered again.
    struct Clearer : engine::Component {
        void OnDestroy() override { Generator().ClearBoard(); }
    };
    Load(TWO_CELLS);
    Cells().GetCell(1, 0)->Owner().Add<Clearer>();

    Generator().ClearBoard();

    EXPECT_EQ(Generator().CellRoot()->ChildCount(), 0u);
}

TEST_F(Building, TheSplashPoolGrowsToItsPeakAndReusesInOrder) {
    const auto pool = ::Gameplay::Pooling::GameParticlePooler::Instance();
    const engine::Color red{1, 0, 0};
    const auto first = pool->Play({}, {});
    // The first splash has ended after this second, yet the next 14 plays must not return it: the
    // pool goes on in order through its 15 objects.
    RunSeconds(1);
    for (int i = 0; i < 14; ++i) {
        EXPECT_NE(pool->Play({}, {}), first);
    }

    EXPECT_EQ(pool->Play({3, 4, 0}, red), first);
    EXPECT_EQ(first->Position(), Vec3(3, 4, 0));
    EXPECT_EQ(first->Get<engine::ParticleSystem>()->startColor, red);
    // The other 14 are still playing and the first has just been reused, so this play finds none
    // free and the pool grows from 15 to 16.
    pool->Play({}, {});
    EXPECT_EQ(pool->tfPoolRoot->ChildCount(), 16u);
}

}  // namespace
}  // namespace Core::Board
