/*
 * Checks what loading an SVG file as a sprite gives: its size, its slice borders, its pixels, or
 * null. Each test writes small files under art in a temporary folder and loads them by their path
 * below it, without the extension.
 */
#include "engine/render/sprite.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/asset_folder.h"
#include "engine/log/log.h"
#include "engine/render/sprite_library.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

class SpriteTest : public testing::Test {
protected:
    support::TemporaryFolder assets;
    // Takes its path from assets, so it must be declared after it.
    AssetFolder folder{assets.Path()};
    SpriteLibrary library;
};

TEST_F(SpriteTest, TakesItsSizeAndBordersFromTheFileAndIsReadOnce) {
    // There is no width or height, only stroke-width, whose name ends alike; the size has to come
    // from the viewBox.
    assets.Write("art/hud/slab.svg", R"(<?xml version="1.0"?>
        <svg stroke-width="9" viewBox='0 0 60 40' data-slice="1 2 3 4.5"></svg>)");

    const SpritePtr slab = LoadSprite("hud/slab");

    ASSERT_TRUE(slab);
    EXPECT_EQ(slab->Size(), Vec2(60, 40));
    EXPECT_EQ(slab->Slices(), (Borders{1, 2, 3, 4.5f}));
    EXPECT_EQ(LoadSprite("hud/slab"), slab);
}

TEST_F(SpriteTest, FillsExactlyThePixelsAskedFor) {
    assets.Write("art/square.svg", R"(<svg width="30" height="30" fill="#f00">
        <rect width="30" height="30"/></svg>)");

    for (const platform::PixelSize size : {platform::PixelSize{7, 8}, {41, 40}, {100, 100}}) {
        EXPECT_EQ(LoadSprite("square")->Rasterise(size), platform::Bitmap(size, {255, 0, 0, 255}));
    }
}

TEST_F(SpriteTest, OneThatCannotBeUsedLogsOneLineAndIsNull) {
    const support::TemporaryFolder elsewhere;
    elsewhere.Write("secret.svg", R"(<svg width="1" height="1"></svg>)");
    assets.Write("art/empty.svg", "");
    assets.Write("art/cut.svg", R"(<svg width="9" height="9"><rect wid)");
    assets.Write("art/sizeless.svg", "<svg></svg>");

    // This file exists and is a complete SVG, so null means that the path was refused, not that
    // nothing was found.
    const std::string absolute = elsewhere.Path() / "secret";
    const std::string climbing = "../.." / elsewhere.Path().filename() / "secret";
    for (const std::string path :
         {"missing", "empty", "cut", "sizeless", climbing.c_str(), absolute.c_str()}) {
        std::vector<std::string> lines;
        const log::Redirect redirect([&](log::Level, auto line) { lines.emplace_back(line); });
        EXPECT_FALSE(LoadSprite(path));
        // The second request fails as well but must add no line, since one is expected for both.
        EXPECT_FALSE(LoadSprite(path));
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(path)));
    }
}

}  // namespace
}  // namespace engine
