/*
 * Runs the asset catalogue and the resources against a small folder of real files, written afresh
 * for each test. A load is asked for, frames are run to let it arrive, and its handle is then
 * read, released or expected to fail. One listed file is left out on purpose, and several tests
 * depend on the failure it causes. Other tests cover scenes, which load through the same kind of
 * handle, and an engine start with a bad catalogue.
 */
#include "engine/assets/asset_catalogue.h"

#include <optional>

#include "engine/assets/asset_folder.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "support/assets_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A data asset whose fields name other assets. In JSON, note and icon are plain names, and
// decoding turns them into loaded objects.
struct Table : DataAsset<Table> {
    int size = 0;
    std::shared_ptr<TextAsset> note;
    SpritePtr icon;

    void Describe(RecordFields& fields) {
        fields.Add("size", size);
        fields.Add("note", note);
        fields.Add("icon", icon);
    }
};

// The handle is taken by value so that the coroutine keeps its own copy while it is suspended. The
// text is copied out before the release, which may destroy the asset.
Task<std::string> ReadThenRelease(Loading<TextAsset> loading) {
    const std::string text = (co_await loading)->text;
    loading.Release();
    co_return text;
}

Task<std::string> Read(Loading<TextAsset> loading) {
    co_return (co_await loading)->text;
}

/// Asks for the texts labelled "Letter" in its first update, keeping them in a list of its own,
/// and is destroyed as that frame ends, before they arrive.
class Shelf : public Component {
public:
    // Both pointers lead to the test's own variables, which outlive the component and can be read
    // after it is gone.
    Shelf(std::optional<Task<>>* all, int* delivered) : _all(all), _delivered(delivered) {}

protected:
    void OnUpdate() override {
        if (*_all) return;
        AssetCatalogue& catalogue = AssetCatalogue::Get();
        *_all = catalogue.LoadAll<TextAsset>(*this, catalogue.AddressesLabelled("Letter"),
                                             [this](const std::shared_ptr<TextAsset>& asset) {
                                                 // This list dies with the component, so a delivery
                                                 // after that would write to freed memory. Passing
                                                 // *this as the requester is what ends the deliveries
                                                 // in time.
                                                 _texts.push_back(asset->text);
                                                 ++*_delivered;
                                             });
        Owner().Destroy();
    }

private:
    std::optional<Task<>>* _all;
    int* _delivered;
    support::Lines _texts;
};

class AssetsTest : public support::AssetsFixture {
protected:
    AssetsTest() {
        assets.Write("a.txt", "alpha");
        assets.Write("c.txt", "gamma");
        assets.Write("table.json", R"({"size":3,"note":"A","icon":"dot"})");
        assets.Write("art/dot.svg", R"(<svg width="8" height="4"></svg>)");
        // "B" lists b.txt, which is not written above, so loading it fails until a test supplies
        // the file. "C" carries two labels, so a search for "Letter" must look past the first.
        // "Outside" climbs out of the assets folder.
        UseCatalogue(R"({
            "addresses": {
                "A": {"file": "a.txt", "labels": ["Letter"]},
                "B": {"file": "b.txt", "labels": ["Letter"]},
                "C": {"file": "c.txt", "labels": ["Last", "Letter"]},
                "Table": {"file": "table.json"}
            },
            "resources": {"Texts/A": "a.txt", "Table": "table.json", "Outside": "../a.txt"}
        })");
    }

    static AssetCatalogue& Catalogue() { return AssetCatalogue::Get(); }

    template <class T>
    static void FailsWith(const Loading<T>& loading, const std::string& reason) {
        // Wait is what throws a load's error, so the call is wrapped for the matcher to catch it.
        EXPECT_THAT([&] { loading.Wait(); }, ThrowsMessage<AssetError>(HasSubstr(reason)));
    }
};

TEST_F(AssetsTest, AFirstLoadTakesAFrameAndLaterOnesShareItsAssetUntilItIsReleased) {
    const auto first = Catalogue().Load<TextAsset>("A");
    EXPECT_FALSE(first.IsDone());
    RunFrames();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Wait()->text, "alpha");
    EXPECT_EQ(first.Wait()->name, "A");

    const auto second = Catalogue().Load<TextAsset>("A");
    EXPECT_TRUE(second.IsDone());
    // Compares pointers: both handles give the same object, not equal copies.
    EXPECT_EQ(second.Wait(), first.Wait());

    // A weak pointer watches the asset without keeping it alive, so what follows depends on the
    // handles alone.
    const std::weak_ptr<TextAsset> asset = first.Wait();
    // The untyped handle is made from the first and stands for the same claim, so releasing it
    // makes the first invalid too. The second is a claim of its own and keeps the asset until it
    // is released.
    LoadHandle(first).Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(asset.expired());
    second.Release();
    EXPECT_TRUE(asset.expired());
}

TEST_F(AssetsTest, AWaiterThatReleasesTheLoadCancelsThoseThatStillWait) {
    const auto loading = Catalogue().Load<TextAsset>("A");
    // Both tasks wait on one load. The first to resume releases it, so the second is cancelled
    // although the file was read.
    const Task<std::string> first = ReadThenRelease(loading);
    const Task<std::string> second = Read(loading);
    RunFrames();

    EXPECT_EQ(first.Result(), "alpha");
    EXPECT_THROW(second.Result(), Cancelled);
    FailsWith(loading, "released");
}

TEST_F(AssetsTest, ABlockingWaitDecodesADataAssetWithTheAssetsThatItNames) {
    // No frame is run here, so Wait has to finish the load itself, along with the note and the
    // icon.
    const auto table = Catalogue().Load<Table>("Table").Wait();
    EXPECT_EQ(table->size, 3);
    EXPECT_EQ(table->note->text, "alpha");
    ASSERT_NE(table->icon, nullptr);
    EXPECT_EQ(table->icon->Size(), Vec2(8, 4));
    // The texts are compared exactly, so the fixture's JSON must keep the order of Describe and
    // have no spaces.
    EXPECT_EQ(ToJson(*table), assets.Read("table.json"));
}

TEST_F(AssetsTest, AFailedLoadSaysWhy) {
    // This one is registered from code and has no file, so it tests the type check on an asset
    // that already exists.
    Catalogue().Register("Made", MakeTemplate("Made", [](SceneObject&) {}));

    FailsWith(Catalogue().Load<TextAsset>("Z"), "'Z' is not in the catalogue");
    // Listed in the catalogue, so the message names the missing file and not the address.
    FailsWith(Catalogue().Load<TextAsset>("B"), "b.txt");
    // The file is there but holds "alpha", which is not a JSON record.
    FailsWith(Catalogue().Load<Table>("A"), "cannot decode 'a.txt'");
    FailsWith(Catalogue().Load<Template>("A"), "'A' is not of type engine.Template");
    FailsWith(Catalogue().Load<TextAsset>("Made"), "'Made' is not of type engine.TextAsset");
}

TEST_F(AssetsTest, LoadingALabelDeliversWhatItCanBeforeItFails) {
    support::Lines texts;
    // It lives to the end of the test, so deliveries are not cut short.
    const Object requester;
    const Task<> all = Catalogue().LoadAll<TextAsset>(
        requester, Catalogue().AddressesLabelled("Letter"),
        [&](const std::shared_ptr<TextAsset>& asset) { texts.push_back(asset->text); });
    RunFrames();

    // B fails between the other two, yet C is still delivered. The task reports the failure
    // afterwards.
    EXPECT_THAT(texts, ElementsAre("alpha", "gamma"));
    EXPECT_THROW(all.Result(), AssetError);
}

TEST_F(AssetsTest, ALabelsDeliveriesEndWithTheirRequesterThoughItsLoadsGoOn) {
    std::optional<Task<>> all;
    int delivered = 0;
    const Ref<Shelf> shelf = Spawn<Shelf>(&all, &delivered);
    // In these frames the shelf asks for its texts and is destroyed. The second run below gives
    // the loads time to arrive.
    RunFrames();
    ASSERT_FALSE(shelf);
    ASSERT_TRUE(all);
    RunFrames();

    EXPECT_EQ(delivered, 0);
    // The error is that of the missing b.txt and not a cancellation, which shows that the loads
    // ran to their end without the shelf.
    EXPECT_THROW(all->Result(), AssetError);
}

TEST_F(AssetsTest, InitialisationFailsWhileAListedFileIsMissing) {
    const Task<> broken = Catalogue().Initialise();
    RunFrames();
    EXPECT_THAT([&] { broken.Result(); }, ThrowsMessage<AssetError>(HasSubstr("b.txt")));

    assets.Write("b.txt", "beta");
    // A new call checks the files again, so an earlier failure does not stick.
    const Task<> whole = Catalogue().Initialise();
    RunFrames();
    EXPECT_NO_THROW(whole.Result());
}

TEST_F(AssetsTest, ASceneIsAddedOrReplacesTheOthersWhenActivated) {
    World::Get().RegisterScene("Cave", [](SceneObject&) {});
    const Ref<SceneObject> first = Scene();

    const auto added = AssetCatalogue::LoadScene("Cave", SceneMode::Add, true);
    // The last argument holds back activation: the scene is built but inactive, and replaces
    // nothing yet.
    const auto waiting = AssetCatalogue::LoadScene("Cave", SceneMode::Replace, false);
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_TRUE(added.Wait()->root->IsActive());
    EXPECT_FALSE(waiting.Wait()->root->IsActive());

    waiting.Wait()->Activate();
    // Activation is the moment of replacement. It removes the starting scene and the added one,
    // whose handle becomes invalid with it.
    EXPECT_FALSE(first);
    EXPECT_FALSE(added.IsValid());
    EXPECT_TRUE(waiting.IsValid());
    EXPECT_EQ(Scene().name, "Cave");
}

TEST_F(AssetsTest, ASceneWhoseBuildQuitsTheWorldEndsAndIsNotActivated) {
    // The build itself quits the world, so the scene is gone before its load can activate it.
    World::Get().RegisterScene("Cave", [](SceneObject&) { World::Get().Quit(); });
    const auto loading = AssetCatalogue::LoadScene("Cave", SceneMode::Replace, true);
    RunFrames();
    EXPECT_FALSE(loading.IsValid());
    // Wait still returns a result here, but its root is null, so a caller has to test the root
    // before using it.
    EXPECT_FALSE(loading.Wait()->root);
}

TEST_F(AssetsTest, TheEngineDoesNotStartWithoutASoundCatalogue) {
    const auto refused = ThrowsMessage<AssetError>(HasSubstr("catalogue.json, is unusable"));
    // The JSON breaks off in the middle of a list. The second case removes the file altogether,
    // and both give the same message.
    EXPECT_THAT([&] { UseCatalogue(R"({"addresses": [)"); }, refused);
    std::filesystem::remove(assets.Path() / "catalogue.json");
    EXPECT_THAT([&] { Restart(); }, refused);
}

TEST_F(AssetsTest, ResourcesAreKeptUntilNobodyHoldsThemAtAnUnload) {
    Resources& resources = Resources::Get();
    const auto held = resources.Load<Table>("Table");
    // Held by a weak pointer alone, so until the unload it is the resources themselves that keep
    // it alive.
    const std::weak_ptr<TextAsset> dropped = resources.Load<TextAsset>("Texts/A");
    EXPECT_FALSE(dropped.expired());

    resources.UnloadUnreferenced();
    EXPECT_TRUE(dropped.expired());
    // The table survives because the test holds it, and a load without a type finds the same
    // object.
    EXPECT_EQ(resources.Load("Table"), held);
}

TEST_F(AssetsTest, AnUnknownResourceIsSilentlyNullAndAnUnreadableOneIsLogged) {
    // This is a file's name and not a listed resource: the same file is listed as "Texts/A".
    EXPECT_EQ(Resources::Get().Load("a.txt"), nullptr);
    EXPECT_EQ(Resources::Get().Load("Outside"), nullptr);
    // Exactly one error is expected, which shows that the unknown name above logged nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a path inside the assets folder")));
}

}  // namespace
}  // namespace engine
