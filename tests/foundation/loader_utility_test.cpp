/*
 * Covers a loader that files assets under a tag and a path and keeps a list of entries, which
 * Entries flattens to "tag:path" strings for comparison. Requests without a tag are filed under
 * "Application". Entries are added both by direct requests and by LoadAsync preloads, and are
 * removed by asset, by entry, by tag and path, or by whole tag.
 */
#include "foundation/loader_utility.h"

#include "engine/assets/asset_folder.h"
#include "engine/assets/resources.h"
#include "support/assets_fixture.h"

namespace {

using engine::TextAsset;
using testing::ElementsAre;

// Records only the byte count, which shows whether the bytes of a text file were decoded as this
// type and which version of the file was used.
struct Word : engine::Asset {
    static std::shared_ptr<Word> Decode(std::string_view bytes) {
        auto word = std::make_shared<Word>();
        word->letters = bytes.size();
        return word;
    }

    std::size_t letters = 0;
};
struct Marker : engine::Component {};

class LoaderUtilityTest : public support::AssetsFixture {
protected:
    LoaderUtilityTest() {
        assets.Write("a.txt", "alpha");
        assets.Write("b.txt", "beta");
        UseCatalogue(R"({"resources": {"Texts/A": "a.txt", "Texts/B": "b.txt"}})");
        loader = Spawn<LoaderUtility>();
    }

    support::Lines Entries() const {
        support::Lines entries;
        for (const AssetData& entry : loader->Loadeds()) {
            entries.push_back(entry.scene + ":" + entry.path);
        }
        return entries;
    }

    engine::Ref<LoaderUtility> loader;
};

TEST_F(LoaderUtilityTest, CachesByTagAndPathAndNotesEveryMiss) {
    EXPECT_EQ(loader->GetText("Texts/A"), "alpha");
    EXPECT_EQ(loader->GetText("Texts/A"), "alpha");
    EXPECT_EQ(loader->GetText("Cave", "Texts/A.txt"), "alpha");
    EXPECT_EQ(loader->GetText("Z"), "");
    EXPECT_EQ(loader->GetAsset<Word>("Z"), nullptr);

    // The repeated Texts/A request adds nothing, but each failed request for Z adds its own entry.
    // The path is kept as it was asked for, extension included.
    EXPECT_THAT(Entries(), ElementsAre("Application:Texts/A", "Cave:Texts/A.txt", "Application:Z",
                                       "Application:Z"));
    // This path was cached as text by a direct request, so asking for another type throws instead
    // of loading again.
    EXPECT_THROW(loader->GetAsset<Word>("Texts/A"), engine::AssetError);
}

TEST_F(LoaderUtilityTest, CachesAComponentOfATemplate) {
    engine::Resources::Get().Register(
        "Made",
        engine::MakeTemplate("Made", [](engine::SceneObject& made) { made.Add<Marker>(); }));

    const auto marker = loader->GetAssetComponent<Marker>("Made");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(loader->GetAssetComponent<Marker>("Made"), marker);
    EXPECT_EQ(loader->GetAssetComponent<Marker>("Z"), nullptr);
    EXPECT_THAT(Entries(), ElementsAre("Application:Made", "Application:Z"));
}

TEST_F(LoaderUtilityTest, APreloadCompletesOnceAndServesLaterRequestsOfAnyType) {
    int completions = 0;
    loader->LoadAsync({{"Cave", "Texts/A"}, {"Cave", "Texts/B"}, {"Cave", "Z"}},
                      [&] { ++completions; });
    // Five frames are too few for the callback to fire; after a further second it has fired
    // exactly once, even though Z does not exist.
    RunFrames(5);
    EXPECT_EQ(completions, 0);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);

    // Texts/A is already loaded under Cave, so the callback runs before LoadAsync returns, and no
    // Moon entry is added.
    loader->LoadAsync({{"Moon", "Texts/A"}}, [&] { ++completions; });
    EXPECT_EQ(completions, 2);

    assets.Write("a.txt", "not read again");
    // The preloaded bytes are decoded on request: "alpha" gives 5 letters, whereas the rewritten
    // file would give 14.
    EXPECT_EQ(loader->GetAsset<Word>("Cave", "Texts/A")->letters, 5U);
    EXPECT_EQ(loader->GetText("Cave", "Texts/B"), "beta");
    EXPECT_THAT(Entries(), ElementsAre("Cave:Texts/A", "Cave:Texts/B", "Cave:Z"));
}

TEST_F(LoaderUtilityTest, EachKindOfUnloadRemovesOnlyItsEntries) {
    const std::weak_ptr<TextAsset> a = loader->GetAsset<TextAsset>("Cave", "Texts/A");
    const auto b = loader->GetAsset<TextAsset>("Cave", "Texts/B");
    loader->GetText("Moon", "Texts/B");
    for (const char* scene : {"Moon", "Moon", "Moon", "Sea"}) {
        loader->GetText(scene, "Z");
    }

    // Unloading by asset removes both Texts/B entries, Cave's and Moon's. Index 1 is then the
    // first of three Moon:Z entries, and unloading that entry leaves the other two.
    loader->UnLoad(b.get());
    loader->UnLoad(loader->Loadeds()[1]);
    EXPECT_THAT(Entries(), ElementsAre("Cave:Texts/A", "Moon:Z", "Moon:Z", "Sea:Z"));

    // Unloading by tag and path removes every match, here both remaining Moon:Z entries.
    loader->UnLoad("Moon", "Z");
    loader->UnLoadScene("Cave");
    EXPECT_THAT(Entries(), ElementsAre("Sea:Z"));
    EXPECT_TRUE(a.expired());
}

}  // namespace
