/*
 * Drives the settings dialog and the developer panel through taps in a running game. The checks
 * cover what the dialog shields, which switches survive a restart, which pages it opens, and what
 * happens when it is opened, closed or left open at awkward moments. Most tests start at level 3,
 * open the dialog, act on it and read the result from the reported widgets. Open and Close wait
 * half a second after their tap, so the steps that follow meet a dialog at rest.
 */
#include <climits>

#include "engine/scene/world.h"
#include "engine/ui/text_field.h"
#include "gameplay/progress/game_level_manager.h"
#include "levels/compiler.h"
#include "platform/application_info.h"
#include "playtest/games/game_fixture.h"
#include "presentation/dialogs/dev_setting_panel.h"
#include "presentation/dialogs/settings_dialog.h"

namespace playtest {
namespace {

using engine::log::Level;
using Game::Scripts::Dialogs::DevSettingPanel;
using Game::Scripts::Dialogs::SettingsDialog;
using Game::Scripts::LevelSystem::GameLevelManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Settings : public GameFixture {
protected:
    // Level 3 is the first that shows the settings button. A test that needs another level stores
    // it again before Start.
    Settings() { StoreLevel(3); }

    void Open() {
        TapWidget("ButtonSetting");
        RunSeconds(0.5f);
    }

    void Close() {
        TapWidget("ButtonClose");
        RunSeconds(0.5f);
    }

    // This wall belongs to level 3, so a test may tap it only while that level is on the board.
    static std::string FirstWall() { return levels::LoadLevel(3).solution.front().Name(); }

    /// Music, sound and vibration, as "on" or "off" where the state and the knob agree.
    static Lines Switches() {
        // The widgets are read in their listed order. A toggle's on value and its track must come
        // before its knob, because both are remembered until the knob turns up and adds one entry.
        const State state = Now();
        Lines shown;
        bool on = false;
        float trackCentre = 0;
        for (const WidgetState& widget : state.widgets) {
            if (widget.on) on = *widget.on;
            if (widget.name == "Track") trackCentre = widget.at.x;
            if (widget.name != "Knob") continue;
            // The knob must stand more than 19 to the right of the track's centre when on, and as
            // far to the left when off. With off and a knob at -25, -25 * -1 = 25 gives "off";
            // with on and a knob at 5, 5 * 1 = 5 gives "astray", as for a knob stuck halfway.
            const bool agrees = (widget.at.x - trackCentre) * (on ? 1.0f : -1.0f) > 19;
            shown.emplace_back(agrees ? (on ? "on" : "off") : "astray");
        }
        return shown;
    }

    template <class T>
    static T& Find() {
        // Inactive objects are included so that a closed dialog is found too. The result is
        // dereferenced at once, so the object must exist in the running game.
        return *engine::World::Get().Find<T>(engine::Inactive::Include);
    }
};

TEST_F(Settings, TheButtonComesWithLevelThreeAndTheDialogShieldsTheBoard) {
    StoreLevel(1);
    Start();
    // The button must be missing on levels 1 and 2. The second step of the loop ends on level 3,
    // where Open can find it.
    for (int level = 1; level < 3; ++level) {
        EXPECT_FALSE(Now().Shows("ButtonSetting")) << level;
        Find<DevSettingPanel>().ClickNextLevel();
        RunSeconds(0.6f);
        AwaitBoard();
    }

    Open();
    EXPECT_EQ(Now().blocked, true);
    EXPECT_EQ(Now().Widget("TextVersion").text,
              "Version: " + std::string(platform::ApplicationVersion()));
    EXPECT_FALSE(Now().Shows("DevSettingPanel"));
    TapWall(FirstWall());
    EXPECT_EQ(Now().BrokenCount(), 0);

    Close();
    TapWall(FirstWall());
    EXPECT_EQ(Now().BrokenCount(), 1);
}

TEST_F(Settings, SoundSwitchedOffStaysOffAcrossARestartAndOpeningChangesNothing) {
    Start();
    Open();
    EXPECT_THAT(Switches(), ElementsAre("on", "on", "on"));
    TapWidget("ToggleSound");
    TapWidget("ToggleVibration");
    TakeSounds();
    RunSeconds(0.5f);
    EXPECT_THAT(Switches(), ElementsAre("on", "off", "off"));
    Close();

    Start();
    TapWall(FirstWall());
    int changes = 0;
    // The counter is attached before the dialog opens, so a switch that announces its stored value
    // while being set up would be counted.
    SettingsDialog::OnToggleMusics.Add(&Find<SettingsDialog>(), [&](bool) { ++changes; });
    Open();
    EXPECT_THAT(Switches(), ElementsAre("on", "off", "off"));
    EXPECT_EQ(changes, 0);
    // A wall was broken since the restart, so an empty list shows that the stored "off" already
    // holds before the dialog is opened.
    EXPECT_THAT(TakeSounds(), IsEmpty());

    TapWidget("ToggleMusic");
    TapWidget("ToggleSound");
    Close();
    EXPECT_EQ(changes, 1);
    // Sound is still off when the music switch is tapped, and one click is expected from the three
    // taps together.
    EXPECT_THAT(TakeSounds(), ElementsAre("SFX_UI_Click_Generic_Cute"));
    Open();
    EXPECT_THAT(Switches(), ElementsAre("off", "on", "off"));
}

TEST_F(Settings, BothPageButtonsOpenTheConfiguredAddressButOnlyAWebPage) {
    // There is a single address in the configuration, and both buttons must lead to it.
    ReplaceAsset("configs/web_page_configs.json", R"({"privacyPolicy":"https://example.org/p"})");
    Start();
    Open();
    TapWidget("ButtonPrivacy");
    TapWidget("ButtonTerms");
    EXPECT_THAT(TakePages(), ElementsAre("https://example.org/p", "https://example.org/p"));

    // An address with another scheme must open no page and leave one error that names it.
    ReplaceAsset("configs/web_page_configs.json", R"({"privacyPolicy":"file:///bin/sh"})");
    Start();
    Open();
    TapWidget("ButtonTerms");
    EXPECT_THAT(TakePages(), IsEmpty());
    EXPECT_THAT(TakeLog(Level::Error), ElementsAre(HasSubstr("file:///bin/sh")));
}

TEST_F(Settings, ShowingItDuringItsHideCancelsTheHide) {
    Start();
    Open();
    const engine::Rect rest = Now().Widget("ToggleSound").rect;
    TapWidget("ButtonClose");
    // Six frames leave the hide under way when the dialog is shown again. The full second after
    // that gives a hide that was not cancelled time to finish and spoil the result.
    game->RunFrames(6);

    SettingsDialog::ShowDialog();
    RunSeconds(1);
    EXPECT_EQ(Now().Widget("ToggleSound").rect, rest);
    Close();
    EXPECT_EQ(Now().blocked, false);
}

TEST_F(Settings, HastyFingersLeaveItWhollyOpenOrWhollyClosed) {
    Start();
    const engine::Vec2 gear = Now().Widget("ButtonSetting").at;
    Open();
    // The places are noted while the dialog is at rest, since the taps below also go to buttons
    // that may be moving or hidden.
    const WidgetState close = Now().Widget("ButtonClose");
    const engine::Vec2 sound = Now().Widget("ToggleSound").at;
    Close();

    // The pause between taps grows from 1 to 24 frames, so the taps land at many different points
    // of the show and hide movements.
    for (int gap = 0; gap < 24; ++gap) {
        SCOPED_TRACE(gap);
        for (const engine::Vec2 at : {gear, close.at, close.at, gear}) {
            // A second finger rests on the sound switch during the tap, so the switch may end up
            // either way. That is why the check below rejects "astray" but accepts both "on" and
            // "off".
            game->Down(1, sound);
            Tap(at);
            game->Up(1);
            game->RunFrames(gap + 1);
        }
        RunSeconds(0.6f);
        // Open and closed are both valid ends here. If open, the dialog must stand exactly at its
        // resting place, and it is then closed so that the next pause starts from a closed one.
        if (Now().Shows("SettingsDialog")) {
            ASSERT_EQ(Now().Widget("ButtonClose").rect, close.rect);
            EXPECT_THAT(Switches(), testing::Not(testing::Contains("astray")));
            Close();
        }
        ASSERT_EQ(Now().blocked, false);
        ASSERT_FALSE(Find<SettingsDialog>().IsActiveAndEnabled());
    }
}

TEST_F(Settings, APlayThatEndsBeneathItGoesOnWheneverItIsClosed) {
    // Breaking Wall_R_1_0 and then Wall_R_0_0 wins this small board. Breaking Wall_R_0_0 alone
    // leaves the last cell cut off, and the play runs out of time.
    ReplaceLevel(3, R"({"moveCount":5,"duration":2,"size":{"x":3,"y":1},"cells":[
        {"cell":{"x":0,"cellStatus":1,"edges":{"R":1}}},
        {"cell":{"x":1,"cellStatus":2,"edges":{"R":1}}},{"cell":{"x":2,"cellStatus":2}}]})");
    for (const bool wins : {true, false}) {
        // The dialog is closed at once, or up to four seconds after the end, so whatever follows
        // the end of a play meets it both open and closed.
        for (const float closedAfter : {0.0f, 0.9f, 1.4f, 4.0f}) {
            SCOPED_TRACE(fmt::format("wins: {}, closed after {} s", wins, closedAfter));
            Quit();
            // A win moves on to level 4, so level 3 has to be stored again for each play.
            StoreLevel(3);
            Start();
            if (wins) TapWall("Wall_R_1_0");
            TapWall("Wall_R_0_0");
            // The dialog has to be opened while the play still runs. The assertion guards this,
            // since otherwise the end would not come beneath it.
            Tap(Now().Widget("ButtonSetting").at);
            ASSERT_EQ(Now().gameOver, false);

            RunUntil([](const State& state) { return state.gameOver == true; });
            EXPECT_EQ(Now().endState, wins ? "WIN" : "OutOfTime");
            RunSeconds(closedAfter);
            Close();
            EXPECT_FALSE(Now().Shows("SettingsDialog"));
            TapWidget(wins ? "ButtonNextLevel" : "ButtonReplay");
            AwaitBoard();
            EXPECT_EQ(Now().level, wins ? 4 : 3);
        }
    }
}

TEST_F(Settings, TheDeveloperPanelJumpsToWholeNumbersOnlyAndItsStepsSaturate) {
    Start();
    Open();
    auto& panel = Find<DevSettingPanel>();
    // These fail in different ways: empty, no digits, trailing letters, a fraction, a space
    // between digits, and INT_MAX + 1, which no longer fits an int.
    for (const char* text : {"", "abc", "12x", "1.5", "1 2", "2147483648"}) {
        panel.iptLevel->text = text;
        panel.ClickJumpLevel();
        EXPECT_THAT(TakeLog(Level::Error), ElementsAre("Invalid level input")) << text;
    }
    EXPECT_EQ(Now().level, 3);

    // Stepping past either end of int must stay there, since signed overflow would be undefined
    // behaviour.
    GameLevelManager::Instance()->SetCurrentLevel(INT_MAX);
    panel.ClickNextLevel();
    EXPECT_EQ(Now().level, INT_MAX);
    GameLevelManager::Instance()->SetCurrentLevel(INT_MIN);
    panel.ClickPreviousLevel();
    EXPECT_EQ(Now().level, INT_MIN);

    SettingsDialog::ShowDialog();
    // Spaces around the number and a plus sign are accepted, so this jumps to level 12 and closes
    // the dialog.
    panel.iptLevel->text = " +12 ";
    panel.ClickJumpLevel();
    RunSeconds(0.6f);
    AwaitBoard();
    EXPECT_FALSE(Now().Shows("SettingsDialog"));
    Solve(12);
    EXPECT_EQ(Now().endState, "WIN");
}

}  // namespace
}  // namespace playtest
