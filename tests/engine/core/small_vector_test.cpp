/*
 * Compares a SmallVector with a std::vector after adds, erases and clears, at sizes from empty up
 * to five so that both its in-place and its grown state are met.
 */
#include "engine/core/small_vector.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SmallVectorTest, HoldsWhatWasAddedInOrderWhetherInPlaceOrNot) {
    for (const int count : {0, 1, 2, 5}) {
        SmallVector<int> numbers;
        std::vector<int> expected;
        for (int each = 0; each < count; ++each) {
            // Unlike the one of std::vector, this push_back gives back the element it added.
            EXPECT_EQ(numbers.push_back(each * 10), each * 10);
            expected.push_back(each * 10);
        }
        EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), expected) << count;
        EXPECT_EQ(numbers.size(), expected.size());
        EXPECT_EQ(numbers.empty(), count == 0);
    }
}

TEST(SmallVectorTest, AnEraseKeepsWhatIsLeftInOrderAndItGrowsOnFromThere) {
    struct Case {
        int count, from, to;
        std::vector<int> left;
    };
    // Each row erases the range from `from` up to but not including `to`. {1, 1, 1} is an empty
    // range at the end and removes nothing; {3, 1, 2} takes 1 out of 0, 1, 2 and leaves 0, 2.
    for (const Case& each : std::vector<Case>{
             {1, 0, 1, {}}, {1, 1, 1, {0}}, {2, 0, 1, {1}}, {3, 1, 2, {0, 2}}, {3, 0, 3, {}}}) {
        SmallVector<int> numbers;
        for (int number = 0; number < each.count; ++number) {
            numbers.push_back(number);
        }
        const int* next = numbers.erase(numbers.begin() + each.from, numbers.begin() + each.to);
        // The result points at the element that followed the erased ones, which now stands at
        // `from`, or at the end if none followed.
        EXPECT_EQ(next - numbers.begin(), each.from);
        EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), each.left);

        numbers.push_back(9);
        std::vector<int> grown = each.left;
        grown.push_back(9);
        EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), grown);
    }
}

TEST(SmallVectorTest, AClearLetsGoOfEveryElementAndTheNextAddsStartAfresh) {
    const auto shared = std::make_shared<int>(7);
    SmallVector<std::shared_ptr<int>> holders;
    // The second round fills the same vector again, past the size it had before its clear.
    for (const int count : {1, 3}) {
        for (int each = 0; each < count; ++each) {
            holders.push_back(shared);
        }
        // One count belongs to `shared` itself, so three holders make four. A clear that merely
        // set the size to zero would leave the count high.
        EXPECT_EQ(shared.use_count(), count + 1);
        holders.clear();
        EXPECT_EQ(shared.use_count(), 1);
        EXPECT_TRUE(holders.empty());
    }
    holders.push_back(std::make_shared<int>(8));
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(*holders.begin()[0], 8);
}

}  // namespace
}  // namespace engine
