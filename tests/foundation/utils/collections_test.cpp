/*
 * Checks random picks and shuffles, lookups from the end of a list, and enum lookups through a
 * table of members. The random tests use the engine fixture because the draws come from the
 * engine's shared generator, while the enum test needs no engine.
 */
#include "foundation/utils/collections.h"

#include <set>

#include "foundation/utils/enum_utility.h"
#include "support/engine_fixture.h"

namespace GameUtils {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::SizeIs;
using CollectionsTest = support::EngineFixture;
using List = std::vector<int>;

TEST_F(CollectionsTest, EveryElementAndEveryOrderCanComeUp) {
    std::set<int> picks;
    std::set<List> orders;
    // A fresh list each round makes every shuffle start from 1, 2, 3. If the six orders are
    // equally likely, 200 rounds miss one with a chance below one in 10^14.
    for (int i = 0; i < 200; ++i) {
        List list{1, 2, 3};
        picks.insert(GetRandom(list));
        orders.insert(Shuffle(list));
    }
    EXPECT_THAT(picks, ElementsAre(1, 2, 3));
    EXPECT_THAT(orders, SizeIs(6));
}

TEST_F(CollectionsTest, SeveralAreDrawnWithoutPuttingBack) {
    const List list{1, 2, 3, 4};
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(GetRandom(list, 3), AllOf(SizeIs(3), IsSubsetOf(list)));
        EXPECT_THAT(QueryRandom(list, 3), AllOf(SizeIs(3), IsSubsetOf(list)));
    }
    // A count above the size is cut to the size, and a negative one gives an empty result.
    EXPECT_THAT(QueryRandom(std::set{1, 2}, 9), SizeIs(2));
    EXPECT_THAT(QueryRandom(list, -1), IsEmpty());
}

TEST_F(CollectionsTest, NoNumberIsDrawnWhereThereIsNoChoice) {
    // The restart begins the random sequence again. If any call below used up a number, the last
    // draw would no longer equal this one.
    const int firstDraw = engine::Random::Get().Int(0, 1'000'000);
    Restart();

    EXPECT_EQ(GetRandom(List()), 0);
    EXPECT_EQ(GetRandom(std::array{7}), 7);
    EXPECT_THAT(GetRandom(List{1, 2, 3}, 3), ElementsAre(1, 2, 3));
    EXPECT_EQ(engine::Random::Get().Int(0, 1'000'000), firstDraw);
}

TEST_F(CollectionsTest, LastCountsBackAndGivesTheDefaultOutOfRange) {
    const List list{1, 2, 3};
    // The second argument counts steps back from the last element: 2 gives index 0. Both 3 and -1
    // point outside the list and give 0.
    EXPECT_THAT((List{Last(list), Last(list, 2), Last(list, 3), Last(list, -1)}),
                ElementsAre(3, 1, 0, 0));
}

enum class Fruit { Plum = 5, Fig = 2, Unknown = -1 };

// The argument's value is not read, only its type matters. The table is not sorted by number, so
// the test can tell that listing keeps the table's order.
constexpr auto MembersOf(Fruit /*tag*/) {
    return std::to_array<EnumMember<Fruit>>({{Fruit::Plum, "Plum", TypeAttribute(typeid(float))},
                                             {Fruit::Fig, "Fig"},
                                             {Fruit::Unknown, "Unknown"}});
}

TEST(EnumLookups, FindMembersByNumberAndExactName) {
    using namespace EnumUtility;
    EXPECT_THAT(ParseEnumToList<Fruit>(), ElementsAre(Fruit::Plum, Fruit::Fig, Fruit::Unknown));
    EXPECT_EQ(GetEnumType(2, Fruit::Unknown), Fruit::Fig);
    EXPECT_EQ(GetEnumType(3, Fruit::Unknown), Fruit::Unknown);
    EXPECT_EQ(GetEnumType("Fig", Fruit::Unknown), Fruit::Fig);
    EXPECT_EQ(GetEnumType("fig", Fruit::Unknown), Fruit::Unknown);
    EXPECT_EQ(GetStringType(Fruit::Plum), &typeid(float));
    EXPECT_EQ(GetStringType(Fruit::Fig), nullptr);
}

}  // namespace
}  // namespace GameUtils
