/*
 * Starts the game on a damaged store, damaged assets or a disk without room, and checks what it
 * logs, what progress it shows and what reaches the disk. The fixture saves a known progress
 * first; a test then does its harm, plays a level with an automatic player and often starts the
 * game again to read the progress back. Three tables of cases share this fixture, one each for
 * whole store files, single stored values and asset files.
 */
#include <csignal>
#include <filesystem>

#include "platform/store_file.h"
#include "playtest/games/game_fixture.h"
#include "playtest/trials/progress.h"
#include "playtest/trials/sensible_player.h"
#include "support/full_disk.h"
#include "support/virtual_display.h"

// The whole game on a store or assets that are not as it left them.

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using testing::Contains;
using testing::HasSubstr;

// A win adds one level and ten coins, so this becomes {4, 80}. A fresh store begins at level 1
// with 10 coins, so one win there gives {2, 20}.
constexpr Progress SAVED{3, 70};

/// What becomes of a file's content; nothing for a file that is gone.
using Harm = std::optional<std::string> (*)(const std::string& content);

// Without a value, Inflict removes the file and writes nothing back.
constexpr Harm MISSING = [](const std::string&) { return std::optional<std::string>(); };
constexpr Harm EMPTY = [](const std::string&) { return std::optional<std::string>(""); };
constexpr Harm STUMP = [](const std::string& all) { return std::optional(all.substr(0, 20)); };
constexpr Harm HALF = [](const std::string& all) {
    return std::optional(all.substr(0, all.size() / 2));
};
// The bytes in reverse: the size is unchanged, but the file no longer begins as its format
// requires.
constexpr Harm GARBAGE = [](const std::string& all) {
    return std::optional(std::string(all.rbegin(), all.rend()));
};
// The first half stays, so the file still begins properly and the damage lies further in. An odd
// size loses a byte: 101 bytes become 50 kept and 50 filled.
constexpr Harm GARBAGE_TAIL = [](const std::string& all) {
    return std::optional(all.substr(0, all.size() / 2) + std::string(all.size() / 2, '\xA5'));
};

class Damage : public GameFixture {
protected:
    // Only stores the progress; each test starts the game itself, after the harm is done.
    Damage() {
        StoreLevel(SAVED.level);
        StoreCoins(SAVED.coins);
    }

    // The file must exist, as remove gives false for one that does not.
    void Inflict(const std::string& file, Harm harm) const {
        const std::optional<std::string> content = harm(folder.Read(file));
        ASSERT_TRUE(fs::remove(folder.Path() / file));
        if (content) folder.Write(file, *content);
    }

    void WinLevel() {
        Hands hands(*game);
        SensiblePlayer(hands).WinLevel();
    }

    // Errors come before warnings here, whatever order they were logged in.
    Lines TakeComplaints() {
        Lines lines = TakeLog(Level::Error);
        const Lines warnings = TakeLog(Level::Warning);
        lines.insert(lines.end(), warnings.begin(), warnings.end());
        return lines;
    }

    // Opens the store apart from the game, so a check sees what is on the disk and not what the
    // game holds in memory.
    platform::StoreFile Store() const { return platform::StoreFile(folder.Path() / STORE); }

    static constexpr const char* STORE = "data/settings.db";
};

// GoogleTest ties a fixture to one parameter type, so each kind of case gets a class of its own.
template <class Case>
class DamageTable : public Damage, public testing::WithParamInterface<Case> {};

const auto BY_NAME = [](const auto& info) { return std::string(info.param.name); };

struct StoreCase {
    const char* name;
    Harm harm;
};
using UnsoundStore = DamageTable<StoreCase>;

TEST_P(UnsoundStore, IsSetAsideAndTheGameStartsFresh) {
    Inflict(STORE, GetParam().harm);
    const std::string damaged = folder.Read(STORE);

    Start();
    WinLevel();
    // Starting again reads the new store back, so the progress below was really saved. The
    // complaint must still be the only one over both starts.
    Start();

    EXPECT_EQ(Progress::Observe(), (Progress{2, 20}));
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(HasSubstr("is not a sound database")));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print the whole database.
    EXPECT_TRUE(folder.Read("data/settings.db.unsound") == damaged);
}

INSTANTIATE_TEST_SUITE_P(Damage, UnsoundStore,
                         testing::Values(StoreCase{"Stump", STUMP}, StoreCase{"Half", HALF},
                                         StoreCase{"Garbage", GARBAGE},
                                         StoreCase{"GarbageTail", GARBAGE_TAIL}),
                         BY_NAME);

struct ValueCase {
    const char* name;
    std::string key;
    platform::StoredValue value;
    // The progress expected at the start; a case leaves it out when its value bears on neither
    // level nor coins.
    Progress found = SAVED;
};
using UnreadableValue = DamageTable<ValueCase>;

TEST_P(UnreadableValue, IsNamedAndKeptAndCostsNoOtherValue) {
    const auto& [name, key, value, found] = GetParam();
    Store().Commit({{key, value}});

    Start();
    EXPECT_EQ(Progress::Observe(), found);
    WinLevel();
    Quit();

    const Lines complaints = TakeComplaints();
    EXPECT_THAT(complaints, Contains(HasSubstr(key)));
    // A complaint that names no damaged key would mean that another value suffered too.
    EXPECT_THAT(complaints, testing::Each(HasSubstr(key)));
    platform::StoredValues stored = Store().Load();
    // The old value is kept under a second key if the game moved it there, and otherwise must
    // still stand under its own.
    const std::string keeper = stored.contains(key + ".unreadable") ? key + ".unreadable" : key;
    EXPECT_TRUE(stored.at(keeper) == value);
    // The win counts from the level found: a lost level gives 2, an intact one 4.
    EXPECT_TRUE(stored.at("current_level") == platform::StoredValue(found.level + 1));
}

// A bad level costs the level but leaves the 70 coins, and a bad wallet leaves level 3 with the 10
// coins of a new player. The fraction 2.5 is not rounded to a level, and 1 << 40 fits a 64-bit
// integer but not a 32-bit one.
const std::vector<ValueCase> VALUE_CASES{
    {"LevelAsText", "current_level", "seven", {1, SAVED.coins}},
    {"LevelAsFraction", "current_level", 2.5, {1, SAVED.coins}},
    {"LevelTooLarge", "current_level", std::int64_t{1} << 40, {1, SAVED.coins}},
    {"LevelAsNull", "current_level", {}, {1, SAVED.coins}},
    {"WalletAsNumber", "UserGameCurrencyDatas", 70, {SAVED.level, 10}},
    {"WalletAsBlob", "UserGameCurrencyDatas", std::vector<std::byte>(9), {SAVED.level, 10}},
    {"WalletCutShort", "UserGameCurrencyDatas", R"({"boosterDatas":[{"ty)", {SAVED.level, 10}},
    {"StatisticsOfAnotherShape", "UserGameLevelDatas", R"({"datas":{"level":"1"}})"},
    {"TutorialAsNumber", "UserTutorialData", 1.5},
    {"SoundSwitchAsText", "KEY_SOUND_TOGGLE", "off"},
};
INSTANTIATE_TEST_SUITE_P(Damage, UnreadableValue, testing::ValuesIn(VALUE_CASES), BY_NAME);

struct AssetCase {
    const char* name;
    std::string file;
    Harm harm;
    std::string complaint;
    // False where the level itself cannot be loaded, so that the board has no cells.
    bool isPlayable = true;
};
using BrokenAsset = DamageTable<AssetCase>;

TEST_P(BrokenAsset, IsNamedAndCostsNoProgress) {
    const auto& [name, file, harm, complaint, isPlayable] = GetParam();
    // The harm is done to a copy, so the built assets stay whole for other tests.
    CopyAssets();
    Inflict("assets/" + file, harm);

    game.emplace(config);
    // A fixed time, since a broken level brings no board to wait for.
    RunSeconds(5);
    ASSERT_EQ(Now().cells.empty(), !isPlayable);
    if (isPlayable) {
        WinLevel();
    } else {
        // With no board to play, a tap in the middle of the screen must still do no harm.
        Tap({270, 480});
        RunSeconds(5);
    }
    Quit();
    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr(complaint)));

    // Back on whole assets, the progress can be read whatever the broken file was: {4, 80} after a
    // win, {3, 70} where none was possible.
    config.assetsFolder = Driver::BuiltAssets();
    Start();
    EXPECT_EQ(Progress::Observe(), (isPlayable ? Progress{4, 80} : SAVED));
}

const std::vector<AssetCase> ASSET_CASES{
    {"LevelMissing", "levels/level_3.json", MISSING, "level index 3", false},
    {"LevelEmpty", "levels/level_3.json", EMPTY, "from Level 3", false},
    {"LevelHalf", "levels/level_3.json", HALF, "from Level 3: malformed JSON", false},
    {"SpriteMissing", "art/board/wall.svg", MISSING, "sprite 'board/wall'"},
    {"SpriteHalf", "art/ui/rounded.svg", HALF, "sprite 'ui/rounded'"},
    {"IconGarbage", "art/icons/coin.svg", GARBAGE, "sprite 'icons/coin'"},
    {"SoundMissing", "sounds/AudioClip_Transfer_FirstTap.wav", MISSING, "Transfer_FirstTap"},
    {"SoundStump", "sounds/AudioClip_Transfer_FirstTap.wav", STUMP, "Transfer_FirstTap"},
    {"SoundGarbage", "sounds/AudioClip_Transfer_FirstTap.wav", GARBAGE, "Transfer_FirstTap"},
    {"FeaturesHalf", "configs/game_next_feature_configs.json", HALF, "GameNextFeatureConfigs"},
    {"DifficultiesMissing", "configs/game_difficulty_asset_configs.json", MISSING,
     "GameDifficultyAssetConfigs"},
};
INSTANTIATE_TEST_SUITE_P(Damage, BrokenAsset, testing::ValuesIn(ASSET_CASES), BY_NAME);

TEST_F(Damage, ABrokenNextLevelIsNamedAndTheOldBoardCannotBeWonAgain) {
    ReplaceLevel(SAVED.level + 1, "{");
    Start();
    Hands hands(*game);
    SensiblePlayer player(hands);

    // Counts frames and not wins, so the player keeps trying long after the first win. Another win
    // on the old board would show as more than {4, 80}.
    while (hands.Frames() < 40 * Driver::FRAMES_PER_SECOND) {
        player.Act(Now());
    }

    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("from Level 4: malformed JSON")));
    EXPECT_EQ(Progress::Observe(), (Progress{4, 80}));
}

TEST_F(Damage, PlayGoesOnThroughAFullDiskAndIsSavedOnceThereIsRoom) {
    {
        const support::FullDisk disk;
        Start();
        WinLevel();
    }
    // There is room again once the block ends, and this gives the running game time to save
    // without being quit.
    RunSeconds(3);

    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(HasSubstr("Could not save")));
    EXPECT_TRUE(Store().Load().at("current_level") == platform::StoredValue(SAVED.level + 1));
}

TEST_F(Damage, QuittingOnAFullDiskSaysSoAndKeepsWhatWasSaved) {
    Start();
    {
        const support::FullDisk disk;
        WinLevel();
        // Quits while the disk is still full, so the last attempt to save fails as well.
        Quit();
    }
    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("could not be saved before quitting")));

    Start();
    EXPECT_EQ(Progress::Observe(), SAVED);
}

TEST_F(Damage, TheRealProgramOutlivesALimitOnFileSizes) {
    const support::VirtualDisplay display;
    // Its log reaches the file through a process that has no such limit.
    support::ChildProcess program({"bash", "-c", R"(exec 2> >(cat >&2); ulimit -f 0; exec "$@")",
                                   "bash", SPILLWAY_PROGRAM, "--data-dir", *config.dataFolder});

    // The wait also ends if the program dies, so a crash shows at once in the checks below.
    EXPECT_TRUE(support::Eventually([&] {
        return program.Errors().find("Could not save") != std::string::npos || !program.IsRunning();
    }));
    display.FindWindow("Spillway");
    // The shell replaced itself with the program through exec, so the signal and the exit status
    // are the program's own.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.Errors();

    Start();
    EXPECT_EQ(Progress::Observe(), SAVED);
}

}  // namespace
}  // namespace playtest
