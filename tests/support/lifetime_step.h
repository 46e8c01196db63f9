#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// One ordinary call of the engine's lifetimes, as the lifetime tests and their trial write it.
// A sequence starts from three objects, `O0` and `O1` in the scene and `O2` below `O0`, two
// events, two completion sources, and no component. Objects, components, tasks and routines are
// numbered in the order in which the sequence makes them, and a number is taken modulo the count
// that exists when the step runs, so that a sequence still means something once a shrinker has
// taken steps out of it. Tweens and loads are numbered likewise. A switch of scenes ends the
// objects of the scene that it replaces; the objects that the builder of the trial's scene makes
// join the numbered ones, and the scene that steps add to is the active one from then on.

namespace support::lifetimes {

enum class Op : std::uint8_t {
    AddObject,      ///< Below object `a` (the scene if negative), inactive if `b`.
    AddComponent,   ///< To object `a`; if `b` is 2, one that asks for its lifetime only as it first
                    ///< needs it, a member task's or a batch load's, which may come after its end
                    ///< has begun.
    Destroy,        ///< Object `a`, at the end of the frame.
    DestroyNow,     ///< Object `a`.
    SetActive,      ///< Object `a`, to `b`.
    SetEnabled,     ///< Component `a`, to `b`.
    SetParent,      ///< Object `a` below object `b` (the scene if negative).
    Listen,         ///< Component `a` to event `b` with handler `c`, until `d`, at turn `turn`.
    Remove,         ///< Component `a`'s handler `c` from event `b`.
    RemoveAll,      ///< Component `a`'s handlers from event `b`.
    Clear,          ///< Event `a`.
    Raise,          ///< Event `a`.
    RemakeEvent,    ///< Destroys event `a` and puts a new one in its place.
    StartTask,      ///< A member task of component `a` that waits: `b` 0 for `c` frames, 1 for
                    ///< source `c`, 2 for task `c`, 3 for tween `c` to finish, 4 for load `c`,
                    ///< 5 for `c` frames or token `d`, 7 for tasks `c` and `c` + 1 (`WhenAll`);
                    ///< `b` 6, a task of no component that waits `c` frames or token `d`;
                    ///< 8 for the end of the frame; 9, a task of no component that waits `c`
                    ///< frames with component `a`'s lifetime as its token; 10 for scene load `c`.
    StartRoutine,   ///< A routine of component `a` that awaits task `b`.
    Complete,       ///< Source `a`, with a failure if `b` is odd; a new one replaces it.
    CancelSource,   ///< Source `a`, which a new one replaces.
    RunFrames,      ///< `a` frames.
    ResetStatics,   ///< Puts every `engine::Static` back to its first value.
    Place,          ///< Object `a`: `c` 0 moves it by `b`, 1 scales it, 2 puts it on layer `b`,
                    ///< 3 makes it the last of its siblings. Where each object is is read first,
                    ///< as the last frame's draw read it.
    StartTween,     ///< On object `a`, of `c` frames: `b` 0 a move, 1 a sequence of `d` + 1
                    ///< intervals of `c` frames, each followed by a callback.
    GrowTween,      ///< Appends a callback to tween `a`, if it is a sequence that plays.
    KillTween,      ///< Tween `a`.
    CompleteTween,  ///< Tween `a`.
    Load,           ///< Of address `a`.
    ReleaseLoad,    ///< Load `a`.
    LoadAll,        ///< By component `a`, of `b` + 1 addresses, each handed to the component.
    CancelToken,    ///< Cancels token `a`, whose source a new one replaces.
    AddHandler,     ///< Event `b` gets component `a`'s handler `c` with `Event::Add`, the component
                    ///< as its owner, at turn `turn`: no record ends it, only its owner's end.
    RecordListen,   ///< Record `d`, which the sequence owns, subscribes component `a`'s handler `c`
                    ///< to event `b` at turn `turn`.
    EndRecord,      ///< Record `a`: `b` 0 ends it (`End`), 1 destroys it and makes a new one in its
                    ///< place, 2 puts in its place a copy of record `a` + 1.
    CopyEvent,      ///< Event `a` becomes a copy of event `b`: `c` 0 by assignment, 1 destroyed
                    ///< and copied anew at the same address.
    UseDestroyed,   ///< Object `a` destroyed (`b` 0 `Destroy`, 1 `DestroyNow`), then, through the
                    ///< `SceneObject&` held: `c` 0 read, 1 switched, 2 given a child, 3 given a
                    ///< component, 4 moved, 5 put below `O1`, 6 given a template's copy.
    Instantiate,    ///< A copy of template `b` below object `a`, placed if `c` is odd. Template
                    ///< 0 has a component, 1 a component on the copy and another on its child, 2
                    ///< a component on a copy that it leaves inactive.
    PlayParticles,  ///< Below object `a`, a system of `c` + 1 particles that arrive in the frame
                    ///< after they are born, and its attractor, each on an object of its own;
                    ///< component `b` listens to the attractor's `onArrival`.
    EndParticles,   ///< System `a`: `b` 0 stops it, 1 stops and clears it, 2 disables it, 3
                    ///< disables its attractor, 4 destroys its attractor's object, 5 its own.
    AddPlayer,      ///< A `FeedbackPlayer` with one sound, on object `a`.
    PlayFeedback,   ///< Component `a` plays player `b`'s sound through the reference to it that
                    ///< it took at its first request, as a sound handler keeps its pool's.
    AddTarget,      ///< A pointer target in the middle of the interface, two on one object if
                    ///< `b`.
    SwitchTarget,   ///< Pointer target `a`, to `b`.
    Touch,          ///< The finger is `b` 0 pressed in the middle, 1 lifted, 2 cancelled.
    WaitRoutine,    ///< A routine of component `a` that waits: `b` 0 for `c` frames, 1 for the next
                    ///< frame, 2 for a routine that it runs and that waits for `c` frames, 3 for
                    ///< the end of the frame.
    StopRoutine,    ///< Routine `a`, by its handle.
    StopAllRoutines,  ///< Component `a`'s.
    LoadScene,        ///< The catalogue's load of a scene of the trial's own, which arrives on the
                      ///< next frame: `b` 0 in place of the scenes that stand, 1 beside them;
                      ///< activated as it arrives unless `c` is 2. Each build of a scene adds an
                      ///< object to it with a component, made before any of the scene's calls.
    SwitchScene,      ///< `a` 0 the world's `LoadScene`, at the end of the frame; 1 a scene built
                      ///< and switched to at once; 2 scene load `b` activated, once it has arrived.
    Quit,             ///< The world quits: every component hears of it, then every scene ends. The
                      ///< call that made it goes on; no step of the sequence's own comes after it.
};
constexpr int OP_COUNT = static_cast<int>(Op::Quit) + 1;

/// For an operation that names an object (`a`, or `b` of `SetParent`): the object of the
/// component, or the target of the tween, whose call runs the step; object 0 at once.
constexpr int OWN = -2;

/// Where a step runs: at once, or the next time that component `by` makes that call. `by` alone
/// is not taken modulo the count: a number past the last component waits for the one that will
/// have it.
enum class When : std::uint8_t {
    Now,
    OnEnable,
    OnDisable,
    OnDestroy,
    InHandler,  ///< When any of `by`'s handlers runs, in any raise of any event.
    OnAttach,
    OnCreate,
    OnStart,
    OnPhysicsStep,
    OnUpdate,
    OnAfterUpdate,
    OnParentChanged,
    OnPlacementChanged,
    OnQuit,
    AfterWait,  ///< When any task or routine of `by` goes on after its wait, or catches
                ///< `Cancelled`.
    InTween,    ///< When any callback of tween `by` runs: its completion, its kill, a sequence's.
    OnArrival,  ///< When component `by`'s handler hears a particle of any system arrive; its own
                ///< object is that system's.
    OnTouch,    ///< When pointer target `by` is pressed, left, released or clicked; its own
                ///< object is the target's.
};
constexpr int WHEN_COUNT = static_cast<int>(When::OnTouch) + 1;

/// The kinds of `Op::StartTask`, and their names for the counts.
constexpr int TASK_KINDS = 11;
constexpr const char* KIND_NAMES[TASK_KINDS] = {"Delay",          "source",
                                                "task",           "tween",
                                                "load",           "Delay with token",
                                                "no component's", "WhenAll",
                                                "EndOfFrame",     "lifetime as token",
                                                "scene load"};

/// The kinds of `Op::WaitRoutine`, and their names for the counts.
constexpr int ROUTINE_KINDS = 4;
constexpr const char* ROUTINE_KIND_NAMES[ROUTINE_KINDS] = {"Delay", "NextFrame", "nested",
                                                           "EndOfFrame"};
/// When a component that asks for its lifetime late first asked for it, for the counts.
constexpr int LATE_TIMES = 3;
constexpr const char* LATE_TIME_NAMES[LATE_TIMES] = {"while it stood", "as its destruction began",
                                                     "after its end"};

/// The part of the engine that an operation calls, for the counts.
const char* ModuleOf(Op op);
const char* NameOf(Op op);
const char* NameOf(When when);

/// How much of the vocabulary a run reached: how often each operation and each call that carries
/// steps was drawn, and how often it ran (reached an engine call, or came and ran its steps).
struct Reach {
    std::vector<int> opsDrawn = std::vector<int>(OP_COUNT);
    std::vector<int> opsRan = std::vector<int>(OP_COUNT);
    std::vector<int> hooksDrawn = std::vector<int>(WHEN_COUNT);
    std::vector<int> hooksRan = std::vector<int>(WHEN_COUNT);
    /// The tasks that `Op::StartTask` started, by what they wait for, as `KIND_NAMES` names it.
    std::vector<int> kindsRan = std::vector<int>(TASK_KINDS);
    /// The routines that `Op::WaitRoutine` started, as `ROUTINE_KIND_NAMES` names them.
    std::vector<int> routineKindsRan = std::vector<int>(ROUTINE_KINDS);
    /// The lifetimes asked for late, by when, as `LATE_TIME_NAMES` names it.
    std::vector<int> lateLifetimes = std::vector<int>(LATE_TIMES);

    void Add(const Reach& other);
    /// As one line of numbers, and back.
    std::string Encode() const;
    static Reach Decode(const std::string& text);
};

/// Handlers 0 and 1 are methods, 2 a function. `until` counts as `engine::Until` does.
struct Step {
    When when = When::Now;
    int by = 0;
    Op op = Op::RunFrames;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int turn = 0;

    bool operator==(const Step&) const = default;
};

/// The steps as C++, ready to be a case of the lifetime sequence test.
std::string Code(const std::vector<Step>& steps);

/// As one line of numbers, to hand to another process, and back.
std::string Encode(const std::vector<Step>& steps);
std::vector<Step> Decode(const std::string& text);

/// The step with one of its numbers put back to 0, or made at once, in each way that changes it:
/// the shrinker's simpler forms, which leave a printed case with nothing in it that does not
/// matter.
std::vector<Step> Simpler(const Step& step);

/// A sequence of `length` steps drawn from `random`.
std::vector<Step> Generate(std::mt19937_64& random, int length);

}  // namespace support::lifetimes
