#include "support/lifetime_sequence.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/asset_folder.h"
#include "engine/assets/loaded_scene.h"
#include "engine/audio/feedback_player.h"
#include "engine/core/asset.h"
#include "engine/core/static.h"
#include "engine/events/event.h"
#include "engine/input/input.h"
#include "engine/particles/particle_attractor.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"

namespace support::lifetimes {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr float FRAME = 1.0f / 60;
constexpr int EVENTS = 2;
constexpr int SOURCES = 2;
constexpr int TOKENS = 2;
constexpr int HANDLERS = 3;
/// The records of subscriptions that the sequence owns, as a tutorial step owns one.
constexpr int RECORDS = 2;
constexpr int TEMPLATES = 3;
/// The handlers that the model knows by number: 0 and 1 are methods, the others functions, each
/// written at its own place and so a handler of its own.
constexpr int LISTENED = 2;
constexpr int ADDED = 3;
constexpr int RECORDED = 4;
/// The calls that may carry steps, in the order of `When`.
constexpr int HOOKS = WHEN_COUNT - 1;
/// What `Op::Load` and `Op::LoadAll` ask for: files of the game's catalogue, read as text.
/// One that is in memory already, while a handle holds it, loads at once; the others take a frame.
constexpr std::array ADDRESSES{"Level 1", "Level 2", "Level 3", "Level 4"};
/// Where `Op::Touch` presses: the middle of the fixture's screen, where every target stands.
constexpr engine::Vec2 MIDDLE{270, 480};
/// The trial's scenes, one builder under two names: one that a switch follows at once, as the
/// world's `LoadScene` and a load that activates in place of the others do, and one that does
/// not.
constexpr const char* SWITCHED = "Lifetimes";
constexpr const char* BESIDE = "Lifetimes beside";

class Sequence;
class Actor;

engine::Task<> Wander(Sequence* sequence, int task, float seconds, engine::CancellationToken token);

/// The components made since statics were last reset, as a list of open dialogs keeps them.
engine::Static<std::vector<Ref<Actor>>> created;

/// A component that tells the sequence of each life-cycle call and handler, and runs the steps
/// that wait for it there.
class Actor : public engine::Component {
public:
    /// `late`: it asks for its lifetime only as it first needs it (`Observe`), not as it is made.
    Actor(Sequence& sequence, int index, bool late);

    void Handle0(int event);
    void Handle1(int event);
    void HandleAny(int handler, int event);

    engine::Task<> Sleep(int task, float seconds);
    /// A delay that ends with the component or with the token, whichever comes first.
    engine::Task<> SleepWith(int task, float seconds, engine::CancellationToken token);
    engine::Task<> Await(int task, engine::Task<> awaited);
    /// Of an asset or a scene.
    template <class T>
    engine::Task<> AwaitLoad(int task, engine::Loading<T> loading);
    engine::Routine Follow(int routine, engine::Task<> awaited);
    /// Waits for the end of the frame.
    engine::Task<> SleepToEnd(int task);
    /// Waits as `wait` says.
    engine::Routine Pause(int routine, engine::Wait wait);
    /// Runs a routine that waits `seconds`, and goes on once it has.
    engine::Routine Nest(int routine, float seconds);
    /// What `Nest` runs.
    engine::Routine Inner(int routine, float seconds);
    /// Asks for its lifetime, if it has not yet, before a member task or a batch load does: one
    /// made after the end has begun is cancelled already, which the engine's word on the
    /// destruction must bear out.
    void Observe();
    bool Observed() const { return _observed; }
    /// Starts a batch load whose deliveries call this component, as a component's code would.
    engine::Task<> LoadAll(int count);
    /// Its handler of system `system`'s arrivals.
    void HeardArrival(int system);

    int index;
    /// Handlers of its own heard since it was made or statics were last reset: a `Static` that
    /// lives no longer than its component, as a cached setting does.
    engine::Static<int> heard;

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnAfterUpdate() override;
    void OnParentChanged() override;
    void OnPlacementChanged() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnQuit() override;

    void Note(const std::string& note);

private:
    /// Notes what became of a wait, and runs the steps that wait for the code after it.
    void Went(const std::string& note);
    void Delivered();

    Sequence* _sequence;
    engine::Ticket _lifetimeEnds;
    bool _late;
    bool _observed = false;
};

/// The trial's particle system, and its attractor: each tells the model of its switches, since
/// a switch off stops and clears the system, and silences the attractor.
class Emitter : public engine::ParticleSystem {
public:
    Emitter(Sequence& sequence, int index) : index(index), _sequence(&sequence) {}
    int index;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence* _sequence;
};

class Puller : public engine::ParticleAttractor {
public:
    Puller(Sequence& sequence, int index) : index(index), _sequence(&sequence) {}
    int index;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence* _sequence;
};

/// The trial's pointer target: tells the model of its switches and of each call of a finger (a
/// press, the finger leaving it, a release elsewhere or a click), and runs the steps that wait
/// for those calls.
class Pad : public engine::PointerTarget {
public:
    Pad(Sequence& sequence, int index);
    int index;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPress() override;
    void OnExit() override;
    void OnRelease(bool clicked) override;

private:
    Sequence* _sequence;
};

/// The engine's side of a run: the objects, components, events and waits that the steps name.
class Sequence {
public:
    Sequence(const Engine& engine)
        : _engine(engine),
          _model(
              [this](int component) {
                  const Ref<Actor>& actor = _components.at(static_cast<std::size_t>(component));
                  return actor && actor->Owner().IsActiveInHierarchy();
              },
              [this](int component) {
                  return static_cast<bool>(_components.at(static_cast<std::size_t>(component)));
              }) {
        SceneObject& scene = engine::World::Get().ActiveScene();
        _scene = Ref<SceneObject>(&scene);
        _objects.emplace_back(&scene.AddChild("O0"));
        _objects.emplace_back(&scene.AddChild("O1"));
        _objects.emplace_back(&_objects[0]->AddChild("O2"));
        for (auto& event : _events) {
            event = std::make_unique<engine::Event<int>>();
        }
        for (auto& record : _records) {
            record.emplace();
        }
        // Each copy's objects join the numbered ones, and its components the numbered components.
        _templates = {engine::MakeTemplate("T0", [this](SceneObject& copy) { Made(copy); }),
                      engine::MakeTemplate("T1",
                                           [this](SceneObject& copy) {
                                               Made(copy);
                                               Made(copy.AddChild("T1 child"));
                                           }),
                      engine::MakeTemplate("T2", [this](SceneObject& copy) {
                          copy.SetActive(false);
                          Made(copy);
                      })};
        MarkEndOfFrame();
        _model.Locate([this](int component) { return SceneOf(component); });
        _model.Unseen([this](int component) {
            const Ref<Actor>& actor = _components.at(static_cast<std::size_t>(component));
            return actor && !actor->Observed() && IsDying(actor->Owner());
        });
        engine::World::Get().RegisterScene(SWITCHED,
                                           [this](SceneObject& scene) { Build(scene, true); });
        engine::World::Get().RegisterScene(BESIDE,
                                           [this](SceneObject& scene) { Build(scene, false); });
    }

    Outcome Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            ++_reach.opsDrawn[static_cast<std::size_t>(step.op)];
            ++_reach.hooksDrawn[static_cast<std::size_t>(step.when)];
        }
        for (const Step& step : steps) {
            if (step.when == When::Now) {
                Do(step);
                _model.StepEnds();
                SwitchesEnd();
            } else if (step.by >= 0) {
                // A number past the last component's, or tween's, waits for the one that it will
                // be.
                Hooks& hooks = step.when == When::InTween   ? TweenHooksOf(step.by)
                               : step.when == When::OnTouch ? PadHooksOf(step.by)
                                                            : HooksOf(step.by);
                hooks[static_cast<std::size_t>(step.when) - 1].push_back(step);
            }
            // The game's loop ends with the quit: no step of its own comes after it.
            if (_model.Failure() || engine::World::Get().IsQuitting()) break;
        }
        // Whatever happened, the components end while the sequence that they call is here. The
        // quit is one call, as a step is: the destruction of an object switches off each of its
        // components at its own turn, so the hook of one that runs before a sibling's turn finds
        // the sibling's routines still going.
        _model.Look(true);
        ++_depth;
        _model.QuitBegins();
        _engine.quit();
        Retired();
        _model.QuitEnds();
        --_depth;
        _model.Look(true);
        _model.Finish();
        return {_model.Failure(), _model.Counted(), _reach};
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

    /// Runs the steps that waited for `actor`'s call `hook`, once, with its object as their own.
    void Fire(Actor& actor, When hook) {
        Observed();
        RunHooked(HooksOf(actor.index), hook, Ref<SceneObject>(&actor.Owner()));
    }

    /// A callback of tween `tween` ran, saying `what`.
    void TweenCalled(int tween, const char* what) {
        const Played& played = _tweens.at(static_cast<std::size_t>(tween));
        _model.TweenNoted(tween, what, static_cast<bool>(played.target));
        RunHooked(TweenHooksOf(tween), When::InTween, played.target);
    }

    /// A component that asks for its lifetime late asked for it, at the time `LATE_TIME_NAMES`
    /// names.
    void AskedLate(int time) { ++_reach.lateLifetimes[static_cast<std::size_t>(time)]; }

    /// A call of component `index` came: a routine may have stopped.
    void Observed() { _model.Look(false); }

    /// `actor`'s handler heard system `system`'s arrival: the steps that wait for it run with the
    /// system's object as their own.
    void ArrivalHeard(Actor& actor, int system) {
        _model.ArrivalHeard(actor.index, system);
        Observed();
        RunHooked(HooksOf(actor.index), When::OnArrival,
                  _systems.at(static_cast<std::size_t>(system)).holder);
    }

    void MadePad(Pad& pad) { _pads.at(static_cast<std::size_t>(pad.index)) = Ref(&pad); }

    /// A finger's call of `pad` came, saying `what`.
    void Touched(Pad& pad, const char* what) {
        _model.Touched(pad.index, 0, what);
        Observed();
        RunHooked(PadHooksOf(pad.index), When::OnTouch, Ref<SceneObject>(&pad.Owner()));
    }

    /// The engine's word is taken for whether a destruction has begun; what the model holds is
    /// what must follow.
    static bool IsDying(const SceneObject& object) {
        for (const SceneObject* each = &object; each; each = each->Parent()) {
            if (each->IsBeingDestroyed()) return true;
        }
        return false;
    }

    /// A component that asks for its lifetime late, and never did, is gone once its object's
    /// destruction is over: its end came, though it had nothing to tell of it.
    void Retired() {
        for (std::size_t each = 0; each < _components.size(); ++each) {
            if (_late[each] && !_components[each]) _model.LifetimeEnds(static_cast<int>(each));
        }
    }

private:
    /// The switches that were to come are over: what they ended is gone, those made late that
    /// never asked for their lifetime too.
    void SwitchesEnd() {
        Retired();
        _model.SwitchesEnd();
    }

    using Hooks = std::array<std::vector<Step>, HOOKS>;
    struct Played {
        engine::Tween tween;
        std::optional<engine::Sequence> sequence;  ///< If it is one, to grow it.
        Ref<SceneObject> target;
    };

    void RunHooked(Hooks& hooks, When hook, Ref<SceneObject> own) {
        std::vector<Step> due = std::exchange(hooks[static_cast<std::size_t>(hook) - 1], {});
        _reach.hooksRan[static_cast<std::size_t>(hook)] += static_cast<int>(due.size());
        _own.push_back(own);
        for (const Step& step : due) {
            Do(step);
        }
        _own.pop_back();
    }

    Hooks& HooksOf(int component) {
        if (static_cast<std::size_t>(component) >= _hooks.size()) {
            _hooks.resize(static_cast<std::size_t>(component) + 1);
        }
        return _hooks[static_cast<std::size_t>(component)];
    }

    Hooks& PadHooksOf(int pad) {
        if (static_cast<std::size_t>(pad) >= _padHooks.size()) {
            _padHooks.resize(static_cast<std::size_t>(pad) + 1);
        }
        return _padHooks[static_cast<std::size_t>(pad)];
    }

    Hooks& TweenHooksOf(int tween) {
        if (static_cast<std::size_t>(tween) >= _tweenHooks.size()) {
            _tweenHooks.resize(static_cast<std::size_t>(tween) + 1);
        }
        return _tweenHooks[static_cast<std::size_t>(tween)];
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

    /// The object that a step names, or null if it is gone. The scene is the active one once a
    /// switch has ended the first, until the world quits.
    SceneObject* ObjectAt(int index) {
        if (index == OWN && !_own.empty()) return _own.back().Get();
        if (index == OWN) index = 0;
        if (index < 0 && !_scene && !engine::World::Get().IsQuitting()) {
            _scene = Ref<SceneObject>(&engine::World::Get().ActiveScene());
        }
        if (index < 0) return _scene.Get();
        return _objects[static_cast<std::size_t>(Wrap(index, _objects.size()))].Get();
    }

    /// An object that a step acts on, which is never the scene.
    SceneObject* Target(int index) { return ObjectAt(index == OWN || index >= 0 ? index : 0); }

    void Reached(Op op) { ++_reach.opsRan[static_cast<std::size_t>(op)]; }

    Actor* ComponentAt(int index) {
        if (_components.empty()) return nullptr;
        return _components[static_cast<std::size_t>(Wrap(index, _components.size()))].Get();
    }

    /// Wakes first among each frame's end-of-frame waits, since it waits again as it wakes, before
    /// any code that it wakes can begin another: it tells the model when they begin.
    void MarkEndOfFrame() {
        _endOfFrame = engine::Scheduler::Get().Add(engine::EndOfFrame(), [this] {
            MarkEndOfFrame();
            _model.EndOfFrame();
        });
    }

    void Do(const Step& step) {
        Retired();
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
                    Reached(step.op);
                    const bool inactive = step.b % 2 != 0;
                    _objects.emplace_back(&parent->AddChild(
                        fmt::format("O{}", _objects.size()),
                        [inactive](SceneObject& child) { child.SetActive(!inactive); }));
                }
                break;
            case Op::AddComponent:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    AddActor(*object, step.b == 2);
                }
                break;
            case Op::Destroy:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    object->Destroy();
                }
                break;
            case Op::DestroyNow:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    object->DestroyNow();
                }
                break;
            case Op::SetActive:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    object->SetActive(step.b % 2 != 0);
                }
                break;
            case Op::SetEnabled:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    actor->SetEnabled(step.b % 2 != 0);
                }
                break;
            case Op::SetParent: {
                SceneObject* object = Target(step.a);
                SceneObject* parent = ObjectAt(step.b);
                if (object && parent && !Contains(*object, *parent)) {
                    Reached(step.op);
                    object->SetParent(*parent);
                }
                break;
            }
            case Op::Place:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    Place(*object, step);
                }
                break;
            case Op::Listen:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    Listen(*actor, step);
                }
                break;
            case Op::Remove:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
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
                    Reached(step.op);
                    const int on = Wrap(step.b, EVENTS);
                    _model.RemoveAll(actor->index, on);
                    EventAt(on).RemoveAll(actor);
                }
                break;
            case Op::Clear:
                Reached(step.op);
                _model.Clear(event);
                EventAt(event).Clear();
                break;
            case Op::Raise: {
                Reached(step.op);
                _model.RaiseBegins(event);
                // The event may be destroyed during its raise, which finishes all the same.
                const engine::Event<int>& raised = EventAt(event);
                raised.Raise(event);
                _model.RaiseEnds();
                break;
            }
            case Op::RemakeEvent:
                Reached(step.op);
                _model.Remake(event);
                _events[static_cast<std::size_t>(event)] = std::make_unique<engine::Event<int>>();
                break;
            case Op::StartTask:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    StartTask(*actor, step);
                }
                break;
            case Op::StartRoutine:
                if (Actor* actor = ComponentAt(step.a); actor && !_tasks.empty()) {
                    const int task = Wrap(step.b, _tasks.size());
                    if (!actor->Owner().IsActiveInHierarchy()) break;  // It would not run.
                    if (IsStarting(task)) break;  // Its handle is not known yet.
                    Reached(step.op);
                    const int routine = static_cast<int>(_routines.size());
                    _model.RoutineStarts(routine, actor->index, task);
                    _routines.emplace_back();  // Its code may start another at once.
                    _routines[static_cast<std::size_t>(routine)] = actor->StartRoutine(
                        actor->Follow(routine, _tasks[static_cast<std::size_t>(task)]));
                }
                break;
            case Op::WaitRoutine:
                if (Actor* actor = ComponentAt(step.a)) {
                    if (!actor->Owner().IsActiveInHierarchy()) break;  // It would not run.
                    Reached(step.op);
                    WaitRoutine(*actor, step);
                }
                break;
            case Op::StopRoutine:
                if (!_routines.empty()) {
                    Reached(step.op);
                    const int routine = Wrap(step.a, _routines.size());
                    _model.StopsRoutine(routine);
                    _routines[static_cast<std::size_t>(routine)].Stop();
                }
                break;
            case Op::StopAllRoutines:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    _model.StopsRoutinesOf(actor->index);
                    actor->StopAllRoutines();
                }
                break;
            case Op::Complete:
            case Op::CancelSource:
                Reached(step.op);
                if (step.op == Op::Complete && step.b % 2 != 0) {
                    _model.Completes(source, true);
                    std::exchange(_sources[static_cast<std::size_t>(source)], {})
                        .Fail(std::make_exception_ptr(std::runtime_error(FAILURE)));
                } else if (step.op == Op::Complete) {
                    _model.Completes(source);
                    std::exchange(_sources[static_cast<std::size_t>(source)], {}).Complete();
                } else {
                    _model.CancelsSource(source);
                    std::exchange(_sources[static_cast<std::size_t>(source)], {}).Cancel();
                }
                break;
            case Op::CancelToken: {
                Reached(step.op);
                const int token = Wrap(step.a, TOKENS);
                _model.CancelsToken(token);
                std::exchange(_tokens[static_cast<std::size_t>(token)], {}).Cancel();
                break;
            }
            case Op::ResetStatics:
                Reached(step.op);
                ResetStatics();
                break;
            case Op::RunFrames:
                if (step.when != When::Now) break;
                Reached(step.op);
                for (int frame = 0; frame < std::max(step.a, 1); ++frame) {
                    _model.FrameBegins();
                    _engine.runFrame();
                    ReadPlaces();
                    _model.FrameEnds();
                    SwitchesEnd();
                    _model.Look(true);
                    if (engine::World::Get().IsQuitting()) break;
                }
                break;
            case Op::StartTween:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    StartTween(*object, step);
                }
                break;
            case Op::GrowTween:
            case Op::KillTween:
            case Op::CompleteTween:
                if (!_tweens.empty()) {
                    const int tween = Wrap(step.a, _tweens.size());
                    Played& played = _tweens[static_cast<std::size_t>(tween)];
                    if (step.op == Op::GrowTween) {
                        // Only a sequence that plays: one that is over ignores what it is given.
                        if (!played.sequence || !played.tween.IsActive()) break;
                        Reached(step.op);
                        played.sequence->AppendCallback(
                            [this, tween] { TweenCalled(tween, "called"); });
                    } else if (step.op == Op::KillTween) {
                        Reached(step.op);
                        played.tween.Kill();
                    } else {
                        Reached(step.op);
                        played.tween.Complete();
                    }
                }
                break;
            case Op::Load: {
                Reached(step.op);
                const auto address = static_cast<std::size_t>(Wrap(step.a, ADDRESSES.size()));
                _model.LoadStarts(static_cast<int>(_loads.size()));
                _loads.push_back(
                    engine::AssetCatalogue::Get().Load<engine::TextAsset>(ADDRESSES.at(address)));
                break;
            }
            case Op::ReleaseLoad:
                if (!_loads.empty()) {
                    Reached(step.op);
                    const int load = Wrap(step.a, _loads.size());
                    _model.Releases(load);
                    _loads[static_cast<std::size_t>(load)].Release();
                }
                break;
            case Op::LoadAll:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    actor->Observe();
                    _batches.push_back(actor->LoadAll(Wrap(step.b, ADDRESSES.size()) + 1));
                }
                break;
            case Op::AddHandler:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    AddHandler(*actor, step);
                }
                break;
            case Op::RecordListen:
                if (Actor* actor = ComponentAt(step.a)) {
                    Reached(step.op);
                    RecordListen(*actor, step);
                }
                break;
            case Op::EndRecord: {
                Reached(step.op);
                const int record = Wrap(step.a, RECORDS);
                const int how = Wrap(step.b, 3);
                _model.EndRecord(record);
                std::optional<engine::Subscriptions>& ended =
                    _records[static_cast<std::size_t>(record)];
                if (how == 0) {
                    ended->End();
                } else if (how == 1) {
                    ended.reset();
                    ended.emplace();
                } else {
                    ended.reset();
                    ended.emplace(*_records[static_cast<std::size_t>(Wrap(record + 1, RECORDS))]);
                }
                break;
            }
            case Op::CopyEvent: {
                Reached(step.op);
                const int from = Wrap(step.b, EVENTS);
                const bool assigned = Wrap(step.c, 2) == 0;
                _model.CopyEvent(event, from, assigned);
                if (assigned) {
                    EventAt(event) = EventAt(from);
                } else {
                    // At the same address, where the records that knew the old one look.
                    engine::Event<int> copy(EventAt(from));
                    std::destroy_at(&EventAt(event));
                    std::construct_at(&EventAt(event), copy);
                }
                break;
            }
            case Op::UseDestroyed:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    UseDestroyed(*object, step);
                }
                break;
            case Op::Instantiate:
                if (SceneObject* parent = ObjectAt(step.a)) {
                    Reached(step.op);
                    Instantiate(*parent, Wrap(step.b, TEMPLATES), Wrap(step.c, 2) != 0);
                }
                break;
            case Op::PlayParticles:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    PlayParticles(*object, step);
                }
                break;
            case Op::EndParticles:
                if (!_systems.empty()) {
                    const int system = Wrap(step.a, _systems.size());
                    if (EndParticles(system, Wrap(step.b, 6))) Reached(step.op);
                }
                break;
            case Op::AddPlayer:
                if (SceneObject* object = Target(step.a)) {
                    Reached(step.op);
                    auto clip = std::make_shared<engine::AudioClip>();
                    clip->name = fmt::format("F{}", _players.size());
                    auto& player = object->Add<engine::FeedbackPlayer>();
                    player.AddSound().clip = std::move(clip);
                    _players.emplace_back(&player);
                }
                break;
            case Op::PlayFeedback:
                if (Actor* actor = ComponentAt(step.a); actor && !_players.empty()) {
                    Reached(step.op);
                    PlayFeedback(*actor, Wrap(step.b, _players.size()));
                }
                break;
            case Op::AddTarget:
                Reached(step.op);
                AddTarget(Wrap(step.b, 2) + 1);
                break;
            case Op::SwitchTarget:
                if (Pad* pad = _pads.empty() ? nullptr : _pads[Wrap(step.a, _pads.size())].Get()) {
                    Reached(step.op);
                    pad->SetEnabled(step.b % 2 != 0);
                }
                break;
            case Op::Touch: {
                Reached(step.op);
                const int phase = Wrap(step.b, 3);
                _model.FingerReported(0, phase == 0);
                if (phase == 0) {
                    engine::Input::Get().Press(0, MIDDLE);
                } else if (phase == 1) {
                    engine::Input::Get().Lift(0);
                } else {
                    engine::Input::Get().Cancel(0);
                }
                break;
            }
            case Op::LoadScene: {
                Reached(step.op);
                const bool beside = step.b % 2 != 0;
                const bool activate = Wrap(step.c, 3) != 2;
                _scenes.push_back(engine::AssetCatalogue::LoadScene(
                    !beside && activate ? SWITCHED : BESIDE,
                    beside ? engine::SceneMode::Add : engine::SceneMode::Replace, activate));
                break;
            }
            case Op::SwitchScene: SwitchScene(step); break;
            case Op::Quit:
                Reached(step.op);
                _model.QuitBegins(Dying());
                engine::World::Get().Quit();
                Retired();
                _model.QuitEnds();
                break;
        }
    }

    /// Numbers `object`, and gives it a component, as a template's builder does.
    void Made(SceneObject& object) {
        _objects.emplace_back(&object);
        AddActor(object);
    }

    /// One that asks for its lifetime only as it first needs it, if `late`.
    void AddActor(SceneObject& object, bool late = false) {
        const int index = static_cast<int>(_components.size());
        _components.emplace_back();  // The actor fills it in as it is made.
        _heard.push_back(0);
        _late.push_back(late);
        _model.Added(index, IsDying(object), late);
        object.Add<Actor>(*this, index, late);
        _model.AddReturned(index);
    }

    void Instantiate(SceneObject& parent, int which, bool placed) {
        const engine::Template& made = *_templates.at(static_cast<std::size_t>(which));
        if (placed) {
            (void)made.Instantiate(parent, engine::Vec3(1, 2, 0), 90);
        } else {
            (void)made.Instantiate(parent);
        }
    }

    /// Destroys `object` and goes on with it through the plain reference, as code that destroys
    /// the object that it runs in does. After `Destroy` the object is whole until the frame ends;
    /// after `DestroyNow` it is absent to every `Ref` and inactive, though its memory stays, and
    /// whatever it is given goes with it.
    void UseDestroyed(SceneObject& object, const Step& step) {
        const bool now = step.b % 2 != 0;
        const bool wasDying = IsDying(object);
        ReadPlaces();
        if (now) {
            object.DestroyNow();
        } else {
            object.Destroy();
        }
        if (now && !wasDying &&
            (Ref<SceneObject>(&object) || object.IsActiveInHierarchy() ||
             !object.IsBeingDestroyed())) {
            _model.Fail(fmt::format("'{}' is still there after DestroyNow", object.name));
        }
        switch (Wrap(step.c, 7)) {
            case 0:
                (void)object.Position();
                (void)object.IsActiveInHierarchy();
                for (std::size_t child = 0; child < object.ChildCount(); ++child) {
                    (void)object.Child(child).name.size();
                }
                for (const auto& component : object.Components()) {
                    (void)component->IsActiveAndEnabled();
                }
                break;
            case 1: object.SetActive(!object.IsActive()); break;
            case 2:
                _objects.emplace_back(&object.AddChild(fmt::format("O{}", _objects.size())));
                break;
            case 3: AddActor(object); break;
            case 4: object.SetLocalPosition(object.LocalPosition() + engine::Vec3(1, 0, 0)); break;
            case 5:
                if (SceneObject* parent = ObjectAt(1); parent && !Contains(object, *parent)) {
                    object.SetParent(*parent);
                }
                break;
            default: Instantiate(object, 0, false); break;
        }
    }

    void AddHandler(Actor& actor, const Step& step) {
        const int on = Wrap(step.b, EVENTS);
        const int handler = Wrap(step.c, HANDLERS);
        const auto turn = static_cast<engine::Turn>(Wrap(step.turn + 1, 3) - 1);
        _model.AddHandler(actor.index, on, handler == 2 ? ADDED : handler, static_cast<int>(turn));
        if (handler == 0) {
            EventAt(on).Add(&actor, &Actor::Handle0, turn);
        } else if (handler == 1) {
            EventAt(on).Add(&actor, &Actor::Handle1, turn);
        } else {
            EventAt(on).Add(
                &actor, [&actor](int raised) { actor.HandleAny(ADDED, raised); }, turn);
        }
    }

    void RecordListen(Actor& actor, const Step& step) {
        const int on = Wrap(step.b, EVENTS);
        const int handler = Wrap(step.c, HANDLERS);
        const int record = Wrap(step.d, RECORDS);
        const auto turn = static_cast<engine::Turn>(Wrap(step.turn + 1, 3) - 1);
        _model.RecordListen(record, actor.index, on, handler == 2 ? RECORDED : handler,
                            static_cast<int>(turn));
        engine::Subscriptions& by = *_records[static_cast<std::size_t>(record)];
        if (handler == 0) {
            by.Add(EventAt(on), &actor, &Actor::Handle0, turn);
        } else if (handler == 1) {
            by.Add(EventAt(on), &actor, &Actor::Handle1, turn);
        } else {
            by.Add(
                EventAt(on), &actor, [&actor](int raised) { actor.HandleAny(RECORDED, raised); },
                turn);
        }
    }

    /// A system and its attractor on objects of their own below `object`, which the steps can
    /// name, heard first by a handler of no component that counts, then by the listener.
    void PlayParticles(SceneObject& object, const Step& step) {
        const int index = static_cast<int>(_systems.size());
        System& made = _systems.emplace_back();
        made.holder = Ref(&object.AddChild(fmt::format("O{}", _objects.size())));
        _objects.push_back(made.holder);
        made.pull = Ref(&object.AddChild(fmt::format("O{}", _objects.size())));
        _objects.push_back(made.pull);
        Emitter& system = made.holder->Add<Emitter>(*this, index);
        Puller& attractor = made.pull->Add<Puller>(*this, index);
        made.emitter = Ref(&system);
        made.puller = Ref(&attractor);
        const int particles = Wrap(step.c, 3) + 1;
        system.effect.bursts = {{.count = particles, .time = 0}};
        system.effect.lifetime = {FRAME / 2};
        system.solid = true;
        system.attractor = Ref<engine::ParticleAttractor>(&attractor);
        attractor.onArrival.Add(&attractor, [this, index] { _model.Arrived(index); });
        Actor* listener = ComponentAt(step.b);
        if (listener) {
            listener->Listen(attractor.onArrival,
                             [listener, index] { listener->HeardArrival(index); });
        }
        _model.ParticlesPlay(index, listener ? listener->index : -1, particles);
        // Itself alone: the model knows nothing of the systems that the steps put below it.
        system.Play(engine::ParticleSystem::Children::Skip);
    }

    /// Ends system `system` as `Op::EndParticles`'s `b` says; false if what it names is gone.
    bool EndParticles(int system, int how) {
        const System& ended = _systems[static_cast<std::size_t>(system)];
        constexpr auto SKIP = engine::ParticleSystem::Children::Skip;
        Emitter* emitter = ended.emitter.Get();
        if (how <= 2 && !emitter) return false;
        switch (how) {
            case 0:
                _model.ParticlesStop(system, false);
                emitter->Stop(SKIP);
                return true;
            case 1:
                _model.ParticlesStop(system, true);
                emitter->StopAndClear(SKIP);
                return true;
            case 2: emitter->SetEnabled(false); return true;
            case 3:
                if (!ended.puller) return false;
                ended.puller->SetEnabled(false);
                return true;
            default: {
                SceneObject* object = (how == 4 ? ended.pull : ended.holder).Get();
                if (object) object->DestroyNow();
                return object != nullptr;
            }
        }
    }

    /// Component `actor` plays the player's sound through the reference that it took at its
    /// first request, as a component that plays one sound often keeps it.
    void PlayFeedback(Actor& actor, int player) {
        const Ref<engine::FeedbackPlayer>& asked = _players[static_cast<std::size_t>(player)];
        Ref<engine::SoundFeedback>& kept = _kept[{actor.index, player}];
        if (!kept && asked) kept = asked->FirstSound();
        (void)_engine.takeSounds();
        if (engine::SoundFeedback* sound = kept.Get()) sound->Play(1);
        const std::vector<std::string> heard = _engine.takeSounds();
        // Within its object's destruction, before its turn in it comes, the player still stands.
        const bool dying = asked && IsDying(asked->Owner());
        _model.FeedbackAsked(
            player, asked && !dying, dying,
            static_cast<int>(std::count(heard.begin(), heard.end(), fmt::format("F{}", player))));
    }

    /// `count` targets on one new object in the middle of the interface, made with it.
    void AddTarget(int count) {
        if (!_canvas) {
            _canvas = Ref(&engine::World::Get().ActiveScene().AddChild("Canvas"));
            _canvas->Add<engine::Canvas>();
        }
        SceneObject& object = _canvas->AddChild(fmt::format("O{}", _objects.size()));
        object.Add<engine::AnchoredRect>().Place(engine::anchor::CENTRE, {}, {200, 100});
        _objects.emplace_back(&object);
        for (int each = 0; each < count; ++each) {
            _pads.emplace_back();  // The pad fills it in as it is made.
            object.Add<Pad>(*this, static_cast<int>(_pads.size()) - 1);
        }
    }

    /// What the builder of the trial's scenes makes: an object with a component. `switched`: the
    /// world switches to the scene as soon as it is built, so every component that stands now is
    /// of a scene that it ends.
    void Build(SceneObject& scene, bool switched) {
        const int built = static_cast<int>(_built.size());
        _built.emplace_back(&scene);
        if (switched) Doom(built, nullptr);
        SceneObject& object = scene.AddChild(fmt::format("S{}", built));
        _objects.emplace_back(&object);
        const int index = static_cast<int>(_components.size());
        _components.emplace_back();
        _heard.push_back(0);
        _late.push_back(false);
        _model.Added(index, false, false);
        object.Add<Actor>(*this, index, false);
        _model.AddReturned(index);
    }

    /// The trial's scene that the component's object is in, or -1.
    int SceneOf(int component) const {
        const Ref<Actor>& actor = _components.at(static_cast<std::size_t>(component));
        if (!actor) return -1;
        for (std::size_t scene = 0; scene < _built.size(); ++scene) {
            if (_built[scene] && Contains(*_built[scene], actor->Owner())) {
                return static_cast<int>(scene);
            }
        }
        return -1;
    }

    /// The components whose destruction has begun.
    std::vector<int> Dying() const {
        std::vector<int> dying;
        for (const Ref<Actor>& actor : _components) {
            if (actor && IsDying(actor->Owner())) dying.push_back(actor->index);
        }
        return dying;
    }

    /// Tells the model that a switch to scene `scene` ends the components that stand, but for
    /// those below `kept`.
    void Doom(int scene, const SceneObject* kept) {
        std::vector<int> standing;
        std::vector<bool> dying;
        for (const Ref<Actor>& actor : _components) {
            if (!actor || (kept && Contains(*kept, actor->Owner()))) continue;
            standing.push_back(actor->index);
            dying.push_back(IsDying(actor->Owner()));
        }
        _model.Dooms(scene, standing, dying);
    }

    void SwitchScene(const Step& step) {
        engine::World& world = engine::World::Get();
        const int how = Wrap(step.a, 3);
        if (how == 0) {
            Reached(step.op);
            world.LoadScene(SWITCHED);
        } else if (how == 1) {
            Reached(step.op);
            world.SwitchTo(world.BuildScene(SWITCHED));
        } else if (!_scenes.empty()) {
            const engine::Loading<engine::LoadedScene>& loading =
                _scenes[static_cast<std::size_t>(Wrap(step.b, _scenes.size()))];
            // Only one that has arrived, and whose scene stands.
            if (!loading.IsDone() || !loading.IsValid()) return;
            Reached(step.op);
            const std::shared_ptr<engine::LoadedScene> scene = loading.Wait();
            if (scene->mode == engine::SceneMode::Replace) {
                const auto built =
                    std::find_if(_built.begin(), _built.end(),
                                 [&](const auto& each) { return each.Get() == scene->root.Get(); });
                Doom(static_cast<int>(built - _built.begin()), scene->root.Get());
            }
            scene->Activate();
        }
    }

    /// Asks where each object is, as a frame's draw does: then each hears of what moves it.
    void ReadPlaces() {
        for (const Ref<SceneObject>& each : _objects) {
            if (each) (void)each->Position();
        }
    }

    /// Changes where `object` is, or how it is drawn, as `Op::Place` says.
    void Place(SceneObject& object, const Step& step) {
        ReadPlaces();
        switch (Wrap(step.c, 4)) {
            case 0:
                object.SetLocalPosition(object.LocalPosition() +
                                        engine::Vec3(static_cast<float>(step.b + 1), 0, 0));
                break;
            case 1: object.SetLocalScale(static_cast<float>(step.b + 2) / 2); break;
            case 2: object.SetLayer(step.b); break;
            default: object.MoveToLastSibling(); break;
        }
    }

    /// Starts a routine that waits as `Op::WaitRoutine` says. It runs up to its wait at once.
    void WaitRoutine(Actor& actor, const Step& step) {
        const int routine = static_cast<int>(_routines.size());
        const int kind = Wrap(step.b, 4);
        const int frames = Wrap(step.c, 4);
        const float seconds = static_cast<float>(frames) * FRAME;
        _model.RoutineWaits(routine, actor.index, kind, frames);
        ++_reach.routineKindsRan[static_cast<std::size_t>(kind)];
        _routines.emplace_back();  // Listed before it starts, as a task is.
        const auto start = [&]() {
            switch (kind) {
                case 0: return actor.Pause(routine, engine::Delay(seconds));
                case 1: return actor.Pause(routine, engine::NextFrame());
                case 2: return actor.Nest(routine, seconds);
                default: return actor.Pause(routine, engine::EndOfFrame());
            }
        };
        _routines[static_cast<std::size_t>(routine)] = actor.StartRoutine(start());
    }

    void StartTween(SceneObject& object, const Step& step) {
        const int tween = static_cast<int>(_tweens.size());
        const float seconds = static_cast<float>(Wrap(step.c, 4)) * FRAME;
        _model.TweenStarts(tween);
        Played played{.target = Ref<SceneObject>(&object)};
        if (step.b % 2 == 0) {
            played.tween = engine::tween::LocalMoveY(object, object.LocalPosition().y + 1, seconds);
        } else {
            engine::Sequence& sequence = played.sequence.emplace(object);
            for (int pair = 0; pair <= Wrap(step.d, 3); ++pair) {
                sequence.AppendInterval(seconds).AppendCallback(
                    [this, tween] { TweenCalled(tween, "called"); });
            }
            played.tween = sequence;
        }
        played.tween.OnComplete([this, tween] { TweenCalled(tween, "completed"); })
            .OnKill([this, tween] { TweenCalled(tween, "killed"); });
        _tweens.push_back(std::move(played));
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
                EventAt(on), [&actor](int raised) { actor.HandleAny(LISTENED, raised); }, terms);
        }
    }

    /// The code after a task's first wait may run before the task's handle is known: what
    /// stands in for it never ends, so nothing awaits it.
    bool IsStarting(int task) const {
        return std::find(_starting.begin(), _starting.end(), task) != _starting.end();
    }

    void StartTask(Actor& actor, const Step& step) {
        const int task = static_cast<int>(_tasks.size());
        int kind = Wrap(step.b, TASK_KINDS);
        if ((kind == 2 || kind == 7) &&
            (_tasks.empty() || IsStarting(Wrap(step.c, _tasks.size())) ||
             IsStarting(Wrap(step.c + 1, _tasks.size())))) {
            kind = 0;
        }
        // What is over, or let go of, is not awaited: what it would come to is not the rules'.
        if (kind == 3 &&
            (_tweens.empty() ||
             !_tweens[static_cast<std::size_t>(Wrap(step.c, _tweens.size()))].tween.IsActive())) {
            kind = 0;
        }
        if (kind == 4 &&
            (_loads.empty() ||
             !_loads[static_cast<std::size_t>(Wrap(step.c, _loads.size()))].IsValid())) {
            kind = 0;
        }
        if (kind == 10 &&
            (_scenes.empty() ||
             !_scenes[static_cast<std::size_t>(Wrap(step.c, _scenes.size()))].IsValid())) {
            kind = 0;
        }
        const int on = kind == 0 || kind == 5 || kind == 6 || kind == 8 || kind == 9
                           ? Wrap(step.c, 4)
                       : kind == 1              ? Wrap(step.c, SOURCES)
                       : kind == 2 || kind == 7 ? Wrap(step.c, _tasks.size())
                       : kind == 3              ? Wrap(step.c, _tweens.size())
                       : kind == 10             ? Wrap(step.c, _scenes.size())
                                                : Wrap(step.c, _loads.size());
        const int other = kind == 7 ? Wrap(step.c + 1, _tasks.size()) : Wrap(step.d, TOKENS);
        // A member task asks for the lifetime of its component: the model hears first whether
        // that has ended.
        if (kind != 6) actor.Observe();
        // One that waits with a component's lifetime as its token ends as a member task does.
        _model.TaskStarts(task, kind == 6 ? -1 : actor.index, kind == 9 ? 0 : kind, on, other);
        ++_reach.kindsRan[static_cast<std::size_t>(kind)];
        // Listed before it starts, since it may end at once.
        _tasks.emplace_back(engine::CompletionSource<>().GetTask());
        const auto at = static_cast<std::size_t>(on);
        const float seconds = static_cast<float>(on) * FRAME;
        const auto start = [&]() {
            switch (kind) {
                case 0: return actor.Sleep(task, seconds);
                case 1: return actor.Await(task, _sources.at(at).GetTask());
                case 2: return actor.Await(task, _tasks.at(at));
                case 3: return actor.Await(task, _tweens.at(at).tween.Finished());
                case 4: return actor.AwaitLoad(task, _loads.at(at));
                case 5:
                    return actor.SleepWith(task, seconds,
                                           _tokens.at(static_cast<std::size_t>(other)).Token());
                case 6:
                    return Wander(this, task, seconds,
                                  _tokens.at(static_cast<std::size_t>(other)).Token());
                case 8: return actor.SleepToEnd(task);
                case 9: return Wander(this, task, seconds, actor.Lifetime());
                case 10: return actor.AwaitLoad(task, _scenes.at(at));
                default:
                    return actor.Await(
                        task,
                        engine::WhenAll(_tasks.at(at), _tasks.at(static_cast<std::size_t>(other))));
            }
        };
        _starting.push_back(task);
        _tasks[static_cast<std::size_t>(task)] = start();
        std::erase(_starting, task);
    }

    struct System {
        Ref<Emitter> emitter;
        Ref<Puller> puller;
        Ref<SceneObject> holder;  ///< The system's object.
        Ref<SceneObject> pull;    ///< The attractor's.
    };

    Engine _engine;
    LifetimeModel _model;
    Ref<SceneObject> _scene;
    std::vector<Ref<SceneObject>> _objects;
    std::vector<Ref<Actor>> _components;
    std::vector<int> _heard;    ///< By component, as each one's `Actor::heard` must hold.
    std::vector<bool> _late;    ///< By component: whether it asks for its lifetime late.
    std::vector<Hooks> _hooks;  ///< By component.
    std::array<std::unique_ptr<engine::Event<int>>, EVENTS> _events;
    /// After the events, so that either may end first; ended as the sequence ends.
    std::array<std::optional<engine::Subscriptions>, RECORDS> _records;
    std::array<engine::TemplatePtr, TEMPLATES> _templates;
    std::array<engine::CompletionSource<>, SOURCES> _sources;
    std::array<engine::CancellationSource, TOKENS> _tokens;
    std::vector<engine::Task<>> _tasks;
    std::vector<int> _starting;  ///< Tasks whose start has not returned their handle yet.
    std::vector<Played> _tweens;
    std::vector<Hooks> _tweenHooks;  ///< By tween.
    std::vector<engine::Loading<engine::TextAsset>> _loads;
    std::vector<engine::Task<>> _batches;                       ///< Of `Op::LoadAll`.
    std::vector<engine::Loading<engine::LoadedScene>> _scenes;  ///< Of `Op::LoadScene`.
    std::vector<Ref<SceneObject>> _built;  ///< The trial's scenes, in the order of their builds.
    /// The objects of the calls that are running steps, the innermost last.
    std::vector<Ref<SceneObject>> _own;
    Reach _reach;
    std::vector<engine::RoutineHandle> _routines;
    engine::Ticket _endOfFrame;  ///< Of `MarkEndOfFrame`.
    int _depth = 0;              ///< How many steps are running, one inside another.
    std::vector<System> _systems;
    std::vector<Ref<engine::FeedbackPlayer>> _players;
    /// What each component took of each player's sound, by component and player.
    std::map<std::pair<int, int>, Ref<engine::SoundFeedback>> _kept;
    Ref<SceneObject> _canvas;  ///< Made for the first target, with no camera: drawn on top.
    std::vector<Ref<Pad>> _pads;
    std::vector<Hooks> _padHooks;  ///< By pad.
};

void Emitter::OnEnable() {
    _sequence->Model().SystemSwitched(index, true);
    ParticleSystem::OnEnable();
}

void Emitter::OnDisable() {
    ParticleSystem::OnDisable();
    _sequence->Model().SystemSwitched(index, false);
}

void Puller::OnEnable() {
    _sequence->Model().AttractorSwitched(index, true);
    ParticleAttractor::OnEnable();
}

void Puller::OnDisable() {
    ParticleAttractor::OnDisable();
    _sequence->Model().AttractorSwitched(index, false);
}

Pad::Pad(Sequence& sequence, int ownIndex) : index(ownIndex), _sequence(&sequence) {
    _sequence->MadePad(*this);
}

void Pad::OnEnable() {
    _sequence->Model().TargetSwitched(index, true);
    PointerTarget::OnEnable();
}

void Pad::OnDisable() {
    PointerTarget::OnDisable();
    _sequence->Model().TargetSwitched(index, false);
}

void Pad::OnPress() {
    _sequence->Touched(*this, "pressed");
}

void Pad::OnExit() {
    _sequence->Touched(*this, "left");
}

void Pad::OnRelease(bool clicked) {
    _sequence->Touched(*this, clicked ? "clicked" : "released");
}

/// A task that belongs to no component, as a level's file or the preloaded sounds are: only its
/// token ends its delay.
engine::Task<> Wander(Sequence* sequence, int task, float seconds,
                      engine::CancellationToken token) {
    try {
        co_await engine::Delay(seconds, std::move(token));
    } catch (const engine::Cancelled&) {
        sequence->Model().Noted(fmt::format("T{} cancelled", task));
        sequence->Model().Continues();  // It has no code after the wait: it ends here.
        sequence->Model().Continued();
        throw;
    }
    sequence->Model().Noted(fmt::format("T{} resumed", task));
    sequence->Model().Continues();
    sequence->Model().Continued();
}

Actor::Actor(Sequence& sequence, int ownIndex, bool late)
    : index(ownIndex), _sequence(&sequence), _late(late) {
    // Known before its first call, which may come inside `SceneObject::Add`.
    _sequence->Made(*this);
    if (!late) Observe();
}

void Actor::Observe() {
    if (std::exchange(_observed, true)) return;
    const engine::CancellationToken lifetime = Lifetime();
    // Its object is not known yet to one that asks as it is made, in its constructor.
    const bool dying = _late && Sequence::IsDying(Owner());
    if (_late) _sequence->AskedLate(lifetime.IsCancelled() ? 2 : dying ? 1 : 0);
    if (!lifetime.IsCancelled()) {
        // Before any task of its own waits, so that the model hears of the end first.
        _lifetimeEnds = lifetime.OnCancel([this] { _sequence->Model().LifetimeEnds(index); });
        return;
    }
    if (!dying) {
        _sequence->Model().Fail(
            fmt::format("C{} was given a lifetime that had ended, though it stands", index));
    }
    _sequence->Model().LifetimeEnds(index);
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
    _sequence->Fire(*this, When::InHandler);
}

void Actor::OnAttach() {
    _sequence->Model().Attached(index);
    _sequence->Fire(*this, When::OnAttach);
}

void Actor::OnCreate() {
    // The components of a scene that a switch replaced have ended by now, those made late that
    // never asked for their lifetime too.
    _sequence->Retired();
    _sequence->Model().Creating(index);
    created->emplace_back(this);
    _sequence->Fire(*this, When::OnCreate);
}

void Actor::OnEnable() {
    _sequence->Model().EnableBegins(index);
    _sequence->Fire(*this, When::OnEnable);
    _sequence->Model().EnableEnds(index);
}

void Actor::OnStart() {
    _sequence->Model().Starting(index);
    _sequence->Fire(*this, When::OnStart);
}

void Actor::OnPhysicsStep() {
    _sequence->Model().Updating(index, "OnPhysicsStep");
    _sequence->Fire(*this, When::OnPhysicsStep);
}

void Actor::OnUpdate() {
    _sequence->Model().Updating(index, "OnUpdate");
    _sequence->Fire(*this, When::OnUpdate);
}

void Actor::OnAfterUpdate() {
    _sequence->Model().Updating(index, "OnAfterUpdate");
    _sequence->Fire(*this, When::OnAfterUpdate);
}

void Actor::OnParentChanged() {
    _sequence->Model().Placed(index, "OnParentChanged");
    _sequence->Fire(*this, When::OnParentChanged);
}

void Actor::OnPlacementChanged() {
    _sequence->Model().Placed(index, "OnPlacementChanged");
    _sequence->Fire(*this, When::OnPlacementChanged);
}

void Actor::OnDisable() {
    _sequence->Model().Disabling(index);
    _sequence->Fire(*this, When::OnDisable);
}

void Actor::OnDestroy() {
    // Its lifetime ended just before: one that has not asked for it yet hears of it here.
    if (!_observed) _sequence->Model().LifetimeEnds(index);
    _sequence->Model().Destroying(index);
    _sequence->Fire(*this, When::OnDestroy);
}

void Actor::OnQuit() {
    _sequence->Model().Quitting(index);
    _sequence->Fire(*this, When::OnQuit);
}

void Actor::Note(const std::string& note) {
    _sequence->Model().Noted(note);
}

void Actor::Went(const std::string& note) {
    Note(note);
    _sequence->Model().Continues();
    _sequence->Fire(*this, When::AfterWait);
    _sequence->Model().Continued();
}

void Actor::Delivered() {
    _sequence->Model().Delivered(index);
}

engine::Task<> Actor::Sleep(int task, float seconds) {
    try {
        co_await engine::Delay(seconds);
    } catch (const engine::Cancelled&) {
        Went(fmt::format("T{} cancelled", task));
        throw;
    }
    Went(fmt::format("T{} resumed", task));
}

engine::Task<> Actor::SleepWith(int task, float seconds, engine::CancellationToken token) {
    try {
        co_await engine::Delay(seconds, std::move(token));
    } catch (const engine::Cancelled&) {
        Went(fmt::format("T{} cancelled", task));
        throw;
    }
    Went(fmt::format("T{} resumed", task));
}

engine::Task<> Actor::Await(int task, engine::Task<> awaited) {
    try {
        co_await awaited;
    } catch (const engine::Cancelled&) {
        Went(fmt::format("T{} cancelled", task));
        throw;
    } catch (const std::runtime_error&) {
        // What it awaited failed: so does it, and the failure is logged.
        Went(fmt::format("T{} failed", task));
        throw;
    }
    Went(fmt::format("T{} resumed", task));
}

template <class T>
engine::Task<> Actor::AwaitLoad(int task, engine::Loading<T> loading) {
    try {
        (void)co_await loading;
    } catch (const engine::Cancelled&) {
        Went(fmt::format("T{} cancelled", task));
        throw;
    } catch (const engine::AssetError& error) {
        Went(fmt::format("T{} failed: {}", task, error.what()));
        throw engine::Cancelled();  // The model has heard; the log need not.
    }
    Went(fmt::format("T{} resumed", task));
}

engine::Routine Actor::Follow(int routine, engine::Task<> awaited) {
    co_await awaited;
    Went(fmt::format("R{} got", routine));
}

void Actor::HeardArrival(int system) {
    _sequence->ArrivalHeard(*this, system);
}

engine::Task<> Actor::SleepToEnd(int task) {
    try {
        co_await engine::EndOfFrame();
    } catch (const engine::Cancelled&) {
        Went(fmt::format("T{} cancelled", task));
        throw;
    }
    Went(fmt::format("T{} resumed", task));
}

engine::Routine Actor::Pause(int routine, engine::Wait wait) {
    co_await wait;
    Went(fmt::format("R{} waited", routine));
}

engine::Routine Actor::Nest(int routine, float seconds) {
    co_await Inner(routine, seconds);
    Went(fmt::format("R{} waited", routine));
}

engine::Routine Actor::Inner(int routine, float seconds) {
    co_await engine::Delay(seconds);
    Went(fmt::format("R{} inner waited", routine));
}

engine::Task<> Actor::LoadAll(int count) {
    const std::vector<std::string> addresses(ADDRESSES.begin(), ADDRESSES.begin() + count);
    // `this`, as a component's own code passes it: the deliveries must end with the component.
    return engine::AssetCatalogue::Get().LoadAll<engine::TextAsset>(
        *this, addresses, [this](const std::shared_ptr<engine::TextAsset>&) { Delivered(); });
}

}  // namespace

void DropFailures(std::vector<std::string>& errors) {
    std::erase_if(
        errors, [](const std::string& error) { return error.find(FAILURE) != std::string::npos; });
}

Outcome RunSequence(const std::vector<Step>& steps, const Engine& engine) {
    return Sequence(engine).Run(steps);
}

}  // namespace support::lifetimes
