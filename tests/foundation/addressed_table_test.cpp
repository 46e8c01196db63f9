/*
 * Checks a JSON table that can be read in two ways: LoadAsync returns a task that finishes as
 * frames run, and Instance returns the table at once, loading it synchronously if it is not ready.
 * Both ways share the loader's cache under ADDRESS, so they must agree on a single object.
 */
#include "foundation/addressed_table.h"

#include "support/assets_fixture.h"

namespace {

using Game::Scripts::Utils::AddressableLoader;
using testing::ElementsAre;

struct Prices : AddressedTable<Prices> {
    static constexpr const char* ADDRESS = "Prices";

    int bread = 0;

    void Describe(engine::RecordFields& fields) { fields.Add("bread", bread); }
};

class AddressedTableTest : public support::AssetsFixture {
protected:
    AddressedTableTest() {
        assets.Write("prices.json", R"({"bread": 3})");
        UseCatalogue(R"({"addresses": {"Prices": {"file": "prices.json"}}})");
    }
};

TEST_F(AddressedTableTest, AnEarlyReaderIsWarnedOnceAndGetsTheSameTableAsTheRunningLoad) {
    const auto loading = Prices::LoadAsync();
    // No frame has run since LoadAsync, so this call has to force the load; the second Instance
    // call below finds the table and adds no warning.
    const auto table = Prices::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->bread, 3);
    EXPECT_EQ(Prices::Instance(), table);
    EXPECT_EQ(AddressableLoader::Instance().GetCachedAsset<Prices>("Prices"), table);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Prices] Instance accessed before async load "
                                            "completed. Forcing synchronous load..."));
    RunFrames();
    EXPECT_EQ(loading.Result(), table);
}

TEST_F(AddressedTableTest, ATableInTheLoadersCacheIsReadWithoutAWarning) {
    // Goes through the loader directly, so the table's own LoadAsync has not run when Instance is
    // first called.
    AddressableLoader::Instance().LoadAssetAsync<Prices>("Prices").Forget();
    RunFrames();
    EXPECT_NE(Prices::Instance(), nullptr);
    EXPECT_TRUE(Prices::LoadAsync().IsDone());
}

TEST_F(AddressedTableTest, ABrokenTableIsNullByBothWays) {
    // A string where Describe expects an int makes decoding fail.
    assets.Write("prices.json", R"({"bread": "dear"})");
    const auto loading = Prices::LoadAsync();
    RunFrames();
    EXPECT_EQ(loading.Result(), nullptr);
    EXPECT_EQ(Prices::Instance(), nullptr);

    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
    const auto namesTheField = testing::HasSubstr("bread");
    // One error comes from each attempt, the asynchronous one and the one forced by Instance, and
    // both name the bad field.
    EXPECT_THAT(TakeErrors(), ElementsAre(namesTheField, namesTheField));
}

}  // namespace
