#include "support/lifetime_sequence.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/static.h"
#include "engine/events/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"

namespace support::lifetimes {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr float FRAME = 1.0f / 60;
constexpr int EVENTS = 2;
constexpr int SOURCES = 2;
constexpr int HANDLERS = 3;
/// The calls of a component that may carry steps, in the order of `When`.
constexpr int HOOKS = 4;

class Sequence;
class Actor;

/// The components made since statics were last reset, as a list of open dialogs keeps them.
engine::Static<std::vector<Ref<Actor>>> created;

/// A component that tells the sequence of each life-cycle call and handler, and runs the steps
/// that wait for it there.
class Actor : public engine::Component {
public:
    Actor(Sequence& sequence, int index);

    void Handle0(int event);
    void Handle1(int event);
    void HandleAny(int handler, int event);

    engine::Task<> Sleep(int task, float seconds);
    engine::Task<> Await(int task, engine::Task<> awaited);
    engine::Routine Follow(int routine, engine::Task<> awaited);

    int index;
    /// Handlers of its own heard since it was made or statics were last reset: a `Static` that
    /// lives no longer than its component, as a cached setting does.
    engine::Static<int> heard;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Note(const std::string& note);

    Sequence* _sequence;
    engine::Ticket _lifetimeEnds;
};

/// The engine's side of a run: the objects, components, events and waits that the steps name.
class Sequence {
public:
    Sequence(const Engine& engine)
        : _engine(engine), _model([this](int component) {
              const Ref<Actor>& actor = _components.at(static_cast<std::size_t>(component));
              return actor && actor->Owner().IsActiveInHierarchy();
          }) {
        SceneObject& scene = engine::World::Get().ActiveScene();
        _scene = Ref<SceneObject>(&scene);
        _objects.emplace_back(&scene.AddChild("O0"));
        _objects.emplace_back(&scene.AddChild("O1"));
        _objects.emplace_back(&_objects[0]->AddChild("O2"));
        for (auto& event : _events) {
            event = std::make_unique<engine::Event<int>>();
        }
    }

    Outcome Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.when == When::Now) {
                Do(step);
            } else if (step.by >= 0) {
                // A number past the last component's waits for the component that it will be.
                HooksOf(step.by)[static_cast<std::size_t>(step.when) - 1].push_back(step);
            }
            if (_model.Failure()) break;
        }
        // Whatever happened, the components end while the sequence that they call is here.
        _model.Look(true);
        _engine.quit();
        _model.Finish();
        return {_model.Failure(), _model.Counted()};
    }

    LifetimeModel& Model() { return _model; }

    void Made(Actor& actor) { _components.at(static_cast<std::size_t>(actor.index)) = Ref(&actor); }

    /// The actor heard one of its handlers, which its count must say.
    void Counted(Actor& actor) {
        int& heard = _heard.at(static_cast<std::size_t>(actor.index));
        if (++heard != *actor.heard) {
            _model.Fail(
                fmt::format("C{} heard {} handlers since the last reset, its Static holds {}",
                            actor.index, heard, *actor.heard));
        }
    }

    /// Runs the steps that waited for component `index`'s call `hook`, once.
    void Fire(int index, int hook) {
        Observed();
        for (const Step& step : std::exchange(HooksOf(index)[static_cast<std::size_t>(hook)], {})) {
            Do(step);
        }
    }

    /// A call of component `index` came: a routine may have stopped.
    void Observed() { _model.Look(false); }

private:
    std::array<std::vector<Step>, HOOKS>& HooksOf(int component) {
        if (static_cast<std::size_t>(component) >= _hooks.size()) {
            _hooks.resize(static_cast<std::size_t>(component) + 1);
        }
        return _hooks[static_cast<std::size_t>(component)];
    }

    template <class Count>
    static int Wrap(int value, Count count) {
        const int size = static_cast<int>(count);
        return ((value % size) + size) % size;
    }

    static bool Contains(const SceneObject& above, const SceneObject& object) {
        for (const SceneObject* each = &object; each; each = each->Parent()) {
            if (each == &above) return true;
        }
        return false;
    }

    /// The engine's word is taken for whether a destruction has begun; what the model holds is
    /// what must follow.
    static bool IsDying(const SceneObject& object) {
        for (const SceneObject* each = &object; each; each = each->Parent()) {
            if (each->IsBeingDestroyed()) return true;
        }
        return false;
    }

    /// The object that a step names, or null if it is gone.
    SceneObject* ObjectAt(int index) {
        if (index < 0) return _scene.Get();
        return _objects[static_cast<std::size_t>(Wrap(index, _objects.size()))].Get();
    }

    Actor* ComponentAt(int index) {
        if (_components.empty()) return nullptr;
        return _components[static_cast<std::size_t>(Wrap(index, _components.size()))].Get();
    }

    void Do(const Step& step) {
        _model.Look(_depth == 0);
        ++_depth;
        Apply(step);
        --_depth;
        _model.Look(_depth == 0);
    }

    void Apply(const Step& step) {
        const int event = Wrap(step.a, EVENTS);
        const int source = Wrap(step.a, SOURCES);
        switch (step.op) {
            case Op::AddObject:
                if (SceneObject* parent = ObjectAt(step.a)) {
                    const bool inactive = step.b % 2 != 0;
                    _objects.emplace_back(&parent->AddChild(
                        fmt::format("O{}", _objects.size()),
                        [inactive](SceneObject& child) { child.SetActive(!inactive); }));
                }
                break;
            case Op::AddComponent:
                if (SceneObject* object = ObjectAt(step.a < 0 ? 0 : step.a)) {
                    const int index = static_cast<int>(_components.size());
                    _components.emplace_back();  // The actor fills it in as it is made.
                    _heard.push_back(0);
                    _model.Added(index, IsDying(*object));
                    object->Add<Actor>(*this, index);
                    _model.AddReturned(index);
                }
                break;
            case Op::Destroy:
                if (SceneObject* object = ObjectAt(step.a < 0 ? 0 : step.a)) object->Destroy();
                break;
            case Op::DestroyNow:
                if (SceneObject* object = ObjectAt(step.a < 0 ? 0 : step.a)) object->DestroyNow();
                break;
            case Op::SetActive:
                if (SceneObject* object = ObjectAt(step.a < 0 ? 0 : step.a)) {
                    object->SetActive(step.b % 2 != 0);
                }
                break;
            case Op::SetEnabled:
                if (Actor* actor = ComponentAt(step.a)) actor->SetEnabled(step.b % 2 != 0);
                break;
            case Op::SetParent: {
                SceneObject* object = ObjectAt(step.a < 0 ? 0 : step.a);
                SceneObject* parent = ObjectAt(step.b);
                if (object && parent && !Contains(*object, *parent)) object->SetParent(*parent);
                break;
            }
            case Op::Listen:
                if (Actor* actor = ComponentAt(step.a)) Listen(*actor, step);
                break;
            case Op::Remove:
                if (Actor* actor = ComponentAt(step.a)) {
                    const int on = Wrap(step.b, EVENTS);
                    const int handler = Wrap(step.c, 2);
                    _model.Remove(actor->index, on, handler);
                    if (handler == 0) {
                        EventAt(on).Remove(actor, &Actor::Handle0);
                    } else {
                        EventAt(on).Remove(actor, &Actor::Handle1);
                    }
                }
                break;
            case Op::RemoveAll:
                if (Actor* actor = ComponentAt(step.a)) {
                    const int on = Wrap(step.b, EVENTS);
                    _model.RemoveAll(actor->index, on);
                    EventAt(on).RemoveAll(actor);
                }
                break;
            case Op::Clear:
                _model.Clear(event);
                EventAt(event).Clear();
                break;
            case Op::Raise: {
                _model.RaiseBegins(event);
                // The event may be destroyed during its raise, which finishes all the same.
                const engine::Event<int>& raised = EventAt(event);
                raised.Raise(event);
                _model.RaiseEnds();
                break;
            }
            case Op::RemakeEvent:
                _model.Remake(event);
                _events[static_cast<std::size_t>(event)] = std::make_unique<engine::Event<int>>();
                break;
            case Op::StartTask:
                if (Actor* actor = ComponentAt(step.a)) StartTask(*actor, step);
                break;
            case Op::StartRoutine:
                if (Actor* actor = ComponentAt(step.a); actor && !_tasks.empty()) {
                    const int task = Wrap(step.b, _tasks.size());
                    if (!actor->Owner().IsActiveInHierarchy()) break;  // It would not run.
                    const int routine = _routines++;
                    _model.RoutineStarts(routine, actor->index, task);
                    (void)actor->StartRoutine(
                        actor->Follow(routine, _tasks[static_cast<std::size_t>(task)]));
                }
                break;
            case Op::Complete:
            case Op::CancelSource:
                if (step.when != When::Now) break;  // Only between calls, as `IsTopLevelOnly`.
                if (step.op == Op::Complete) {
                    _model.Completes(source);
                    std::exchange(_sources[static_cast<std::size_t>(source)], {}).Complete();
                } else {
                    _model.CancelsSource(source);
                    std::exchange(_sources[static_cast<std::size_t>(source)], {}).Cancel();
                }
                break;
            case Op::ResetStatics: ResetStatics(); break;
            case Op::RunFrames:
                if (step.when != When::Now) break;
                for (int frame = 0; frame < std::max(step.a, 1); ++frame) {
                    _model.FrameBegins();
                    _engine.runFrame();
                    _model.Look(true);
                }
                break;
        }
    }

    /// A reset reaches each `Static` that stands, and no other: the sanitizers see one that
    /// writes to a component that is gone.
    void ResetStatics() {
        engine::ResetStatics();
        std::fill(_heard.begin(), _heard.end(), 0);
        if (!created->empty()) _model.Fail("a reset of statics left the components made before it");
        for (const Ref<Actor>& actor : _components) {
            if (actor && *actor->heard != 0) {
                _model.Fail(fmt::format("a reset of statics left C{}'s count at {}", actor->index,
                                        *actor->heard));
            }
        }
    }

    engine::Event<int>& EventAt(int event) { return *_events[static_cast<std::size_t>(event)]; }

    void Listen(Actor& actor, const Step& step) {
        const int on = Wrap(step.b, EVENTS);
        const int handler = Wrap(step.c, HANDLERS);
        const int until = Wrap(step.d, 3);
        const int turn = Wrap(step.turn + 1, 3) - 1;
        _model.Listen(actor.index, on, handler, until, turn);
        const engine::ListenTerms terms{.turn = static_cast<engine::Turn>(turn),
                                        .until = static_cast<engine::Until>(until)};
        if (handler == 0) {
            actor.Listen(&actor, EventAt(on), &Actor::Handle0, terms);
        } else if (handler == 1) {
            actor.Listen(&actor, EventAt(on), &Actor::Handle1, terms);
        } else {
            actor.Listen(
                EventAt(on), [&actor](int raised) { actor.HandleAny(2, raised); }, terms);
        }
    }

    void StartTask(Actor& actor, const Step& step) {
        const int task = static_cast<int>(_tasks.size());
        int kind = Wrap(step.b, 3);
        if (kind == 2 && _tasks.empty()) kind = 0;
        const int on = kind == 0   ? Wrap(step.c, 4)
                       : kind == 1 ? Wrap(step.c, SOURCES)
                                   : Wrap(step.c, _tasks.size());
        _model.TaskStarts(task, actor.index, kind, on);
        // Listed before it starts, since it may end at once.
        _tasks.emplace_back(engine::CompletionSource<>().GetTask());
        const auto at = static_cast<std::size_t>(on);
        engine::Task<> started = kind == 0   ? actor.Sleep(task, static_cast<float>(on) * FRAME)
                                 : kind == 1 ? actor.Await(task, _sources.at(at).GetTask())
                                             : actor.Await(task, _tasks.at(at));
        _tasks[static_cast<std::size_t>(task)] = std::move(started);
    }

    Engine _engine;
    LifetimeModel _model;
    Ref<SceneObject> _scene;
    std::vector<Ref<SceneObject>> _objects;
    std::vector<Ref<Actor>> _components;
    std::vector<int> _heard;  ///< By component, as each one's `Actor::heard` must hold.
    std::vector<std::array<std::vector<Step>, HOOKS>> _hooks;  ///< By component.
    std::array<std::unique_ptr<engine::Event<int>>, EVENTS> _events;
    std::array<engine::CompletionSource<>, SOURCES> _sources;
    std::vector<engine::Task<>> _tasks;
    int _routines = 0;
    int _depth = 0;  ///< How many steps are running, one inside another.
};

Actor::Actor(Sequence& sequence, int ownIndex) : index(ownIndex), _sequence(&sequence) {
    // Known before its first call, which may come inside `SceneObject::Add`.
    _sequence->Made(*this);
    // Before any task of its own waits, so that the model hears of the end first.
    _lifetimeEnds = Lifetime().OnCancel([this] { _sequence->Model().LifetimeEnds(index); });
}

void Actor::Handle0(int event) {
    HandleAny(0, event);
}

void Actor::Handle1(int event) {
    HandleAny(1, event);
}

void Actor::HandleAny(int handler, int event) {
    _sequence->Model().Heard(index, handler, event);
    ++*heard;
    _sequence->Counted(*this);
    _sequence->Fire(index, 3);
}

void Actor::OnCreate() {
    _sequence->Model().Creating(index);
    created->emplace_back(this);
    _sequence->Observed();
}

void Actor::OnEnable() {
    _sequence->Model().EnableBegins(index);
    _sequence->Fire(index, 0);
    _sequence->Model().EnableEnds(index);
}

void Actor::OnDisable() {
    _sequence->Model().Disabling(index);
    _sequence->Fire(index, 1);
}

void Actor::OnDestroy() {
    _sequence->Model().Destroying(index);
    _sequence->Fire(index, 2);
}

void Actor::Note(const std::string& note) {
    _sequence->Model().Noted(note);
}

engine::Task<> Actor::Sleep(int task, float seconds) {
    try {
        co_await engine::Delay(seconds);
    } catch (const engine::Cancelled&) {
        Note(fmt::format("T{} cancelled", task));
        throw;
    }
    Note(fmt::format("T{} resumed", task));
}

engine::Task<> Actor::Await(int task, engine::Task<> awaited) {
    try {
        co_await awaited;
    } catch (const engine::Cancelled&) {
        Note(fmt::format("T{} cancelled", task));
        throw;
    }
    Note(fmt::format("T{} resumed", task));
}

engine::Routine Actor::Follow(int routine, engine::Task<> awaited) {
    co_await awaited;
    Note(fmt::format("R{} got", routine));
}

}  // namespace

Outcome RunSequence(const std::vector<Step>& steps, const Engine& engine) {
    return Sequence(engine).Run(steps);
}

}  // namespace support::lifetimes
