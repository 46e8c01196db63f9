/*
 * Starts the built program as a child process and judges it from outside, by its exit status, its
 * output, its window and the files it leaves. Each test has a temporary folder as its data home,
 * so runs do not touch the user's own data. Tests that need a window, or must get past the check
 * for a display, open a virtual display first.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

// These run the real program.

namespace app {
namespace {

namespace fs = std::filesystem;
using support::ChildProcess;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class SpillwayTest : public testing::Test {
protected:
    ChildProcess Start(Words arguments, Words environment = {}) const {
        arguments.insert(arguments.begin(), program);
        environment.push_back("XDG_DATA_HOME=" + home.Path().string());
        // A bare name with no value takes that variable away from the child. Without these two,
        // the desktop's own session cannot draw the program away from the X display under test.
        environment.insert(environment.end(), {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
        return ChildProcess(arguments, environment);
    }

    void ExpectRefusal(const Words& arguments, const std::string& reason,
                       const Words& environment = {}) const {
        ChildProcess game = Start(arguments, environment);
        // The reason is also printed on failure, to tell which of many refusals went wrong.
        EXPECT_GT(game.Wait(), 0) << reason;
        EXPECT_THAT(game.Errors(), HasSubstr("spillway: "));
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_EQ(game.Output(), "");
    }

    fs::path program = SPILLWAY_PROGRAM;
    support::TemporaryFolder home;
};

TEST_F(SpillwayTest, AnswersHelpAndVersionWithoutADisplay) {
    for (const auto& [option, answer] :
         {std::pair{"--help", "--data-dir"}, {"--version", "Spillway 1."}}) {
        // With DISPLAY taken away, both answers have to come without opening a window.
        ChildProcess game = Start({option}, {"DISPLAY"});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST_F(SpillwayTest, RefusesABadCommandLineOrNoDisplayAndTouchesNothing) {
    ExpectRefusal({"--fast"}, "--fast");
    ExpectRefusal({"--size"}, "--size");
    ExpectRefusal({"--data-dir", ""}, "empty");
    // In turn: no number, no height, an empty height, zeros, a negative height, a third part, and
    // a width too large for a 32-bit integer.
    for (const char* size :
         {"big", "540", "540x", "0x0", "540x-960", "540x960x2", "99999999999x960"}) {
        ExpectRefusal({"--size", size}, "is not a size");
    }
    ExpectRefusal({}, "no display", {"DISPLAY"});

    // The folder is still empty, so a refusal must come before the program creates anything in its
    // data home.
    EXPECT_TRUE(fs::is_empty(home.Path()));
}

TEST_F(SpillwayTest, SaysWhatItLacks) {
    // Without a display the program would refuse for that reason, and the messages below would not
    // appear.
    const support::VirtualDisplay display;
    // A plain file cannot hold a folder, so "file/data" below cannot be created.
    home.Write("file", "");

    ExpectRefusal({"--assets", home.Path() / "nowhere"}, "assets folder");
    ExpectRefusal({"--assets", home.Path()}, "catalogue.json");
    ExpectRefusal({"--data-dir", home.Path() / "file/data"}, "data folder");
    // The system's data folders are replaced by one that has no fonts.
    ExpectRefusal({}, "fonts-dosis", {"XDG_DATA_DIRS=" + home.Path().string()});
}

TEST_F(SpillwayTest, RefusesASecondCopyAndQuitsCleanlyOnEitherSignal) {
    // Both rounds share one data home, so the second also shows that the first left nothing behind
    // that blocks a new start.
    for (const int signal : {SIGINT, SIGTERM}) {
        const support::VirtualDisplay display;
        ChildProcess game = Start({"--size", "270x480"});
        // Finding the window shows that the first copy is running before the second is tried.
        const std::string window = display.FindWindow("Spillway");
        EXPECT_THAT(display.Xdotool({"getwindowgeometry", window}), HasSubstr("270x480"));

        ExpectRefusal({}, "another copy");
        game.Signal(signal);

        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("error: ")));
        EXPECT_TRUE(fs::exists(home.Path() / "spillway/settings.db"));
    }
}

TEST_F(SpillwayTest, OnceInstalledFindsItsAssetsAndOpensTheLargestPortraitWindow) {
    const support::VirtualDisplay display;
    fs::create_directories(home.Path() / "bin");
    fs::create_directories(home.Path() / "share/spillway");
    // The program is laid out as bin beside share. No --assets option is given below, so it must
    // find this folder by itself. The link saves copying the assets.
    fs::create_symlink(program.parent_path() / "assets", home.Path() / "share/spillway/assets");
    fs::copy(program, home.Path() / "bin");
    // Start runs whatever this names, so from here on it is the installed copy.
    program = home.Path() / "bin/spillway";

    const ChildProcess game = Start({});

    // 976 * 9 / 16 = 549, the same shape as 540 x 960.
    EXPECT_THAT(display.Xdotool({"getwindowgeometry", display.FindWindow("Spillway")}),
                HasSubstr("549x976"));
}

}  // namespace
}  // namespace app
