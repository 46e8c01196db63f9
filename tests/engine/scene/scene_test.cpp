/*
 * Runs small scenes through frames, switches, moves, destruction and quit, and compares the calls
 * that their components got with an expected list. Components write into the fixture's `calls`,
 * and a test can hang an action on a call, so that it changes the scene from inside the walk that
 * is making the call. Since the note is written before the action runs, whatever the action causes
 * stands after it in the list. Tests clear or take the list to leave out the calls of their own
 * setup.
 */
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/static.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::Lines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes each call that it gets into a shared list, then runs the test's hook for it.
class Probe : public Component {
public:
    explicit Probe(Lines* calls) : _calls(calls) {}

    // Actions by the name of the call. An action stays in place after it has run, so it runs again
    // each time its call comes.
    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& call) {
        _calls->push_back(Owner().name + " " + call);
        // Looking up with `[]` alone would insert an empty function for each unhooked call, and
        // calling that throws `std::bad_function_call`.
        if (on.contains(call)) on[call]();
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

private:
    Lines* _calls;
};

// Adds three calls on which a plain `Probe` stays silent, so the lists of tests that use `Probe`
// hold no physics, after-update or parent lines.
class FullProbe : public Probe {
public:
    using Probe::Probe;

    // Both parameters are taken by value, so they live in the coroutine's frame. A reference to
    // the caller's temporary string would dangle by the time the wait is over.
    Routine NoteAfter(Wait wait, std::string call) {
        co_await wait;
        Note(call);
    }

private:
    void OnPhysicsStep() override { Note("physics"); }
    void OnAfterUpdate() override { Note("after-update"); }
    void OnParentChanged() override { Note("parent"); }
};

/// Writes each move and new parent that its object hears of under its tag, and does what the test
/// asks on the first call of the kind that it names.
class Walked : public Component {
public:
    Walked(Lines* calls, std::string tag) : _calls(calls), _tag(std::move(tag)) {}

    std::string actsOn;
    std::function<void(Walked&)> act;

protected:
    void OnPlacementChanged() override { Note("placed"); }
    void OnParentChanged() override { Note("parent"); }

private:
    void Note(const std::string& call) {
        _calls->push_back(_tag + " " + call);
        // `act` is emptied before it runs, as the action may bring the same call again: `leave`
        // reparents the object and so gets "placed" anew. The function that runs is a temporary of
        // this statement, so it also outlasts the component's own `act` if the action destroys the
        // component.
        if (call == actsOn && act) std::exchange(act, nullptr)(*this);
    }

    Lines* _calls;
    std::string _tag;
};

class SceneTest : public support::EngineFixture {
protected:
    // Components still write into `calls` as they are torn down. This body runs before the members
    // are destroyed; left to the base class, the quit would come after `calls` had gone.
    ~SceneTest() override { Quit(); }

    Probe& AddProbe(SceneObject& parent, const std::string& name) {
        return parent.AddChild(name).Add<Probe>(&calls);
    }
    Lines TakeCalls() { return std::exchange(calls, {}); }

    Lines calls;
};

// `LoadScene` only asks: the list stays empty until frames run, and of the two frames only one
// brings updates. Creation waits for the whole builder, then goes depth first, so "a.child"
// precedes "b" although it was added later. Hence the create call of "a" already finds three
// probes: "a", "a.child" and "b". "hidden" is the fourth, found only with `Inactive::Include`.
TEST_F(SceneTest, ASceneIsWiredWholeThenCreatedInOrderAndStartedBeforeAnyUpdate) {
    World::Get().RegisterScene("Next", [this](SceneObject& scene) {
        Probe& a = AddProbe(scene, "a");
        AddProbe(scene, "b");
        AddProbe(a.Owner(), "a.child");
        AddProbe(scene, "hidden").Owner().SetActive(false);
        a.on["create"] = [] { EXPECT_EQ(World::Get().FindAll<Probe>().size(), 3u); };
        calls.emplace_back("built");
    });
    const Ref<SceneObject> old = Scene().AddChild("old");

    World::Get().LoadScene("Next");
    EXPECT_THAT(calls, IsEmpty());
    RunFrames(2);

    EXPECT_THAT(calls,
                ElementsAre("built", "a create", "a enable", "a.child create", "a.child enable",
                            "b create", "b enable", "a start", "a.child start", "b start",
                            "a update", "a.child update", "b update"));
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene().name, "Next");
    EXPECT_EQ(World::Get().FindAll<Probe>(Inactive::Include).size(), 4u);
    EXPECT_THROW(World::Get().LoadScene("Nowhere"), std::runtime_error);
}

// Enabling "a" within its own create does not run its enable there: "a created" still comes first.
// "c" is switched off before its turn, so it is created but gets no enable.
TEST_F(SceneTest, ASwitchThrownDuringCreationBringsNoCallForward) {
    Scene().AddChild("group", [this](SceneObject& group) {
        Probe& a = AddProbe(group, "a");
        AddProbe(group, "b");
        Probe& c = AddProbe(group, "c");
        a.on["create"] = [&a, &c] {
            c.SetEnabled(false);
            a.SetEnabled(true);
            a.Note("created");
        };
    });

    EXPECT_THAT(calls, ElementsAre("a create", "a created", "a enable", "b create", "b enable",
                                   "c create"));
}

// The exception is logged, not passed on to the frame. "half" is discarded without having been
// created, so it gets no destroy call either, and the old scene stays in place.
TEST_F(SceneTest, ABuilderThatThrowsLeavesNothingBehind) {
    World::Get().RegisterScene("Broken", [this](SceneObject& scene) {
        AddProbe(scene, "half");
        throw std::runtime_error("broken");
    });
    const Ref<SceneObject> old = Scene();

    World::Get().LoadScene("Broken");
    RunFrames();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(World::Get().Find<Probe>(Inactive::Include), nullptr);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(old);
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    auto& probe = Scene().AddChild("a").Add<FullProbe>(&calls);
    // This frame gets the start of "a" out of the way. "new" is added after it, so its start falls
    // into the frame under test.
    RunFrames();
    AddProbe(Scene(), "new");
    probe.StartRoutine(probe.NoteAfter(EndOfFrame(), "end-of-frame"));
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "routine"));
    tween::Progress(probe, 1, [&probe](float) { probe.Note("tween"); });
    // `Destroy` waits for the end of the frame, unlike `DestroyNow`: "a" still gets all its calls,
    // even the end-of-frame routine, before it is disabled.
    probe.Owner().Destroy();
    calls.clear();

    RunFrames();

    EXPECT_THAT(calls, ElementsAre("a physics", "new start", "a update", "new update", "a routine",
                                   "a tween", "a after-update", "a end-of-frame", "a disable",
                                   "a destroy"));
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTimeAndAStallIsClamped) {
    Scene().AddChild("a").Add<FullProbe>(&calls);
    RunFrames(6);
    Clock::Get().SetTimeScale(2);
    // Drops the steps of the six ordinary frames, so that the ten counted below all belong to the
    // one long frame.
    calls.clear();

    runtime->RunFrame(60);

    EXPECT_EQ(std::ranges::count(calls, "a physics"), 10);
}

// The prototype and a copy destroyed before its activation get no call at all, not even destroy.
// Create and start come once in a life: later switches, whether of the component or of its object,
// bring only disable and enable, and the frame run while the component is off adds no update.
TEST_F(SceneTest, AnInactiveCopyGetsNothingUntilItIsActivated) {
    const TemplatePtr hidden = MakeTemplate("copy", [this](SceneObject& object) {
        object.Add<Probe>(&calls);
        object.SetActive(false);
    });
    SceneObject& copy = hidden->Instantiate(Scene());
    hidden->Instantiate(Scene()).DestroyNow();
    EXPECT_TRUE(hidden->Prototype().Get<Probe>());
    RunFrames();
    EXPECT_THAT(calls, IsEmpty());

    copy.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("copy create", "copy enable"));

    RunFrames();
    copy.Get<Probe>()->SetEnabled(false);
    RunFrames();
    copy.Get<Probe>()->SetEnabled(true);
    copy.SetActive(false);
    copy.SetActive(true);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("copy start", "copy update", "copy disable", "copy enable",
                                   "copy disable", "copy enable", "copy update"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInsideAnyOfItsCalls) {
    const std::map<std::string, Lines> cases{
        {"create", {"a create", "a destroy"}},
        {"enable", {"a create", "a enable", "a disable", "a destroy"}},
        {"update", {"a create", "a enable", "a start", "a update", "a disable", "a destroy"}},
    };
    // The end undoes only what has begun: destroyed in create, the object was not enabled yet, so
    // no disable is heard. The second `DestroyNow`, from inside the destroy call, must change
    // nothing, or "a destroy" would appear twice.
    for (const auto& each : cases) {
        Ref<Probe> probe;
        Scene().AddChild("a", [&](SceneObject& object) {
            probe = object.Add<Probe>(&calls);
            probe->on[each.first] = [&object] {
                object.DestroyNow();
                // The object can still be read after `DestroyNow`, as one of its own calls is
                // still running.
                EXPECT_EQ(object.name, "a");
            };
            probe->on["destroy"] = [&object] { object.DestroyNow(); };
        });
        RunFrames(2);

        EXPECT_FALSE(probe);
        EXPECT_EQ(TakeCalls(), each.second);
        EXPECT_EQ(Scene().ChildCount(), 0u);
    }
}

TEST_F(SceneTest, AHookMayDestroyGrowOrMoveItsObjectInTheWalkThatCallsIt) {
    // Under "a" stand "b", with b1 and b2, and "c", with c1. b1 acts in the walk; a walk visits
    // those that stood when it began and still stand at their turn.
    struct Case {
        std::string name;
        std::string actsOn;
        std::function<void(Walked&)> act;
        std::function<void(SceneObject& a, SceneObject& b)> walk;
        Lines heard;
    };
    const auto destroy = [](Walked& self) { self.Owner().DestroyNow(); };
    const auto grow = [this](Walked& self) { self.Owner().Add<Walked>(&calls, "b3"); };
    const auto addSibling = [this](Walked& self) {
        self.Owner().Parent()->AddChild("d").Add<Walked>(&calls, "d1");
    };
    // A nested walk inside the outer one. `SetParent` tells b1 and b2 "placed" twice and "parent"
    // once, six lines between the first "b1 placed" and the rest of the outer walk. That walk then
    // still visits b2, which stands, though under another parent, and ends with c1: nine lines in
    // all.
    const auto leave = [](Walked& self) { self.Owner().SetParent(Scene()); };
    const auto move = [](SceneObject& a, SceneObject&) { a.SetLocalPosition({1, 0, 0}); };
    const auto reparent = [](SceneObject&, SceneObject& b) { b.SetParent(Scene()); };
    // A new layer and a new sibling order reach components through `OnPlacementChanged` as well,
    // so these cases also expect "placed".
    const auto relayer = [](SceneObject&, SceneObject& b) { b.SetLayer(2); };
    const auto reorder = [](SceneObject& a, SceneObject&) { a.MoveToLastSibling(); };
    const std::vector<Case> cases{
        {"a move destroys b", "placed", destroy, move, {"b1 placed", "c1 placed"}},
        {"a move grows b", "placed", grow, move, {"b1 placed", "b2 placed", "c1 placed"}},
        {"a move adds d", "placed", addSibling, move, {"b1 placed", "b2 placed", "c1 placed"}},
        {"a move takes b out",
         "placed",
         leave,
         move,
         {"b1 placed", "b1 placed", "b2 placed", "b1 placed", "b2 placed", "b1 parent", "b2 parent",
          "b2 placed", "c1 placed"}},
        {"a new layer grows b", "placed", grow, relayer, {"b1 placed", "b2 placed"}},
        {"a new order destroys b", "placed", destroy, reorder, {"b1 placed", "c1 placed"}},
        {"a new parent destroys b",
         "parent",
         destroy,
         reparent,
         {"b1 placed", "b2 placed", "b1 placed", "b2 placed", "b1 parent"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SceneObject& a = Scene().AddChild("a");
        SceneObject& b = a.AddChild("b");
        SceneObject& c = a.AddChild("c");
        Walked& acting = b.Add<Walked>(&calls, "b1");
        b.Add<Walked>(&calls, "b2");
        c.Add<Walked>(&calls, "c1");
        acting.actsOn = each.actsOn;
        acting.act = each.act;
        // Placed, so that they hear of a move.
        b.Position();
        c.Position();

        each.walk(a, b);

        EXPECT_EQ(TakeCalls(), each.heard);
        // An action may have moved "b" out from under "a", so destroying "a" alone would not empty
        // the scene for the next case. The count is read anew each time, as each `DestroyNow`
        // shrinks it.
        while (Scene().ChildCount() > 0)
            Scene().Child(0).DestroyNow();
        RunFrames();
    }
}

TEST_F(SceneTest, AChildsEndMayDestroyItsParent) {
    Probe& parent = AddProbe(Scene(), "parent");
    Probe& child = AddProbe(parent.Owner(), "child");
    // The parent's end now runs inside the child's, and takes in the child as well. The child must
    // not be disabled a second time, and its destroy still comes exactly once, last.
    child.on["disable"] = [&parent] { parent.Owner().DestroyNow(); };
    calls.clear();

    child.Owner().DestroyNow();
    RunFrames();

    EXPECT_THAT(calls,
                ElementsAre("child disable", "parent disable", "parent destroy", "child destroy"));
}

TEST_F(SceneTest, ADestructionInsideAMoveUnderAnInactiveParentDisablesBeforeItDestroys) {
    // The move has not switched "a" off yet when its hook destroys the new parent, and so "a"
    // with it: "a" is disabled all the same before its end, and not again after it.
    SceneObject& parent = Scene().AddChild("parent");
    parent.SetActive(false);
    auto& probe = Scene().AddChild("a").Add<FullProbe>(&calls);
    probe.on["parent"] = [&parent] { parent.DestroyNow(); };
    probe.on["destroy"] = [&probe] { probe.SetEnabled(false); };
    RunFrames();
    calls.clear();

    probe.Owner().SetParent(parent);
    RunFrames();

    EXPECT_THAT(calls, ElementsAre("a parent", "a disable", "a destroy"));
}

TEST_F(SceneTest, AReferenceStaysAbsentWhenItsSlotIsReused) {
    const Ref<SceneObject> first = Scene().AddChild("first");
    first->DestroyNow();
    RunFrames();
    const Ref<SceneObject> second = Scene().AddChild("second");

    EXPECT_FALSE(first);
    EXPECT_NE(first, second);
    // Using an absent reference throws, so the call cannot reach `second` by mistake.
    EXPECT_THROW(first->SetActive(false), AbsentObject);
}

TEST_F(SceneTest, AThrowingCallIsLoggedAndTheFrameGoesOn) {
    // The probe writes its note before the action throws, so "a update" is in the list, and "b"
    // must still get its turn after it.
    AddProbe(Scene(), "a").on["update"] = [] { throw std::runtime_error("broken"); };
    AddProbe(Scene(), "b");

    RunFrames();

    EXPECT_EQ(calls.back(), "b update");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

// "b" was created before it was switched off, so it hears quit and destroy, but no second disable.
// The destroy call of "a" writes 8, yet 7 is read at the end: statics are reset after the
// teardown, not before it.
TEST_F(SceneTest, EveryComponentHearsOfQuitBeforeAnyIsTornDownAndStaticsAreReset) {
    static Static<int> counter{7};
    AddProbe(Scene(), "a").on["destroy"] = [] { *counter = 8; };
    AddProbe(Scene(), "b").Owner().SetActive(false);
    calls.clear();

    Quit();

    EXPECT_THAT(calls, ElementsAre("a quit", "b quit", "a disable", "a destroy", "b destroy"));
    EXPECT_EQ(*counter, 7);
}

TEST_F(SceneTest, AQuitFromAHookTellsNoComponentWhoseEndHasComeAndNoSceneOutlivesIt) {
    World::Get().RegisterScene("next", [this](SceneObject& scene) { AddProbe(scene, "n"); });
    Ref<SceneObject> built;
    Probe& a = AddProbe(Scene(), "a");
    a.on["destroy"] = [&built] {
        World::Get().LoadScene("next");
        World::Get().Quit();
        // Built after the quit was asked for. No call of "n" shows in the list below, and the
        // reference is absent once the scene has ended.
        built = Ref(&World::Get().BuildScene("next"));
    };
    AddProbe(Scene(), "b");
    calls.clear();

    a.Owner().DestroyNow();
    RunFrames();

    // `a`'s end had come: it hears nothing of the quit. The scene built after the quit ends as it
    // is built, and the one asked for before it never comes.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a disable", "a destroy", "b quit", "b disable", "b destroy"));
    EXPECT_FALSE(built);
    EXPECT_EQ(World::Get().Find<Probe>(Inactive::Include), nullptr);
}

TEST_F(SceneTest, WorldPositionsFollowTheParentsAndSurviveReparenting) {
    SceneObject& parent = Scene().AddChild("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 1});
    // Read once before the parent changes, so that a world position kept from this read would show
    // as stale below.
    EXPECT_EQ(child.Position(), Vec3(1, 0, 1));

    parent.SetLocalPosition({10, 0, 2});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    // The scale makes the offset (1, 0) into (2, 0), the quarter turn makes that (0, 2), and the
    // parent's place adds (10, 0): (10, 2). Depth is only added, not scaled: 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 3)), 1e-5f);

    child.SetParent(Scene());
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(10, 2, 3)), 1e-5f);
    // Going back under the parent undoes the same steps, so the first local position returns,
    // within rounding.
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 0, 1)), 1e-5f);
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace engine
