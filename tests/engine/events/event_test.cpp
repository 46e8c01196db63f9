/*
 * Pins down which handlers an Event runs, in what order, and when a subscription ends. Listeners
 * append their mark to a string and Hear returns that string after one raise, so the expected text
 * is the order of the calls. Handlers belong to an owner Object and end with it, while a
 * Subscriptions record ends what was added through it. A raise runs over a snapshot, which is why
 * several tests change the event from inside a handler.
 */
#include "engine/events/event.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The two methods append one mark or two, so two handlers of the same owner can be told apart in
// the text.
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

    // b already has this handler, so AddOnce leaves one subscription and puts it last, behind a's
    // Twice.
    event.AddOnce(&b, &Listener::Once);
    event.Remove(&a, &Listener::Once);
    EXPECT_EQ(Hear(event), "aab");

    event.RemoveAll(&a);
    EXPECT_EQ(Hear(event), "b");
}

TEST(Event, HandlersRunByTurnThenInTheOrderAdded) {
    Event<std::string*> event;
    Listener late('l');
    Listener first('1');
    Listener early('e');
    Listener second('2');
    Listener earlier('E');
    event.Add(&late, &Listener::Once, Turn::Late);
    event.Add(&first, &Listener::Once);
    event.Add(&early, &Listener::Once, Turn::Early);
    event.Add(&second, &Listener::Once);
    event.Add(&earlier, &Listener::Once, Turn::Early);
    // Early handlers come first, e before E as they were added, then the usual turn with 1 and 2,
    // then the late one.
    EXPECT_EQ(Hear(event), "eE12l");

    // The move also changes the turn: e leaves the early group and goes behind 1 and 2, yet still
    // before the late l.
    event.AddOnce(&early, &Listener::Once);  // Once more, and at the usual turn.
    EXPECT_EQ(Hear(event), "E12el");
}

TEST(Event, ARecordSubscribesEachHandlerOnceAndEndsWhatItMade) {
    Event<std::string*> event;
    Listener kept('k');
    Listener recorded('r');
    event.Add(&kept, &Listener::Once);
    {
        Subscriptions record;
        const auto listen = [&] {
            record.Add(event, &recorded, &Listener::Once);
            record.Add(event, &recorded, [](std::string* heard) { *heard += 'f'; });
        };
        listen();
        listen();
        record.Add(event, &recorded, &Listener::Twice, Turn::Early);
        // The early Twice gives rr, the handler outside the record gives k, and listen gives r and
        // f once each although it ran two times.
        EXPECT_EQ(Hear(event), "rrkrf");

        record.End();
        EXPECT_EQ(Hear(event), "k");

        listen();
        // The copy starts with an empty record, so its End leaves r and f subscribed.
        Subscriptions(record).End();
        EXPECT_EQ(Hear(event), "krf") << "a copy has subscribed to nothing";
    }
    EXPECT_EQ(Hear(event), "k") << "a record ends what it made as it ends";
}

TEST(Event, ARecordThatSubscribesAgainMovesItsOwnAndEndsAllItMade) {
    // The handler added directly after the record's is another subscription of the same handler:
    // the record moves its own last, and its end leaves the other where it stood.
    Event<std::string*> event;
    Listener listener('l');
    Listener other('o');
    Subscriptions record;
    record.Add(event, &listener, &Listener::Once);
    event.Add(&other, &Listener::Once);
    event.Add(&listener, &Listener::Once);
    // The list l, o, l becomes o, l, l: the record's own subscription at the front moves to the
    // back.
    record.Add(event, &listener, &Listener::Once);
    EXPECT_EQ(Hear(event), "oll");

    record.End();
    EXPECT_EQ(Hear(event), "ol");
}

TEST(Event, ARecordMayOutliveItsEvent) {
    Listener listener('l');
    Subscriptions record;
    {
        auto event = std::make_unique<Event<std::string*>>();
        record.Add(*event, &listener, &Listener::Once);
        // The copied event takes the handlers along, but the record knows them on the first event
        // alone.
        Event<std::string*> copy(*event);
        record.End();
        EXPECT_EQ(Hear(copy), "l") << "a copy's handlers are not the record's";
        // This subscription is still in the record when the event is destroyed at the end of the
        // block. The End that follows must cope with an event that is gone.
        record.Add(*event, &listener, &Listener::Once);
    }
    record.End();
}

TEST(Event, ARecordEndsWhatItMadeOnAnEventMadeAnewAtItsAddress) {
    // The old event's raise goes on over its snapshot after a handler makes it anew in its place:
    // what the record made on the old one ends with the record all the same.
    Event<std::string*> event;
    Listener listener('l');
    Object remaker;
    Subscriptions record;
    event.Add(&remaker, [&](std::string*) {
        std::destroy_at(&event);
        std::construct_at(&event);
        // The record now holds one subscription on the old event and one on the new, both at the
        // same address, so the address can't tell them apart.
        record.Add(event, &listener, &Listener::Once);
        record.End();
    });
    record.Add(event, &listener, &Listener::Once);
    // The listener is still in the snapshot of the running raise, but End has ended its
    // subscription, so it is skipped. The second raise finds the new event empty.
    EXPECT_EQ(Hear(event), "");
    EXPECT_EQ(Hear(event), "");
}

TEST(Event, ARaiseRunsOverASnapshotButSkipsHandlersThatEndedMeanwhile) {
    Event<std::string*> event;
    Object meddler;
    Listener removed('r');
    Listener added('a');
    std::optional<Listener> destroyed('d');
    event.Add(&meddler, [&](std::string* heard) {
        event.RemoveAll(&meddler);
        event.Remove(&removed, &Listener::Once);
        // Added after the snapshot was taken, so it is first heard in the next raise.
        event.Add(&added, &Listener::Once);
        // Destroying the owner ends its handler too, though the raise has yet to reach it.
        destroyed.reset();
        *heard += 'm';
    });
    event.Add(&removed, &Listener::Once);
    event.Add(&*destroyed, &Listener::Once);

    EXPECT_EQ(Hear(event), "m") << "removed and destroyed during the raise";
    EXPECT_EQ(Hear(event), "a");
}

TEST(Event, ListeningAgainDuringARaiseMovesAHandlerLastWithoutEndingIt) {
    Event<std::string*> event;
    Object meddler;
    Listener moved('b');
    Listener kept('c');
    Subscriptions record;
    record.Add(event, &meddler, [&](std::string* heard) {
        // By now the snapshot is m, b, c. Adding b again makes the list m, c, b for the next
        // raise, and this raise must still run b in its old place instead of taking it for a
        // handler that ended.
        record.Add(event, &moved, &Listener::Once);
        *heard += 'm';
    });
    record.Add(event, &moved, &Listener::Once);
    record.Add(event, &kept, &Listener::Once);

    EXPECT_EQ(Hear(event), "mbc") << "once, in its old place";
    EXPECT_EQ(Hear(event), "mcb");
    record.End();
    EXPECT_EQ(Hear(event), "");
}

TEST(Event, AHandlerKeepsItsStateWhenTheListChangesDuringARaise) {
    Event<std::string*> event;
    Object meddler;
    Object counter;
    event.Add(&meddler, [&](std::string*) { event.RemoveAll(&meddler); });
    // The counter lives inside the handler. A raise that ran a copy of it would write 1 both
    // times, and the removal by the meddler before it must not disturb it either.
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
        // The exception passes through Raise and leaves the event usable. The handler ends as its
        // owner goes out of scope.
        EXPECT_THROW(event.Raise(), std::runtime_error);
    }
    EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace engine
