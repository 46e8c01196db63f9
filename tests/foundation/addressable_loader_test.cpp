/*
 * Exercises loading by address, the cache behind it, and release, through one loader shared by
 * every test via Instance. Each test starts with two catalogued addresses: A, whose file is
 * written, and B, whose file is not. A request that has to read something stays pending until
 * frames run, so a test either holds the task and calls RunFrames itself or uses Load, which does
 * both. Failures reach the caller as null or an exception, and the logged text is collected
 * through TakeErrors.
 */
#include "foundation/addressable_loader.h"

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_folder.h"
#include "support/assets_fixture.h"

namespace Game::Scripts::Utils {
namespace {

using engine::TextAsset;
using testing::ElementsAre;
using testing::StartsWith;

// Decode ignores its bytes, so any existing file loads as a Note; that lets address A be requested
// as a second asset type.
struct Note : engine::Asset {
    static std::shared_ptr<Note> Decode(std::string_view) { return std::make_shared<Note>(); }
};
struct Marker : engine::Component {};
// No template here adds this component, so requesting it covers a template that loads but lacks
// the wanted part.
struct Absent : engine::Component {};

class AddressableLoaderTest : public support::AssetsFixture {
protected:
    AddressableLoaderTest() {
        assets.Write("a.txt", "alpha");
        UseCatalogue(R"({"addresses": {"A": {"file": "a.txt"}, "B": {"file": "b.txt"}}})");
    }

    static AddressableLoader& Loader() { return AddressableLoader::Instance(); }

    template <class T = TextAsset>
    std::shared_ptr<T> Load(const std::string& address) {
        const auto task = Loader().LoadAssetAsync<T>(address);
        RunFrames();
        return task.Result();
    }
};

TEST_F(AddressableLoaderTest, OverlappingRequestsShareALoadAndLaterOnesDoNotWait) {
    const auto first = Loader().LoadAssetAsync<TextAsset>("A");
    const auto second = Loader().LoadAssetAsync<TextAsset>("A");
    EXPECT_FALSE(first.IsDone());
    // The cache answers null while the load is running; an entry can be read only once the load
    // has finished.
    EXPECT_EQ(Loader().GetCachedAsset<TextAsset>("A"), nullptr);

    RunFrames();
    EXPECT_EQ(first.Result()->text, "alpha");
    EXPECT_EQ(second.Result(), first.Result());
    // No frames run between this request and its Result, so a cached address must yield a task
    // that is already complete.
    EXPECT_EQ(Loader().LoadAssetAsync<TextAsset>("A").Result(), first.Result());
}

TEST_F(AddressableLoaderTest, AFailedLoadIsLoggedOnceAndTriedAgainByTheNextRequest) {
    const auto first = Loader().LoadAssetAsync<TextAsset>("B");
    const auto joined = Loader().LoadAssetAsync<TextAsset>("B");
    RunFrames();
    // The two callers of one failed load see different outcomes: the request that started it gets
    // null, while the one that joined gets the exception. Only one error is logged for both.
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_THROW(joined.Result(), engine::AssetError);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(StartsWith("[AddressableLoader] Failed to load asset at address 'B': ")));

    // A failure is not remembered: once the file exists, the same address is read afresh and gives
    // "beta".
    assets.Write("b.txt", "beta");
    EXPECT_EQ(Load("B")->text, "beta");
}

TEST_F(AddressableLoaderTest, AnEmptyAddressIsRefusedAtOnce) {
    EXPECT_EQ(Loader().LoadAssetAsync<TextAsset>("").Result(), nullptr);
    EXPECT_EQ(Loader().LoadSceneAsync("", engine::SceneMode::Add, true).Result(), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[AddressableLoader] Address key is null or empty!",
                            "[AddressableLoader] Scene address key is null or empty!"));
}

TEST_F(AddressableLoaderTest, AnotherTypeReplacesWhatIsCachedUnderTheAddress) {
    Load("A");
    EXPECT_NE(Load<Note>("A"), nullptr);
    // An address holds one entry, so after the Note load a lookup by the earlier type finds
    // nothing.
    EXPECT_EQ(Loader().GetCachedAsset<TextAsset>("A"), nullptr);
}

TEST_F(AddressableLoaderTest, AComponentTakesItsTemplatesPlaceInTheCache) {
    engine::AssetCatalogue::Get().Register(
        "Made",
        engine::MakeTemplate("Made", [](engine::SceneObject& made) { made.Add<Marker>(); }));

    EXPECT_EQ(Load<Absent>("Made"), nullptr);
    // A failed component request leaves the loaded template cached, and the next request can still
    // find Marker on it.
    EXPECT_NE(Loader().GetCachedAsset<engine::Template>("Made"), nullptr);

    const auto marker = Load<Marker>("Made");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(Loader().GetCachedAsset<Marker>("Made"), marker);
    EXPECT_EQ(Loader().GetCachedAsset<engine::Template>("Made"), nullptr);
}

TEST_F(AddressableLoaderTest, ReleasingFreesTheAssetAndEndsAPendingLoad) {
    const auto loading = engine::AssetCatalogue::Get().Load<TextAsset>("A");
    // Held weakly so that the test does not keep the asset alive and can see release free it.
    const std::weak_ptr<TextAsset> asset = loading.Wait();
    Loader().RegisterCachedAsset("A", loading.Wait(), loading);
    // Registering null must leave the existing entry for A in place.
    Loader().RegisterCachedAsset("A", nullptr, {});
    EXPECT_EQ(Loader().GetCachedAsset<TextAsset>("A"), asset.lock());

    Loader().ReleaseAsset("A");
    EXPECT_FALSE(loading.IsValid());
    EXPECT_TRUE(asset.expired());

    const auto pending = Loader().LoadAssetAsync<TextAsset>("A");
    // Ending a pending load completes its task with null without running a frame, and logs one
    // error.
    Loader().ReleaseAll();
    EXPECT_EQ(pending.Result(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(AddressableLoaderTest, LoadsAKnownSceneAndLogsAnUnknownOne) {
    engine::World::Get().RegisterScene("Cave", [](engine::SceneObject&) {});
    const auto known = Loader().LoadSceneAsync("Cave", engine::SceneMode::Replace, true);
    const auto unknown = Loader().LoadSceneAsync("Moon", engine::SceneMode::Replace, true);
    RunFrames();

    EXPECT_EQ(known.Result()->root.Get(), &Scene());
    EXPECT_EQ(unknown.Result(), nullptr);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(StartsWith("[AddressableLoader] Failed to load scene at address 'Moon': ")));
}

}  // namespace
}  // namespace Game::Scripts::Utils
