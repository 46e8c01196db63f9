/*
 * Verifies how a singleton component is found, created on demand and torn down, along with a
 * blocker that shows a panel. Instance returns an existing component or makes a temporary one with
 * a warning, and Init must run once per instance whichever way it was obtained.
 */
#include "foundation/mono_singleton.h"

#include "foundation/blocker_every_thing.h"
#include "support/engine_fixture.h"

namespace Sample {

class Manager : public MonoSingleton<Manager> {
public:
    void Init() override { ++inits; }

    int inits = 0;
};

}  // namespace Sample

namespace {

using engine::Ref;
using engine::SceneObject;
using Sample::Manager;
using testing::ElementsAre;

// Asks for the manager at both ends of its life: one must be available in OnCreate, and none may
// be made in OnDestroy. Block must also tolerate being called there with no blocker spawned.
struct Asker : engine::Component {
    void OnCreate() override { EXPECT_TRUE(Manager::Instance()); }
    void OnDestroy() override {
        EXPECT_FALSE(Manager::Instance());
        BlockerEveryThing::Block(false);
    }
};

using Singleton = support::EngineFixture;

TEST_F(Singleton, AMissingOneIsMadeOnceAndAgainAfterItsEnd) {
    const Ref<Manager> first = Manager::Instance();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->Owner().name, "Temp Instance of Sample.Manager");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("No instance of Sample.Manager, a temporary one is created."));

    // Destroying the instance must clear the stored reference, so the next call makes a new one
    // and warns again.
    first->Owner().DestroyNow();
    EXPECT_TRUE(Manager::Instance());
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(Singleton, OneFoundEarlyIsSetUpOnceADuplicateGoesAndNoneIsMadeAfterQuit) {
    Ref<Manager> first;
    Ref<Manager> second;
    Scene().AddChild("Managers", [&](SceneObject& managers) {
        // Placed ahead of both managers so that the request comes early; First must be found and
        // still be initialised only once.
        managers.AddChild("Early").Add<Asker>();
        first = managers.AddChild("First").Add<Manager>();
        second = managers.AddChild("Second").Add<Manager>();
    });

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    // The duplicate is destroyed and First stays the instance.
    EXPECT_FALSE(second);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Another instance of Sample.Manager is already exist! Destroying self..."));
}

TEST_F(Singleton, TheBlockerDoesNotNest) {
    auto& blocker = Spawn<BlockerEveryThing>();
    blocker.panel = Scene().AddChild("Panel");

    BlockerEveryThing::Block(true);
    BlockerEveryThing::Block(true);
    // Blocking is a flag, not a count: one false undoes two trues.
    BlockerEveryThing::Block(false);

    EXPECT_FALSE(blocker.IsBlocking());
    EXPECT_FALSE(blocker.panel->IsActive());
}

}  // namespace
