#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The rules of docs/architecture.md, "How a subscription ends" and "How a task ends", worked out
// without the engine's records: which handlers a raise must run, in which order, and what each
// wait of a task or a routine must come to.
//
// The model is told of every call that a lifetime sequence makes, and of every life-cycle call
// that the engine makes of a component, as each happens. When and in which order the engine
// makes those it takes as given, since the scene's own tests hold them; what it predicts is what
// follows from them. It learns whether an object is active from the caller, who asks the engine.

namespace support::lifetimes {

/// How much of the rules a run reached.
struct Tally {
    int heard = 0;      ///< Handlers that ran.
    int skipped = 0;    ///< Handlers of a raise whose subscription ended during it.
    int resumed = 0;    ///< Waits of tasks that ended with what they awaited.
    int cancelled = 0;  ///< Waits of tasks that ended with `Cancelled`.
    int failed = 0;     ///< Waits of tasks that ended with a failure of what they awaited.
    int got = 0;        ///< Routines that got what they awaited.
};

class LifetimeModel {
public:
    /// Whether component `index`'s object is active, with all above it.
    using IsActive = std::function<bool(int component)>;

    /// Whether component `index` is still there to every reference: until its object's
    /// destruction is over, which may be after the component's end.
    using IsAlive = std::function<bool(int component)>;

    LifetimeModel(IsActive isActive, IsAlive isAlive)
        : _isActive(std::move(isActive)), _isAlive(std::move(isAlive)) {}

    /// The first way in which the engine broke a rule, once there is one.
    const std::optional<std::string>& Failure() const { return _failure; }
    const Tally& Counted() const { return _tally; }
    void Fail(const std::string& why);

    // What the sequence does.
    /// `dying`: its object's destruction has begun. `late`: it asks for its lifetime only as it
    /// first needs it, so that the model hears of its end as its `OnDestroy` begins, or from
    /// `LifetimeEnds` if that comes first.
    void Added(int component, bool dying, bool late = false);
    void AddReturned(int component);
    void Listen(int component, int event, int handler, int until, int turn);
    void Remove(int component, int event, int handler);
    void RemoveAll(int component, int event);
    void Clear(int event);
    void Remake(int event);
    /// `Event::Add` with the component as owner: a subscription of its own each time, which no
    /// record ends, only `Remove`, `RemoveAll`, `Clear` or the owner's going.
    void AddHandler(int component, int event, int handler, int turn);
    /// Record `record`, which is no component's, subscribes the component's handler.
    void RecordListen(int record, int component, int event, int handler, int turn);
    /// Record `record` ends, or is destroyed, or is replaced by a copy, which has subscribed to
    /// nothing: what it made ends.
    void EndRecord(int record);
    /// Event `to` becomes a copy of `from`: the same handlers, under subscriptions of their own
    /// that no record knows of. `assigned`: the old ones end first (`Clear`); otherwise the old
    /// event is destroyed, and a raise of it in progress finishes.
    void CopyEvent(int to, int from, bool assigned);
    void RaiseBegins(int event);
    void RaiseEnds();
    /// `kind` and `on` as `Op::StartTask` has them, `on` already in range; `other` is the token of
    /// a delay with one, or the second task of a wait on both. `component` is -1 for a task that
    /// belongs to none.
    void TaskStarts(int task, int component, int kind, int on, int other = 0);
    void RoutineStarts(int routine, int component, int task);
    /// `kind` as `Op::WaitRoutine` has it; `frames` those of its delay.
    void RoutineWaits(int routine, int component, int kind, int frames);
    /// `RoutineHandle::Stop`: it never goes on, though code of its own that runs goes on to its
    /// end.
    void StopsRoutine(int routine);
    /// `Component::StopAllRoutines`.
    void StopsRoutinesOf(int component);
    /// The frame's end-of-frame waits begin to wake: those that began before now wake in it, in
    /// the order in which they began, and those that begin from now on in the next.
    void EndOfFrame();
    /// `failed`: it is given a failure, not a result.
    void Completes(int source, bool failed = false);
    void CancelsSource(int source);
    /// The source of token `token` cancels it: every wait with it unwinds inside the call.
    void CancelsToken(int token);
    void TweenStarts(int tween);
    void LoadStarts(int load);
    void Releases(int load);
    /// Before the frame's waits are due. Those of frames resume in the frame's turn of tasks, after
    /// its starts and updates, which may start or end others: the model has them resume one at a
    /// time, each as a note comes that nothing else owed, and the rest at the frame's end.
    void FrameBegins();
    void FrameEnds();
    /// Between any two calls: a routine stops as its object becomes inactive. Within a call
    /// (`settled` false) a switch may yet be undone before the component's turn in it comes, and
    /// then it never reaches the component: the routine may go on or not.
    void Look(bool settled);
    /// A step of the sequence's own has returned: what its calls ended has ended.
    void StepEnds();
    /// After the last step, and once the engine has quit: nothing that was due is still owed.
    void Finish();
    /// A switch to scene `scene` is to come, or begins: the components listed, those of every
    /// other scene but for any that a hook moves into `scene`, end inside it, and those of them
    /// whose destruction has not begun (`dying` false) before any of `scene`'s own is created or
    /// enabled. One whose destruction has begun may be the one whose hook switches: its end comes
    /// after the switch returns.
    void Dooms(int scene, const std::vector<int>& components, const std::vector<bool>& dying);
    /// The scene of the trial's own that component `component`'s object is in now, or -1: a hook
    /// may move an object out of the scene that is being built.
    using SceneOf = std::function<int(int component)>;
    void Locate(SceneOf sceneOf) { _sceneOf = std::move(sceneOf); }
    /// Whether component `component`'s object's destruction has begun while the component has
    /// not asked for its lifetime. One made late that was never created then has no call in
    /// which to hear of its end, which comes at its turn in that destruction.
    using EndsUnseen = std::function<bool(int component)>;
    void Unseen(EndsUnseen endsUnseen) { _endsUnseen = std::move(endsUnseen); }
    /// The switches that were to come are over: whatever they doomed has ended, and the scene's
    /// own components whose objects are active (`IsActive`) have been created.
    void SwitchesEnd();
    /// The world quits, once: every component that is created hears of it, unless it ends first,
    /// and then every scene ends, so no component outlives the call. A quit inside it, or after
    /// it, is nothing.
    /// `dying`: the components whose destruction has begun, in a hook of which the quit may
    /// come: their end comes after it returns.
    void QuitBegins(const std::vector<int>& dying = {});
    void QuitEnds();
    bool HasEnded(int component) { return At(component).ended; }

    // What the engine does.
    void Attached(int component);
    void Creating(int component);
    void Starting(int component);
    /// A per-frame call, `call`.
    void Updating(int component, const char* call);
    /// `OnParentChanged` or `OnPlacementChanged`, as `call` says.
    void Placed(int component, const char* call);
    void Quitting(int component);
    /// A batch load of the component's handed it an asset.
    void Delivered(int component);
    /// A callback of the tween ran: "completed", "killed", or "called" for a sequence's own, with
    /// its target there or not. It runs before the steps that wait for it, so the model knows
    /// which callback they run in.
    void TweenNoted(int tween, const std::string& what, bool targetLives);
    void EnableBegins(int component);
    void EnableEnds(int component);
    void Disabling(int component);
    void LifetimeEnds(int component);
    void Destroying(int component);
    void Heard(int component, int handler, int event);
    /// A task or a routine wrote `note`.
    void Noted(const std::string& note);
    /// The code after a wait runs steps: what they make due comes before what was due already,
    /// since it runs inside the call that resumed the wait.
    void Continues();
    void Continued();

    // Particles, sound feedback and pointer targets. What their headers leave open is taken as a
    // player would: a listener whose subscription has ended hears no arrival, a sound asked of a
    // player that has ended is not heard, and one asked of a live player is.
    /// System `system` was made, and `component` listened to its attractor's arrivals (-1 for
    /// none), then the system was played.
    void ParticlesPlay(int system, int component, int particles);
    /// The system's or its attractor's `OnEnable` (`on`) or `OnDisable`.
    void SystemSwitched(int system, bool on);
    void AttractorSwitched(int system, bool on);
    /// `cleared`: `StopAndClear`; otherwise `Stop`.
    void ParticlesStop(int system, bool cleared);
    /// The attractor raised an arrival of the system: first to a handler of no component, then
    /// to the listener's.
    void Arrived(int system);
    void ArrivalHeard(int component, int system);
    /// A sound asked of player `player` was heard `heard` times. `lives` is the engine's word for
    /// whether the player is there, since its end comes with its object's; `ending`, that its
    /// object's destruction has begun, in which the player ends at its own turn.
    void FeedbackAsked(int player, bool lives, bool ending, int heard);
    /// The target's `OnEnable` (`on`) or `OnDisable`.
    void TargetSwitched(int target, bool on);
    /// "pressed", "left", "released" or "clicked" by `finger`.
    void Touched(int target, int finger, const std::string& what);
    /// `pressed`, or lifted or cancelled: seen from the next frame on, one phase a frame.
    void FingerReported(int finger, bool pressed);

private:
    /// Who ends a subscription: a record of its component's (made to end at the next disable, or
    /// at destruction), nobody (`Event::Add`, a copy of an event), or the sequence's record of
    /// that number.
    static constexpr int UNTIL_DISABLED = -1;
    static constexpr int UNTIL_DESTROYED = -2;
    static constexpr int NOBODY = -3;
    struct Subscription {
        int component;
        int handler;
        int turn;
        int holder;
        bool standing = true;
    };
    struct Component {
        bool newcomer = false;  ///< Added to an object whose destruction had begun.
        bool late = false;      ///< Its lifetime is made as it is first asked for.
        bool ended = false;
        bool running = false;
        bool attached = false;
        bool created = false;
        bool started = false;
        bool quit = false;
        int enabling = 0;  ///< How deep inside its `OnEnable`.
        std::vector<int> tasks;
    };
    /// What a task or a routine awaits ends.
    struct Waiter {
        enum Kind { Task, Routine, Join } kind;
        int index;
    };
    struct Task {
        int component;
        bool waiting = true;
        bool done = false;  ///< Its code after its wait is over too.
        bool succeeded = false;
        bool failed = false;
        int framesLeft = 0;  ///< For a delay.
        int token = -1;      ///< The token that its delay waits with, if any.
        int tween = -1;      ///< The tween that it waits to finish, if any.
        int load = -1;       ///< The load that it awaits, if any.
        int sceneLoad = -1;  ///< The scene load that it awaits, if any.
        std::vector<Waiter> waiters;
    };
    /// The engine's word is taken for when a tween's frames are over; what it holds is what its
    /// callbacks and its waiters must come to.
    struct Tween {
        bool completed = false;
        bool killed = false;
    };
    /// A wait on all of several tasks (`engine::WhenAll`), which awaits each in turn and ends as
    /// the last does: failed if any failed, cancelled if any was, and with a result otherwise.
    struct Join {
        int task;  ///< That awaits it.
        std::vector<int> parts;
        std::size_t next = 0;
    };
    struct Routine {
        int component;
        bool waiting = true;
        bool mayHaveStopped = false;
        bool nested = false;  ///< Its inner routine's wait is still to end.
        int framesLeft = 0;   ///< For a delay.
    };
    struct Raise {
        int event;
        std::vector<int> snapshot;
        std::size_t next = 0;
    };

    Component& At(int component);
    std::vector<int>& Standing(int event) { return _events.at(static_cast<std::size_t>(event)); }
    void End(int subscription);
    /// Takes the handler off the event's list for `holder` to subscribe it again: the one that
    /// `holder` made, if it stands, or else the latest, whoever made it. Gives -1 if none stands.
    int Take(int event, int component, int handler, int holder);
    /// Subscribes the handler for `holder`, moving the one that `Take` finds last.
    void Subscribe(int holder, int component, int event, int handler, int turn);
    /// The handlers of the raise that stand before its next one, which are skipped.
    void SkipEnded(Raise& raise);
    /// The raise's next handler was not run: if its component may have ended unseen, that end
    /// has come, and the handler is skipped. Gives whether it was.
    bool SkipUnseenEnd(Raise& raise);
    void Insert(int event, int subscription);
    /// `join`: no note, but the turn of that join to go on, among the waiters of a task that ends.
    void Expect(const std::string& note, bool optional = false, int join = -1);
    /// The joins whose turns have come go on.
    void TakeTurns();
    void StopRoutinesOf(int component);
    /// A task's wait is over: it writes its note, runs its code after the wait, and ends.
    void Resume(int task, bool succeeded, bool noted = false, bool failed = false);
    /// The task's code after its wait is over: it is done, and its waiters resume, in the order
    /// in which they began to wait, those that began in that code included.
    void Ends(int task);
    /// Those who wait for one task, resumed in turn from `next` on, as its end wakes them.
    struct Wake {
        std::vector<Waiter> waiters;
        bool succeeded;
        bool failed;
        std::size_t next = 0;
    };
    /// Goes on with `wakes`, the innermost first, until a task's code after its wait is to run:
    /// the rest waits for that task's end.
    void GoOn(std::vector<Wake> wakes);
    /// The join's next part has ended, or it has just begun: it awaits the next that has not.
    /// Gives whether it resumed the task that awaits it.
    bool Advance(int join);
    /// A task that waits for a tween or a load wrote `note`: holds it to what those came to.
    void Judge(int task, const std::string& note);
    void CheckNotNewcomer(int component, const char* call);
    /// Nothing whose end has come hears of a switch, a move or a new parent.
    void CheckNotEnded(int component, const char* call);
    /// A component of a scene that a switch activates is created or enabled only once the scenes
    /// that it replaces have ended.
    void CheckSwitched(int component, const char* call);
    /// Resumes the waits that are due, the first that still waits or all of them. Gives whether
    /// one was.
    bool ResumeDue(bool one);
    /// A routine's wait is over: it goes on, the inner one of a nested routine first. Gives
    /// whether it still ran.
    bool RoutineDue(int routine);
    /// Whether the task's component has ended and its wait's `Cancelled` is still to come.
    bool IsEnding(int task) const;

    IsActive _isActive;
    IsAlive _isAlive;
    SceneOf _sceneOf;
    EndsUnseen _endsUnseen;
    std::optional<std::string> _failure;
    std::vector<Component> _components;
    std::vector<Subscription> _subscriptions;
    std::vector<std::vector<int>> _events{2};  ///< The standing subscriptions of each, in order.
    std::vector<Raise> _raises;
    std::vector<Task> _tasks;
    std::vector<Routine> _routines;
    std::vector<Join> _joins;
    /// By task: the wakes that go on once it ends, as `GoOn` left them.
    std::map<int, std::vector<Wake>> _wakesAfter;
    int _noting = -1;              ///< The task whose note came last.
    std::vector<int> _continuing;  ///< The tasks whose code after a wait runs, innermost last.
    std::vector<std::vector<Waiter>> _sourceWaiters{2};
    /// Tasks that wait for frames, in the order in which they began, and routines as `-1 - r`.
    std::vector<int> _timers;
    /// Tasks and routines, written as `_timers` has them, that wait for the end of the frame.
    std::vector<int> _endOfFrame;
    struct Due {
        int task;  ///< Or a routine, written as `_timers` has it.
        bool succeeded;
    };
    /// Waits that end now, in order, not yet resumed: those of `_timers` whose frames are over,
    /// then those of `_endOfFrame` as the frame's end comes, and, before them, those of a
    /// component whose lifetime ended.
    std::vector<Due> _due;
    std::vector<Tween> _tweens;
    std::vector<bool> _released;  ///< By load.
    std::vector<bool> _arrived;   ///< By load: a waiter of it has resumed with the asset.
    struct Doom {
        int scene;
        std::vector<int> components;
        std::vector<int> first;  ///< Those that end before the scene's own are created.
    };
    std::vector<Doom> _dooms;  ///< Of the switches to come or going on.
    int _quits = 0;            ///< How deep inside calls of the quit.
    std::vector<int> _dyingAtQuit;
    bool _quit = false;  ///< The first quit is over.
    struct Expected {
        std::string note;
        bool optional;
        int join = -1;
    };
    std::deque<Expected> _expected;
    /// For each continuation that runs, innermost last: how many of the expected were due before
    /// it began, and so come after what it makes due.
    std::vector<std::size_t> _older;
    Tally _tally;

    /// A particle system and its attractor, each running or not as their own calls say.
    struct Particles {
        int listener = -1;
        bool untilDisabled = false;  ///< The listener's subscription ends with its disable.
        bool listening = false;
        bool running = false;
        bool pulling = false;
        int owed = 0;       ///< Arrivals that may still come.
        bool sure = false;  ///< And must, by the second frame after `played`.
        int played = 0;
    };
    struct Target {
        bool running = false;
        int finger = -1;           ///< That pressed it, until its release or its switch off.
        bool releaseOwed = false;  ///< In this frame, whose phase ends its finger.
    };
    struct Finger {
        bool down = false;         ///< As reported, whether seen yet or not.
        std::deque<bool> pending;  ///< Phases to be seen, one a frame: true for a press.
    };
    Particles& SystemAt(int system);
    Target& TargetAt(int target);
    void CheckParticles();
    int _frame = 0;
    std::vector<Particles> _particles;
    std::vector<Target> _targets;
    std::array<Finger, 2> _fingers;
};

}  // namespace support::lifetimes
