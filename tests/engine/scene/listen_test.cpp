/*
 * Holds the handlers that a component subscribes through `Listen` to the phase of its life in
 * which it made them. Typically a test fills a listener's hooks while its object is inactive, then
 * activates it so that the hooks subscribe, and raises the event. Each handler that runs appends
 * its mark to one string, so the string tells who heard and in what order. Switching, destroying
 * or removing between two raises shows which subscriptions have ended.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

/// Each handler writes its own mark. The test says what to listen for, and when.
class Listener : public Component {
public:
    std::function<void(Listener&)> onCreate;
    std::function<void(Listener&)> onEnable;

    void Wired(std::string* heard) { *heard += 'w'; }
    void Created(std::string* heard) { *heard += 'c'; }
    void Enabled(std::string* heard) { *heard += 'e'; }
    void Later(std::string* heard) { *heard += 'l'; }
    void Kept(std::string* heard) { *heard += 'k'; }

protected:
    void OnCreate() override {
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override {
        if (onEnable) onEnable(*this);
    }
};

/// Has a handler of the same shape as `Listener`'s, but is no `Listener`.
class Stranger : public Component {
public:
    void Heard(std::string* heard) { *heard += 's'; }
};

// Asks whether the call compiles, without making it. `Listen` must refuse a foreign method in its
// declaration for this to be false: an error inside its body would stop the build instead.
template <class Self, class M>
concept CanListenWith = requires(Self& self, Event<std::string*>& event, M method) {
    self.Listen(&self, event, method);
};

static_assert(CanListenWith<Listener, decltype(&Listener::Wired)>);
static_assert(!CanListenWith<Listener, decltype(&Stranger::Heard)>,
              "a method of another class, which would be called on the listener");

class ListenTest : public support::EngineFixture {
protected:
    /// A listener on an inactive object, so that nothing of its life has begun.
    Listener& AddListener() {
        // The object is switched off before the component is added, so the hooks do not run while
        // they are still empty. `SetActive(true)` in the test runs both.
        SceneObject& object = Scene().AddChild("Listener");
        object.SetActive(false);
        return object.Add<Listener>();
    }

    std::string Hear() const {
        std::string heard;
        event.Raise(&heard);
        return heard;
    }

    Event<std::string*> event;
};

// `k` is made on create but asks for `Until::Disabled`, so the first disable ends it for good, as
// create does not run again. `e` ends there too, but each enable makes it anew, now behind `l`.
// `w`, `c` and `l` last until the destruction, though `l` was made while enabled: it was made
// outside `OnEnable`.
TEST_F(ListenTest, EachSubscriptionEndsWithThePhaseItWasMadeIn) {
    Listener& listener = AddListener();
    listener.Listen(&listener, event, &Listener::Wired);  // As a scene builder wires it.
    listener.onCreate = [this](Listener& self) {
        self.Listen(&self, event, &Listener::Created);
        self.Listen(&self, event, &Listener::Kept, {.until = Until::Disabled});
    };
    listener.onEnable = [this](Listener& self) { self.Listen(&self, event, &Listener::Enabled); };

    listener.Owner().SetActive(true);
    listener.Listen(&listener, event, &Listener::Later);  // As an update or a handler would.
    EXPECT_EQ(Hear(), "wckel");

    const struct {
        const char* what;
        std::function<void()> change;
        const char* heard;
    } steps[] = {
        {"disabled", [&] { listener.SetEnabled(false); }, "wcl"},
        {"enabled again", [&] { listener.SetEnabled(true); }, "wcle"},
        {"object deactivated", [&] { listener.Owner().SetActive(false); }, "wcl"},
        {"object activated", [&] { listener.Owner().SetActive(true); }, "wcle"},
        {"destroyed", [&] { listener.Owner().DestroyNow(); }, ""},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(Hear(), step.heard) << step.what;
    }
}

// The same method, or the same lambda expression reached again through `registerEvents`, counts as
// one handler. Held by create, both would outlast a disable; the calls on enable take them over,
// hence the empty string.
TEST_F(ListenTest, ListeningTwiceSubscribesOnceAndTheLatestPhaseHoldsIt) {
    Listener& listener = AddListener();
    const auto registerEvents = [this](Listener& self) {
        self.Listen(&self, event, &Listener::Enabled);
        self.Listen(event, [](std::string* heard) { *heard += 'f'; });
    };
    listener.onCreate = registerEvents;  // Made for its lifetime, then again on enable.
    listener.onEnable = [&](Listener& self) {
        registerEvents(self);
        registerEvents(self);
    };

    listener.Owner().SetActive(true);
    EXPECT_EQ(Hear(), "ef");
    for (int i = 0; i < 3; ++i) {
        listener.SetEnabled(false);
        EXPECT_EQ(Hear(), "");
        listener.SetEnabled(true);
        EXPECT_EQ(Hear(), "ef");
    }
}

TEST_F(ListenTest, AHandlerMayStillBeRemovedEarlyOnPurpose) {
    Listener& listener = AddListener();
    listener.onCreate = [this](Listener& self) { self.Listen(&self, event, &Listener::Created); };
    listener.onEnable = [this](Listener& self) {
        self.Listen(&self, event, &Listener::Enabled);
        // This runs in the middle of a raise, after `e` has had its turn: the first raise gives
        // `ce1`, and the next one `c1`.
        self.Listen(event, [this, &self](std::string* heard) {
            *heard += '1';
            event.Remove(&self, &Listener::Enabled);  // Hears one raise only, from here on.
        });
    };
    listener.Owner().SetActive(true);

    EXPECT_EQ(Hear(), "ce1");
    EXPECT_EQ(Hear(), "c1");
    event.Remove(&listener, &Listener::Created);
    EXPECT_EQ(Hear(), "1");

    listener.SetEnabled(false);
    listener.SetEnabled(true);
    EXPECT_EQ(Hear(), "e1") << "made again on enable; the lifetime's one stays removed";
}

TEST_F(ListenTest, AComponentListensForItselfOnly) {
    Listener& listener = AddListener();
    Listener& other = AddListener();
    // The refused call must leave no subscription behind, so the raise stays empty even once
    // `other` is active.
    EXPECT_THROW(listener.Listen(&other, event, &Listener::Wired), std::logic_error);
    other.Owner().SetActive(true);
    EXPECT_EQ(Hear(), "");
}

TEST_F(ListenTest, AnEventMayEndBeforeItsListener) {
    auto button = std::make_unique<Event<std::string*>>();
    Listener& listener = AddListener();
    listener.onCreate = [&](Listener& self) { self.Listen(&self, *button, &Listener::Created); };
    listener.onEnable = [&](Listener& self) { self.Listen(&self, *button, &Listener::Enabled); };
    listener.Owner().SetActive(true);

    // Both subscriptions now outlive their event. The disable would end one and the destruction
    // the other, and neither may reach into the event that is gone.
    button.reset();
    listener.SetEnabled(false);
    listener.Owner().DestroyNow();
    RunFrames();
}

}  // namespace
}  // namespace engine
