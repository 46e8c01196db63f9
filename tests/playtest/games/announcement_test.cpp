/*
 * Tests the dialog that announces a new feature: on which levels it comes, when it can be closed,
 * what it sounds like and what it says. Each test launches a level without waiting for a playable
 * board, then reads the screen and takes the sounds put out so far. Taking empties the list, so
 * each check of sounds covers the time since the one before.
 */
#include <map>

#include "engine/ui/image.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/progress/game_level_manager.h"
#include "playtest/games/game_fixture.h"
#include "presentation/features/game_next_feature_dialogs.h"

namespace playtest {
namespace {

using Game::Scripts::NextFeatures::GameNextFeatureDialogs;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* DIALOG = "GameNextFeatureDialogs";

class Announcement : public GameFixture {
protected:
    /// Runs up to the first frame of the play.
    void Launch(int level) {
        Quit();
        StoreLevel(level);
        game.emplace(config);
        // AwaitBoard would not do here, as it closes the dialog under test.
        RunUntil([](const State& state) { return !state.cells.empty(); });
    }

    void AwaitShown(std::string_view widget) {
        RunUntil([widget](const State& state) { return state.Shows(widget); });
    }
};

TEST_F(Announcement, ComesOnItsOwnLevelsOnlyWithItsNameAndPicture) {
    const std::map<int, std::string> titles{{4, "SOLID WALLS"}, {8, "PORTALS"}};
    for (int level = 3; level <= 9; ++level) {
        Launch(level);
        RunSeconds(1);
        ASSERT_EQ(Now().Shows(DIALOG), titles.contains(level)) << level;
        if (!titles.contains(level)) continue;
        EXPECT_EQ(Now().Widget("TextTitle").text, titles.at(level));
        EXPECT_EQ(Now().Widget("TextDescription").text, "New feature");
        EXPECT_TRUE(
            engine::World::Get().Find<GameNextFeatureDialogs>()->imgFeatureUnlock->GetSprite());
    }
}

// The early tap on the disabled close button must have no effect, and the reload at the end of the
// first round must bring the dialog back for the second.
TEST_F(Announcement, CannotBeClosedUntilItIsRevealedAndComesBackOnAReplay) {
    Launch(4);
    for (int play = 0; play < 2; ++play) {
        AwaitShown(DIALOG);
        RunSeconds(1.5f);
        EXPECT_THAT(TakeSounds(), Contains("ev_shop_pop_up_unlock"));
        EXPECT_FALSE(Now().Shows("ButtonPlay"));
        TapWidget("ButtonClose");

        // The 1.5 s are 90 frames, and the early tap takes 3, one to see the button at rest and
        // two for down and up. With these 45 they make 138 frames, or 2.3 s.
        const int frames =
            RunUntil([](const State& state) { return *state.Widget("ButtonClose").enabled; });
        EXPECT_NEAR(frames, 45, 4) << "2.3 s from the start";
        EXPECT_THAT(TakeSounds(), ElementsAre("LevelUp1"));
        TapWidget("ButtonClose");
        AwaitGone(DIALOG);
        EXPECT_EQ(Now().BrokenCount(), 0);
        Core::Gameplay::Managers::GameController::I()->ReloadGameWorld();
    }
}

TEST_F(Announcement, IsHeardBeforeThePlayBeginsWhateverTheOrderOfCreation) {
    using Game::Scripts::LevelSystem::GameLevelManager;
    Launch(4);
    AwaitShown(DIALOG);
    RunUntil([](const State& state) { return *state.Widget("ButtonClose").enabled; });
    TapWidget("ButtonClose");
    AwaitGone(DIALOG);
    TakeSounds();

    // Made again, the level manager subscribes after the sound, the other way round to the game.
    GameLevelManager& old = *GameLevelManager::Instance();
    // Taken before the destruction, since neither the old manager nor its owner can be asked
    // afterwards.
    const engine::Ref<engine::SceneObject> confetti = old.confestiHolder;
    engine::SceneObject& scene = *old.Owner().Parent();
    old.Owner().DestroyNow();
    scene.AddChild("GameLevelManager").Add<GameLevelManager>().confestiHolder = confetti;

    Core::Gameplay::Managers::GameController::I()->ReloadGameWorld();
    AwaitShown(DIALOG);
    // The order is what counts here: ElementsAre fails if the level's start sounds before the
    // announcement.
    EXPECT_THAT(TakeSounds(), ElementsAre("ev_shop_pop_up_unlock", "STGR_LevelStart_1"));
}

TEST_F(Announcement, HastyTapsOnPlayCloseItOnceAndOnTime) {
    Launch(8);
    int closings = 0;
    engine::World::Get().Find<GameNextFeatureDialogs>()->OnClosed = [&] { ++closings; };
    AwaitShown("ButtonPlay");
    TakeSounds();

    for (int tap = 0; tap < 4; ++tap) {
        // A plain tap at the button's place, with no wait for rest, so that all four fall within
        // the closing.
        Tap(Now().Widget("ButtonPlay").at);
    }
    // Four taps take 8 frames, and the first finger lifts in the second of them. Twelve frames
    // from there end at 14, which leaves 6. A later tap that began the closing anew would make the
    // count larger.
    EXPECT_EQ(RunUntil([&](const State&) { return closings > 0; }), 6) << "0.2 s from the first";
    RunSeconds(1);
    EXPECT_FALSE(Now().Shows(DIALOG));
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(TakeSounds(), ElementsAre("LevelUp1"));
    Solve(8);
    EXPECT_EQ(Now().endState, "WIN");
}

TEST_F(Announcement, AColourHasItsOwnTitleLineAndNoBubble) {
    // This comes before the launch because it points the config at a copy of the assets, and the
    // game is given the config when it is made.
    ReplaceAsset("configs/game_next_feature_configs.json", R"({"features": [
        {"nameFeature": "Teal", "descriptionFeature": "A new water", "levelUiUnlock": 2}]})");
    Launch(2);
    // Long enough to be past the reveal at 2.3 s.
    RunSeconds(2.5f);

    EXPECT_EQ(Now().Widget("TextColorTitle").text, "Teal");
    EXPECT_EQ(Now().Widget("TextDescription").text, "A new water");
    EXPECT_FALSE(Now().Shows("TextTitle"));
    EXPECT_FALSE(Now().Shows("Chat"));
    EXPECT_FALSE(GameNextFeatureDialogs::CheckAndShowDialog({})) << "it is showing already";
}

}  // namespace
}  // namespace playtest
