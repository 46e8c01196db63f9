/*
 * Checks that ResetStatics assigns the first value back to each living Static and leaves a
 * destroyed one alone. The assignments are counted in Tally, since a destroyed object can't be
 * looked into afterwards.
 */
#include "engine/core/static.h"

#include <memory>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Counts the assignments that a reset makes.
struct Tally {
    // Shared by all tallies, so a test sets it to zero just before the reset it measures.
    static inline int assignments = 0;

    Tally() = default;
    explicit Tally(int first) : value(first) {}
    Tally(const Tally&) = default;
    Tally& operator=(const Tally& other) {
        ++assignments;
        value = other.value;
        return *this;
    }

    int value = 0;
};

TEST(Static, AResetRestoresTheFirstValueUntilTheStaticIsDestroyed) {
    auto kept = std::make_unique<Static<Tally>>(Tally(3));
    auto destroyed = std::make_unique<Static<Tally>>(Tally(4));
    (*kept)->value = 30;
    (*destroyed)->value = 40;

    Tally::assignments = 0;
    ResetStatics();
    EXPECT_EQ((*kept)->value, 3);
    EXPECT_EQ((*destroyed)->value, 4);
    // One assignment for each of the two statics still alive.
    EXPECT_EQ(Tally::assignments, 2);

    destroyed.reset();
    Tally::assignments = 0;
    ResetStatics();
    EXPECT_EQ(Tally::assignments, 1) << "a destroyed Static's reset still runs";
    EXPECT_EQ((*kept)->value, 3);
}

}  // namespace
}  // namespace engine
