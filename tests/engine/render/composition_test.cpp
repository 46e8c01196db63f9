/*
 * Checks how a Composition joins draw lists into one frame: it compares by the quads shown and not
 * by where the lists are cut, and an opaque list that fills the screen drops what came before it.
 */
#include "engine/render/composition.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 SCREEN{100, 100};

/// A list of squares, told apart by their red channel.
DrawList Squares(std::initializer_list<int> marks) {
    DrawList list(SCREEN);
    for (const int mark : marks) {
        // The shift puts the mark in the red byte, so 2 becomes 0x020000. All squares share one
        // place, which leaves colour and order as the differences.
        list.AddSolid({}, {{0, 0}, {10, 10}}, Color::Rgb(mark << 16));
    }
    return list;
}

TEST(CompositionTest, IsEqualToWhatShowsTheSameQuadsHoweverItIsCut) {
    const DrawList ab = Squares({1, 2});
    const DrawList c = Squares({3});
    const DrawList none = Squares({});
    Composition frame(SCREEN);
    frame.Add(ab);
    // An empty list must leave no trace in the comparison.
    frame.Add(none);
    frame.Add(c);

    Composition other(SCREEN);
    const DrawList a = Squares({1});
    const DrawList bc = Squares({2, 3});
    other.Add(a);
    other.Add(bc);
    EXPECT_EQ(frame, other);
    EXPECT_EQ(frame, Squares({1, 2, 3}));
    EXPECT_EQ(frame.QuadCount(), 3u);

    // One quad too few, one too many, and the right number in another order.
    for (const DrawList& different : {Squares({1, 2}), Squares({1, 2, 3, 3}), Squares({1, 3, 2})}) {
        EXPECT_NE(frame, different);
        EXPECT_NE(frame, Composition(different));
    }
    // The same quads on a screen of another size are another picture.
    Composition elsewhere(SCREEN * 2.0f);
    elsewhere.Add(ab);
    elsewhere.Add(c);
    EXPECT_NE(frame, elsewhere);
}

TEST(CompositionTest, ACoverDropsWhatCameBeforeIt) {
    const DrawList below = Squares({1});
    DrawList cover(SCREEN);
    cover.AddSolid({}, {{0, 0}, SCREEN}, Color::Rgb(0x0000FF));
    const DrawList above = Squares({2});

    Composition frame(SCREEN);
    frame.Add(below);
    EXPECT_FALSE(frame.IsCovered());
    frame.Add(cover);
    frame.Add(above);
    EXPECT_TRUE(frame.IsCovered());
    // The cover and the square above it remain, and the first of them is the blue cover.
    EXPECT_EQ(frame.QuadCount(), 2u);
    EXPECT_EQ(frame.Quads().front().color.b, 255);
}

}  // namespace
}  // namespace engine
