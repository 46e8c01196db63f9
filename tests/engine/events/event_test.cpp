#include "engine/events/event.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Object {
    explicit Listener(char ownMark) : mark(ownMark) {}

    void Once(std::string* heard) const { *heard += mark; }
    void Twice(std::string* heard) const { heard->append(2, mark); }

    char mark;
};

std::string Hear(const Event<std::string*>& event) {
    std::string heard;
    event.Raise(&heard);
    return heard;
}

TEST(Event, AHandlerIsKnownByItsOwnerAndMethod) {
    Event<std::string*> event;
    Listener a('a');
    Listener b('b');
    event.Add(&a, &Listener::Once);
    event.Add(&b, &Listener::Once);
    event.Add(&a, &Listener::Twice);
    EXPECT_EQ(Hear(event), "abaa");

    event.AddOnce(&b, &Listener::Once);
    event.Remove(&a, &Listener::Once);
    EXPECT_EQ(Hear(event), "aab");

    event.RemoveAll(&a);
    EXPECT_EQ(Hear(event), "b");
}

TEST(Event, ARaiseRunsOverASnapshotButSkipsOwnersThatAreGone) {
    Event<std::string*> event;
    Object meddler;
    Listener removed('r');
    Listener added('a');
    std::optional<Listener> destroyed('d');
    event.Add(&meddler, [&](std::string* heard) {
        event.RemoveAll(&meddler);
        event.Remove(&removed, &Listener::Once);
        event.Add(&added, &Listener::Once);
        destroyed.reset();
        *heard += 'm';
    });
    event.Add(&removed, &Listener::Once);
    event.Add(&*destroyed, &Listener::Once);

    EXPECT_EQ(Hear(event), "mr");
    EXPECT_EQ(Hear(event), "a");
}

TEST(Event, AHandlerKeepsItsStateWhenTheListChangesDuringARaise) {
    Event<std::string*> event;
    Object meddler;
    Object counter;
    event.Add(&meddler, [&](std::string*) { event.RemoveAll(&meddler); });
    event.Add(&counter, [next = '1'](std::string* heard) mutable { *heard += next++; });

    EXPECT_EQ(Hear(event), "1");
    EXPECT_EQ(Hear(event), "2");
}

TEST(Event, AnExceptionReachesTheRaiserAndHandlersEndWithTheirOwner) {
    Event<> event;
    {
        Object owner;
        event.Add(&owner, [] { throw std::runtime_error("broken"); });
        EXPECT_TRUE(event.HasHandlers());
        EXPECT_THROW(event.Raise(), std::runtime_error);
    }
    EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace engine
