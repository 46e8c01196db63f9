/*
 * Drives the settings store against a real SQLite file in a temporary folder and looks at the
 * result through separate connections. A test changes values through Settings, lets CommitFrame,
 * Save or the destructor write them, then reads the table back with Rows. Seed and direct writes
 * to the folder prepare files that the store must cope with, and PlayAndKill ends a child process
 * in mid-play. Log lines other than Info gather in the fixture, so a test can count warnings too.
 */
#include "engine/store/settings.h"

#include <csignal>
#include <memory>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/log.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* CREATE_TABLE = "CREATE TABLE settings(key TEXT PRIMARY KEY, value);";

class SettingsTest : public testing::Test {
protected:
    /// Runs SQL as another tool would, and returns the first column of its rows.
    std::vector<std::string> Sql(const std::string& sql) const {
        std::vector<std::string> rows;
        // The first column must never be NULL, since it is turned straight into a string. Rows
        // meets this by quoting, which makes NULL the text NULL.
        const auto collect = [](void* into, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(columns[0]);
            return 0;
        };
        sqlite3* database = nullptr;
        sqlite3_open((folder.Path() / "settings.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        // Closing the last connection folds a write-ahead journal back into settings.db, which
        // lets a test read the whole database from that one file.
        sqlite3_close(database);
        return rows;
    }

    std::vector<std::string> Rows() const {
        // quote keeps the type visible: text comes back in quotes with inner ones doubled, a blob
        // as X'07', an integer bare.
        return Sql("SELECT key || '=' || quote(value) FROM settings ORDER BY key");
    }

    void Seed(const std::string& rows) const {
        Sql(fmt::format("{} INSERT INTO settings VALUES {}", CREATE_TABLE, rows));
    }

    /// Counts frames under two keys in a child process, and kills that once it has finished
    /// `frames` of them.
    void PlayAndKill(int frames) const {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            // Opened after the fork, because an SQLite connection must not be carried into a child
            // process.
            Settings settings(folder.Path());
            do {
                settings.SetInt("level", settings.GetInt("level") + 1);
                // Both keys change in one frame, so coins is ten times level in any frame that was
                // written whole.
                settings.SetInt("coins", settings.GetInt("level") * 10);
                settings.CommitFrame();
            } while (write(channel[1], "", 1) == 1);
            _exit(1);
        }
        // With the parent's write end closed, read returns 0 if the child dies early instead of
        // blocking for good.
        close(channel[1]);
        for (char frame = 0; frames > 0 && read(channel[0], &frame, 1) == 1;) {
            --frames;
        }
        // The child may have finished more frames than were counted by now. Waiting for it ensures
        // that its file locks are gone before the next open.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(channel[0]);
        ASSERT_EQ(frames, 0);
    }

    support::TemporaryFolder folder;
    std::vector<std::string> lines;
    log::Redirect redirect{[this](log::Level level, std::string_view text) {
        if (level != log::Level::Info) lines.emplace_back(text);
    }};
};

TEST_F(SettingsTest, OtherToolsSeeEachFramesChangesAndTheRestAtQuit) {
    {
        Settings settings(folder.Path());
        settings.SetInt("level", 7);
        settings.SetFloat("volume", 0.5f);
        settings.SetString("it's", "'); DROP TABLE settings; --");
        EXPECT_THAT(Rows(), IsEmpty());

        settings.CommitFrame();
        EXPECT_THAT(Rows(),
                    ElementsAre("it's='''); DROP TABLE settings; --'", "level=7", "volume=0.5"));
        // Changed after the last commit, so only the destructor can write it.
        settings.SetString("it's", "");
    }

    const Settings settings(folder.Path());
    EXPECT_EQ(settings.GetInt("level"), 7);
    EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
    EXPECT_EQ(settings.GetString("it's", "absent"), "");
    EXPECT_FALSE(settings.HasKey("Level"));
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(SettingsTest, AFrameThatChangesNothingWritesNothing) {
    Seed("('level', 7)");
    Settings settings(folder.Path());
    // Read after opening, which may itself write, so a difference can come only from the frame.
    const std::string journal = folder.Read("settings.db-wal");

    settings.SetInt("level", 7);
    settings.CommitFrame();

    EXPECT_EQ(folder.Read("settings.db-wal"), journal);
}

TEST_F(SettingsTest, AKilledGameLosesNoFinishedFrameAndLeavesNoHalfOfOne) {
    int level = 0;
    for (int frames = 1; frames <= 10; ++frames) {
        PlayAndKill(frames);

        const Settings settings(folder.Path());
        EXPECT_GE(settings.GetInt("level"), level + frames);
        level = settings.GetInt("level");
        EXPECT_EQ(settings.GetInt("coins"), level * 10);
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(SettingsTest, AWronglyTypedValueGivesTheDefaultWithOneWarningAndIsKeptWhenReplaced) {
    // 4294967303 is 2^32 + 7 and would pass as 7 if cut to 32 bits.
    for (const std::string value : {"'seven'", "7.5", "4294967303", "X'07'", "NULL"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove(folder.Path() / "settings.db");
        lines.clear();
        Seed("('level', " + value + "), ('level.unreadable', 'older')");
        Settings settings(folder.Path());

        EXPECT_EQ(settings.GetInt("level", 1), 1);
        EXPECT_EQ(settings.GetInt("level", 2), 2);
        EXPECT_THAT(lines, ElementsAre(HasSubstr("\"level\" is not a 32-bit integer")));

        // The name level.unreadable is taken by 'older', so the old value goes to
        // level.unreadable.2.
        settings.KeepUnreadable("level");
        settings.SetInt("level", 2);
        settings.Save();
        EXPECT_THAT(Rows(), ElementsAre("level=2", "level.unreadable='older'",
                                        "level.unreadable.2=" + value));
    }
}

TEST_F(SettingsTest, NumbersConvertWhereNothingIsLostButNeverToText) {
    Seed("('integer', 1), ('whole', 3.0), ('huge', 1e300)");
    Settings settings(folder.Path());

    EXPECT_EQ(settings.GetFloat("integer"), 1);
    EXPECT_EQ(settings.GetInt("whole"), 3);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_EQ(settings.GetFloat("huge", 1), 1);
    EXPECT_EQ(settings.GetString("integer", "none"), "none");
    EXPECT_EQ(lines.size(), 2u);

    settings.SetString("integer", "text");
    EXPECT_EQ(settings.GetInt("integer.unreadable"), 1);
}

TEST_F(SettingsTest, AnUnsoundFileIsMovedAsideUnchangedAndTheGameStartsFresh) {
    Sql("CREATE TABLE settings(name, amount)");
    const std::string otherShape = folder.Read("settings.db");
    Sql("DROP TABLE settings; PRAGMA journal_mode = WAL");
    Seed("('level', 7)");
    const std::string sound = folder.Read("settings.db");
    // In turn: no database at all, a single byte, a file cut off inside, one short by ten bytes,
    // and a valid database whose table has other columns.
    const std::string unsound[] = {std::string(5000, 'x'), sound.substr(0, 1),
                                   sound.substr(0, 5000), sound.substr(0, sound.size() - 10),
                                   otherShape};

    int count = 0;
    for (const std::string& content : unsound) {
        const std::string aside =
            ++count == 1 ? "settings.db.unsound" : fmt::format("settings.db.unsound.{}", count);
        SCOPED_TRACE(aside);
        lines.clear();
        folder.Write("settings.db", content);
        Settings settings(folder.Path());
        settings.SetInt("coins", 10);
        settings.Save();

        EXPECT_THAT(lines, ElementsAre(HasSubstr("moved to " + aside)));
        EXPECT_TRUE(folder.Read(aside) == content);
        EXPECT_THAT(Rows(), ElementsAre("coins=10"));
    }
}

TEST_F(SettingsTest, TheJournalOfAnUnsoundFileGoesWithIt) {
    PlayAndKill(3);
    const std::string journal = folder.Read("settings.db-wal");
    ASSERT_FALSE(journal.empty());
    // With the main file empty, only the journal that the killed child left behind still holds the
    // level.
    folder.Write("settings.db", "");

    const Settings settings(folder.Path());

    EXPECT_FALSE(settings.HasKey("level"));
    EXPECT_TRUE(folder.Read("settings.db.unsound-wal") == journal);
    EXPECT_FALSE(folder.Read("settings.db.unsound-shm").empty());
}

TEST_F(SettingsTest, AFailedCommitIsLoggedOnceAndTriedAgainLater) {
    Settings settings(folder.Path());
    const auto runFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            settings.CommitFrame();
        }
    };
    {
        const support::FullDisk full;
        settings.SetInt("level", 2);
        // The first frame fails, and so does a retry after every RETRY_FRAMES; the last of these
        // falls on the final frame. The next try is therefore a full RETRY_FRAMES away, even with
        // a new change waiting.
        runFrames(3 * Settings::RETRY_FRAMES + 1);
    }
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(settings.GetInt("level"), 2);

    settings.SetInt("coins", 20);
    runFrames(Settings::RETRY_FRAMES - 1);
    EXPECT_THAT(Rows(), IsEmpty());
    runFrames(1);
    EXPECT_THAT(Rows(), ElementsAre("coins=20", "level=2"));
}

TEST_F(SettingsTest, TheGameStartsWithItsProgressOnAFullDisk) {
    // The temporary dies at the end of the statement, and its destructor writes the level.
    Settings(folder.Path()).SetInt("level", 7);
    std::optional<Settings> settings;
    {
        const support::FullDisk full;
        settings.emplace(folder.Path());
    }
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(settings->GetInt("level"), 7);

    settings->SetInt("level", 8);
    settings.reset();
    EXPECT_THAT(Rows(), ElementsAre("level=8"));
}

TEST_F(SettingsTest, AStoreThatCannotBeOpenedIsAnErrorAndStaysWhereItIs) {
    // Makes settings.db a folder, which SQLite cannot open.
    folder.Write("settings.db/inside", "kept");

    EXPECT_THAT([&] { const Settings settings(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot read")));
    EXPECT_EQ(folder.Read("settings.db/inside"), "kept");
    EXPECT_FALSE(Settings::Exists());
}

}  // namespace
}  // namespace engine
