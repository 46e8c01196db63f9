/*
 * Claims data folders below a temporary root and checks when a claim is refused and with what
 * message. A claim lasts as long as its `DataFolder` object. The default path is read in child
 * processes, so the changed environment does not reach other tests.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, ASecondClaimUnderAnyNameIsRefusedUntilTheFirstEnds) {
    const support::TemporaryFolder root;
    // Neither `new` nor `new/data` exists yet, so the claim has to create both. The optional lets
    // the test end the claim midway with `reset`.
    std::optional<DataFolder> first(std::in_place, root.Path() / "new/data");
    std::filesystem::create_directory_symlink(root.Path() / "new/data", root.Path() / "link");
    const auto claim = [&] { const DataFolder second(root.Path() / "link"); };

    EXPECT_THAT(claim, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(claim());
}

TEST(DataFolder, OneThatCannotBeCreatedIsAClearError) {
    const support::TemporaryFolder root;
    root.Write("file", "in the way");

    // An existing plain file, a path that runs through that file, and an empty path.
    for (const auto& path : {root.Path() / "file", root.Path() / "file/data", {}}) {
        EXPECT_THAT([&] { const DataFolder folder(path); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot create the data folder")));
    }
}

TEST(DataFolderDeathTest, TheDefaultFollowsTheBaseDirectoryStandard) {
    const auto printDefault = [](const char* dataHome) {
        setenv("HOME", "/home/player", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        // A streamed filesystem path is printed in quotes, which is why the expected patterns
        // contain them.
        std::cerr << DataFolder::DefaultPath();
        std::_Exit(0);
    };

    EXPECT_EXIT(printDefault("/data"), testing::ExitedWithCode(0), "\"/data/spillway\"");
    EXPECT_EXIT(printDefault("relative"), testing::ExitedWithCode(0),
                "\"/home/player/.local/share/spillway\"");
}

}  // namespace
}  // namespace platform
