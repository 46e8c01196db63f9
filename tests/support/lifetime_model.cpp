#include "support/lifetime_model.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace support::lifetimes {
namespace {

constexpr int UNTIL_PHASE = 0;
constexpr int UNTIL_NEXT_DISABLE = 1;

std::string HandlerName(int component, int handler) {
    return fmt::format("C{}.h{}", component, handler);
}

}  // namespace

void LifetimeModel::Fail(const std::string& why) {
    if (!_failure) _failure = why;
}

LifetimeModel::Component& LifetimeModel::At(int component) {
    if (static_cast<std::size_t>(component) >= _components.size()) {
        _components.resize(static_cast<std::size_t>(component) + 1);
    }
    return _components[static_cast<std::size_t>(component)];
}

void LifetimeModel::Added(int component, bool dying, bool late) {
    At(component).newcomer = dying;
    At(component).late = late;
}

void LifetimeModel::AddReturned(int component) {
    // One that asks for its lifetime late has none to tell of its end, which came at once.
    if (At(component).newcomer && At(component).late) LifetimeEnds(component);
    if (At(component).newcomer && !At(component).ended) {
        Fail(fmt::format("C{}, added to an object being destroyed, was not ended at once",
                         component));
    }
}

void LifetimeModel::CheckNotNewcomer(int component, const char* call) {
    if (At(component).newcomer) {
        Fail(fmt::format("C{}, added to an object being destroyed, got {}", component, call));
    }
}

void LifetimeModel::Listen(int component, int event, int handler, int until, int turn) {
    Component& listener = At(component);
    if (listener.ended) return;
    if (until == UNTIL_PHASE) until = listener.enabling > 0 ? UNTIL_NEXT_DISABLE : UNTIL_PHASE;
    const bool untilDisabled = until == UNTIL_NEXT_DISABLE;
    // Made in `OnEnable` after a disable that came since: that disable has ended it already.
    if (untilDisabled && listener.enabling > 0 && !listener.running) return;
    Subscribe(untilDisabled ? UNTIL_DISABLED : UNTIL_DESTROYED, component, event, handler, turn);
}

int LifetimeModel::Take(int event, int component, int handler, int holder) {
    std::vector<int>& standing = Standing(event);
    const auto same = [&](int each) {
        const Subscription& other = _subscriptions[static_cast<std::size_t>(each)];
        return other.component == component && other.handler == handler;
    };
    auto found = std::find_if(standing.begin(), standing.end(), [&](int each) {
        return same(each) && _subscriptions[static_cast<std::size_t>(each)].holder == holder;
    });
    if (found == standing.end()) {
        const auto latest = std::find_if(standing.rbegin(), standing.rend(), same);
        if (latest == standing.rend()) return -1;
        found = std::next(latest).base();
    }
    const int taken = *found;
    standing.erase(found);
    return taken;
}

void LifetimeModel::Subscribe(int holder, int component, int event, int handler, int turn) {
    int subscription = Take(event, component, handler, holder);
    if (subscription < 0) {
        subscription = static_cast<int>(_subscriptions.size());
        _subscriptions.push_back({component, handler, turn, holder});
    } else {
        // The same subscription, moved last: a raise in progress still runs it once.
        Subscription& moved = _subscriptions[static_cast<std::size_t>(subscription)];
        moved.turn = turn;
        moved.holder = holder;
    }
    Insert(event, subscription);
}

void LifetimeModel::AddHandler(int component, int event, int handler, int turn) {
    _subscriptions.push_back({component, handler, turn, NOBODY});
    Insert(event, static_cast<int>(_subscriptions.size()) - 1);
}

void LifetimeModel::RecordListen(int record, int component, int event, int handler, int turn) {
    // A record knows nothing of its listeners' phases: only their going ends what it made.
    Subscribe(record, component, event, handler, turn);
}

void LifetimeModel::EndRecord(int record) {
    for (std::size_t each = 0; each < _subscriptions.size(); ++each) {
        if (_subscriptions[each].holder == record && _subscriptions[each].standing) {
            End(static_cast<int>(each));
        }
    }
}

void LifetimeModel::CopyEvent(int to, int from, bool assigned) {
    if (assigned && to == from) return;  // Assigning an event to itself changes nothing.
    std::vector<int> copies;
    for (const int each : Standing(from)) {
        Subscription copy = _subscriptions[static_cast<std::size_t>(each)];
        copy.holder = NOBODY;
        copies.push_back(static_cast<int>(_subscriptions.size()));
        _subscriptions.push_back(copy);
    }
    if (assigned) {
        Clear(to);
    } else {
        Remake(to);
    }
    Standing(to) = std::move(copies);
}

void LifetimeModel::Insert(int event, int subscription) {
    std::vector<int>& standing = Standing(event);
    const int turn = _subscriptions[static_cast<std::size_t>(subscription)].turn;
    const auto place = std::find_if(standing.begin(), standing.end(), [&](int each) {
        return _subscriptions[static_cast<std::size_t>(each)].turn > turn;
    });
    standing.insert(place, subscription);
}

void LifetimeModel::End(int subscription) {
    _subscriptions[static_cast<std::size_t>(subscription)].standing = false;
    for (std::vector<int>& standing : _events) {
        std::erase(standing, subscription);
    }
}

void LifetimeModel::Remove(int component, int event, int handler) {
    // The latest of them, whoever made it.
    const std::vector<int>& standing = Standing(event);
    const auto latest = std::find_if(standing.rbegin(), standing.rend(), [&](int each) {
        const Subscription& subscription = _subscriptions[static_cast<std::size_t>(each)];
        return subscription.component == component && subscription.handler == handler;
    });
    if (latest != standing.rend()) End(*latest);
}

void LifetimeModel::RemoveAll(int component, int event) {
    for (const int each : std::vector<int>(Standing(event))) {
        if (_subscriptions[static_cast<std::size_t>(each)].component == component) End(each);
    }
}

void LifetimeModel::Clear(int event) {
    for (const int each : std::vector<int>(Standing(event))) {
        End(each);
    }
}

void LifetimeModel::Remake(int event) {
    // The old event's subscriptions stand on for a raise of it in progress, which finishes; the
    // new event has none, and nothing that a listener does reaches the old one's list again.
    Standing(event).clear();
}

void LifetimeModel::RaiseBegins(int event) {
    _raises.push_back({event, Standing(event)});
}

void LifetimeModel::SkipEnded(Raise& raise) {
    // A handler whose owner has gone is skipped too, recorded or not: one that no record of its
    // component's ends runs after the component's end for as long as the engine still has it.
    const auto skipped = [this](const Subscription& due) {
        return !due.standing || (At(due.component).ended && !_isAlive(due.component));
    };
    while (raise.next < raise.snapshot.size() &&
           skipped(_subscriptions[static_cast<std::size_t>(raise.snapshot[raise.next])])) {
        ++raise.next;
        ++_tally.skipped;
    }
}

bool LifetimeModel::SkipUnseenEnd(Raise& raise) {
    if (raise.next == raise.snapshot.size()) return false;
    const Subscription& due = _subscriptions[static_cast<std::size_t>(raise.snapshot[raise.next])];
    const Component& owner = At(due.component);
    if (owner.ended || !owner.late || owner.created || !_endsUnseen ||
        !_endsUnseen(due.component)) {
        return false;
    }
    LifetimeEnds(due.component);
    SkipEnded(raise);
    return true;
}

void LifetimeModel::Heard(int component, int handler, int event) {
    if (_raises.empty()) {
        Fail(fmt::format("{} heard E{} outside any raise", HandlerName(component, handler), event));
        return;
    }
    Raise& raise = _raises.back();
    SkipEnded(raise);
    while (raise.event == event && raise.next < raise.snapshot.size()) {
        const Subscription& due =
            _subscriptions[static_cast<std::size_t>(raise.snapshot[raise.next])];
        if ((due.component == component && due.handler == handler) || !SkipUnseenEnd(raise)) break;
    }
    if (raise.event != event || raise.next == raise.snapshot.size()) {
        Fail(fmt::format("{} heard E{}, which owed it nothing", HandlerName(component, handler),
                         event));
        return;
    }
    const Subscription& due = _subscriptions[static_cast<std::size_t>(raise.snapshot[raise.next])];
    if (due.component != component || due.handler != handler) {
        Fail(fmt::format("{} heard E{} where {} was due", HandlerName(component, handler), event,
                         HandlerName(due.component, due.handler)));
        return;
    }
    ++raise.next;
    ++_tally.heard;
}

void LifetimeModel::RaiseEnds() {
    Raise& raise = _raises.back();
    SkipEnded(raise);
    while (SkipUnseenEnd(raise)) {
    }
    if (raise.next < raise.snapshot.size()) {
        const Subscription& due =
            _subscriptions[static_cast<std::size_t>(raise.snapshot[raise.next])];
        Fail(fmt::format("a raise of E{} ended without {}", raise.event,
                         HandlerName(due.component, due.handler)));
    }
    _raises.pop_back();
}

void LifetimeModel::Expect(const std::string& note, bool optional, int join) {
    const std::size_t older = _older.empty() ? 0 : std::min(_older.back(), _expected.size());
    _expected.insert(_expected.end() - static_cast<std::ptrdiff_t>(older), {note, optional, join});
}

void LifetimeModel::TakeTurns() {
    // Not one that is due after the code that runs now, which may yet end what it awaits.
    while (!_expected.empty() && _expected.front().join >= 0 &&
           _expected.size() > (_older.empty() ? 0 : std::min(_older.back(), _expected.size()))) {
        const int join = _expected.front().join;
        _expected.pop_front();
        // What its turn makes due comes before what was due after it.
        _older.push_back(_expected.size());
        Advance(join);
        _older.pop_back();
    }
}

void LifetimeModel::Continues() {
    _older.push_back(_expected.size());
    _continuing.push_back(std::exchange(_noting, -1));
}

void LifetimeModel::Continued() {
    // The task ends as its code does: a join that awaits it goes on now, inside the same call.
    const int ended = _continuing.back();
    _continuing.pop_back();
    // A nested routine goes on as its inner one's code ends, unless that code stopped it.
    if (ended <= -2) {
        Routine& outer = _routines[static_cast<std::size_t>(-2 - ended)];
        if (outer.waiting) {
            outer.waiting = false;
            Expect(fmt::format("R{} waited", -2 - ended), outer.mayHaveStopped);
        }
    }
    if (ended >= 0 && static_cast<std::size_t>(ended) < _tasks.size() &&
        !_tasks[static_cast<std::size_t>(ended)].waiting) {
        Ends(ended);
    }
    _older.pop_back();
    TakeTurns();
}

void LifetimeModel::Noted(const std::string& note) {
    const auto endsWith = [&note](std::string_view end) { return note.ends_with(end); };
    ++(note.starts_with("R") ? _tally.got
       : endsWith("resumed") ? _tally.resumed
       : endsWith(" failed") ? _tally.failed
                             : _tally.cancelled);
    // A task that waits for a tween or a load, and whose component has not ended, goes on as
    // they come to: the engine's word is taken for when, and the note judged. So does one whose
    // component has ended, with its `Cancelled` still to come at its turn, once the tween that it
    // awaits is killed: code that an earlier wait's end runs may kill it first.
    _noting = note.starts_with("T")            ? std::atoi(note.c_str() + 1)
              : note.ends_with("inner waited") ? -2 - std::atoi(note.c_str() + 1)
                                               : -1;
    if (note.starts_with("T")) {
        const auto task = static_cast<std::size_t>(std::atoi(note.c_str() + 1));
        const auto killed = [this](const Task& waiting) {
            const Tween& tween = _tweens.at(static_cast<std::size_t>(waiting.tween));
            return tween.killed && !tween.completed;
        };
        if (task < _tasks.size() && _tasks[task].waiting &&
            (_tasks[task].tween >= 0 || _tasks[task].load >= 0 || _tasks[task].sceneLoad >= 0) &&
            (!IsEnding(static_cast<int>(task)) ||
             (_tasks[task].tween >= 0 && killed(_tasks[task])))) {
            Judge(static_cast<int>(task), note);
            return;
        }
    }
    TakeTurns();
    while (!_due.empty() && (_expected.empty() || _expected.front().note != note)) {
        if (!ResumeDue(true)) continue;
        // A routine whose object was switched off may have stopped: the next that is due may be
        // what came.
        if (_expected.empty() || !_expected.front().optional || _expected.front().note == note) {
            break;
        }
        _expected.pop_front();
        TakeTurns();
    }
    while (!_expected.empty() && _expected.front().optional && _expected.front().note != note) {
        _expected.pop_front();
        TakeTurns();
    }
    if (_expected.empty()) {
        Fail(fmt::format("'{}' came unowed", note));
    } else if (_expected.front().note != note) {
        Fail(fmt::format("'{}' came where '{}' was due", note, _expected.front().note));
    }
    if (!_expected.empty()) _expected.pop_front();
    for (std::size_t& older : _older) {
        older = std::min(older, _expected.size());
    }
}

void LifetimeModel::Judge(int task, const std::string& note) {
    const Task& judged = _tasks[static_cast<std::size_t>(task)];
    const bool resumed = note.ends_with("resumed");
    const bool cancelled = note.ends_with("cancelled");
    if (judged.sceneLoad >= 0) {
        // A scene that arrives is given to those who wait for it, unless their component ended
        // with the switch that it made, which `LifetimeEnds` expects.
        if (!resumed) {
            Fail(fmt::format("'{}' came, though S{} arrived", note, judged.sceneLoad));
        }
    } else if (judged.tween >= 0) {
        // It ends with the tween: it goes on if that completed, and is cancelled otherwise.
        const bool completed = _tweens.at(static_cast<std::size_t>(judged.tween)).completed;
        if (resumed != completed || (!resumed && !cancelled)) {
            Fail(fmt::format("'{}' came, though W{} {}", note, judged.tween,
                             completed ? "completed" : "did not complete"));
        }
    } else {
        // It goes on with the asset. A release before the asset came cancels it at once, and
        // `Releases` expects that; one after cancels it at its turn in the wake.
        const auto load = static_cast<std::size_t>(judged.load);
        const bool released = _released.at(load);
        if (resumed == released || (!resumed && !cancelled)) {
            Fail(fmt::format(
                "'{}' came, where L{} {}", note, judged.load,
                released ? "was released, which cancels those who wait" : "stands, and delivers"));
        }
        if (resumed) _arrived.at(load) = true;
    }
    Resume(task, resumed, true);
}

void LifetimeModel::Resume(int task, bool succeeded, bool noted, bool failed) {
    Task& resumed = _tasks[static_cast<std::size_t>(task)];
    resumed.waiting = false;
    resumed.succeeded = succeeded;
    resumed.failed = failed && !succeeded;
    if (!noted) {
        Expect(fmt::format("T{} {}", task,
                           succeeded        ? "resumed"
                           : resumed.failed ? "failed"
                                            : "cancelled"));
    }
}

void LifetimeModel::Ends(int task) {
    Task& resumed = _tasks[static_cast<std::size_t>(task)];
    if (std::exchange(resumed.done, true)) return;
    // Its own waiters first, then those of the wakes that waited for its end.
    std::vector<Wake> wakes = std::exchange(_wakesAfter[task], {});
    wakes.insert(wakes.begin(), {resumed.waiters, resumed.succeeded, resumed.failed});
    GoOn(std::move(wakes));
}

void LifetimeModel::GoOn(std::vector<Wake> wakes) {
    for (std::size_t at = 0; at < wakes.size(); ++at) {
        Wake& wake = wakes[at];
        // Whether a routine before this waiter has code to run as it resumes: a join after it
        // goes on only at its own turn, after that code, which may end the join's next task.
        bool routineFirst = false;
        while (wake.next < wake.waiters.size()) {
            const Waiter waiter = wake.waiters[wake.next++];
            int running = -1;  // A task whose code after its wait runs now.
            if (waiter.kind == Waiter::Routine) {
                Routine& routine = _routines[static_cast<std::size_t>(waiter.index)];
                if (!routine.waiting) continue;
                routine.waiting = false;
                // A routine ends quietly when what it awaits is cancelled, and with a logged
                // failure when it fails.
                if (wake.succeeded) {
                    Expect(fmt::format("R{} got", waiter.index), routine.mayHaveStopped);
                    routineFirst = true;
                }
            } else if (waiter.kind == Waiter::Join && routineFirst) {
                Expect("", false, waiter.index);
            } else if (waiter.kind == Waiter::Join) {
                if (Advance(waiter.index)) {
                    running = _joins[static_cast<std::size_t>(waiter.index)].task;
                }
            } else {
                const Task& next = _tasks[static_cast<std::size_t>(waiter.index)];
                if (!next.waiting) continue;
                const bool ended = next.component >= 0 && At(next.component).ended;
                Resume(waiter.index, wake.succeeded && !ended, false, wake.failed && !ended);
                running = waiter.index;
            }
            if (running >= 0) {
                // The next waiter's turn comes only once that code, and all that its end wakes,
                // is over: the wake goes on from there.
                std::vector<Wake>& after = _wakesAfter[running];
                after.insert(after.end(), wakes.begin() + static_cast<std::ptrdiff_t>(at),
                             wakes.end());
                return;
            }
        }
    }
}

bool LifetimeModel::Advance(int index) {
    Join& join = _joins[static_cast<std::size_t>(index)];
    while (join.next < join.parts.size() &&
           _tasks[static_cast<std::size_t>(join.parts[join.next])].done) {
        ++join.next;
    }
    if (join.next < join.parts.size()) {
        _tasks[static_cast<std::size_t>(join.parts[join.next])].waiters.push_back(
            {Waiter::Join, index});
        return false;
    }
    bool failed = false;
    bool cancelled = false;
    for (const int part : join.parts) {
        const Task& each = _tasks[static_cast<std::size_t>(part)];
        failed = failed || each.failed;
        cancelled = cancelled || (!each.succeeded && !each.failed);
    }
    const Task& waiting = _tasks[static_cast<std::size_t>(join.task)];
    if (!waiting.waiting) return false;
    const bool ended = waiting.component >= 0 && At(waiting.component).ended;
    Resume(join.task, !failed && !cancelled && !ended, false, failed && !ended);
    return true;
}

void LifetimeModel::TaskStarts(int task, int component, int kind, int on, int other) {
    _tasks.push_back({component});
    if (component >= 0) At(component).tasks.push_back(task);
    // Every wait that begins after the component's end ends at once.
    if (component >= 0 && At(component).ended) {
        Resume(task, false);
        return;
    }
    Task& started = _tasks.back();
    if (kind == 3) {
        started.tween = on;
    } else if (kind == 4) {
        started.load = on;
    } else if (kind == 10) {
        started.sceneLoad = on;
    } else if (kind == 0 || kind == 5 || kind == 6) {
        if (kind != 0) started.token = other;
        started.framesLeft = std::max(on, 1);  // Counted from the next frame on.
        _timers.push_back(task);
    } else if (kind == 8) {
        _endOfFrame.push_back(task);
    } else if (kind == 7) {
        _joins.push_back({task, {on, other}});
        Advance(static_cast<int>(_joins.size()) - 1);
    } else if (kind == 1) {
        _sourceWaiters.at(static_cast<std::size_t>(on)).push_back({Waiter::Task, task});
    } else {
        Task& awaited = _tasks.at(static_cast<std::size_t>(on));
        if (awaited.done) {
            Resume(task, awaited.succeeded, false, awaited.failed);
        } else {
            awaited.waiters.push_back({Waiter::Task, task});
        }
    }
}

void LifetimeModel::RoutineStarts(int routine, int component, int task) {
    _routines.push_back({component});
    Task& awaited = _tasks.at(static_cast<std::size_t>(task));
    if (awaited.done) {
        _routines.back().waiting = false;
        if (awaited.succeeded) Expect(fmt::format("R{} got", routine));
    } else {
        awaited.waiters.push_back({Waiter::Routine, routine});
    }
}

void LifetimeModel::RoutineWaits(int routine, int component, int kind, int frames) {
    _routines.push_back({component});
    Routine& started = _routines.back();
    started.nested = kind == 2;
    if (kind == 3) {
        _endOfFrame.push_back(-1 - routine);
    } else {
        // A delay, the next frame's included, counts from the next frame on, as a task's does.
        started.framesLeft = kind == 1 ? 1 : std::max(frames, 1);
        _timers.push_back(-1 - routine);
    }
}

void LifetimeModel::StopsRoutine(int routine) {
    _routines.at(static_cast<std::size_t>(routine)).waiting = false;
}

void LifetimeModel::StopsRoutinesOf(int component) {
    StopRoutinesOf(component);
}

bool LifetimeModel::RoutineDue(int index) {
    Routine& routine = _routines[static_cast<std::size_t>(index)];
    if (!routine.waiting) return false;
    if (std::exchange(routine.nested, false)) {
        // The outer one goes on as the inner one's code ends: `Continued` expects it.
        Expect(fmt::format("R{} inner waited", index), routine.mayHaveStopped);
    } else {
        routine.waiting = false;
        Expect(fmt::format("R{} waited", index), routine.mayHaveStopped);
    }
    return true;
}

void LifetimeModel::EndOfFrame() {
    for (const int waiter : std::exchange(_endOfFrame, {})) {
        _due.push_back({waiter, true});
    }
}

void LifetimeModel::Completes(int source, bool failed) {
    for (const Waiter& waiter :
         std::exchange(_sourceWaiters.at(static_cast<std::size_t>(source)), {})) {
        const Task& waiting = _tasks[static_cast<std::size_t>(waiter.index)];
        if (!waiting.waiting) continue;
        // A wait whose component has ended is cancelled, whatever its source comes to.
        const bool ended = At(waiting.component).ended;
        Resume(waiter.index, !failed && !ended, false, failed && !ended);
    }
}

void LifetimeModel::CancelsToken(int token) {
    for (std::size_t task = 0; task < _tasks.size(); ++task) {
        if (_tasks[task].waiting && _tasks[task].token == token) {
            Resume(static_cast<int>(task), false);
        }
    }
}

void LifetimeModel::CancelsSource(int source) {
    for (const Waiter& waiter :
         std::exchange(_sourceWaiters.at(static_cast<std::size_t>(source)), {})) {
        if (_tasks[static_cast<std::size_t>(waiter.index)].waiting) Resume(waiter.index, false);
    }
}

void LifetimeModel::TweenStarts(int tween) {
    if (static_cast<std::size_t>(tween) >= _tweens.size()) {
        _tweens.resize(static_cast<std::size_t>(tween) + 1);
    }
}

void LifetimeModel::TweenNoted(int tween, const std::string& what, bool targetLives) {
    Tween& noted = _tweens.at(static_cast<std::size_t>(tween));
    // A tween whose target is gone before it ends ends silently. One that completed while its
    // target lived is a completion, whatever its `OnComplete` did to the target: its `OnKill`
    // follows, with the target gone or not.
    if (!targetLives && !(what == "killed" && noted.completed && !noted.killed)) {
        Fail(fmt::format("W{} {}, though its target is gone", tween, what));
    } else if (noted.killed) {
        Fail(fmt::format("W{} {} after it was killed", tween, what));
    } else if (what == "killed") {
        noted.killed = true;
    } else if (noted.completed) {
        Fail(fmt::format("W{} {} after it completed", tween, what));
    } else if (what == "completed") {
        noted.completed = true;
    }
}

void LifetimeModel::LoadStarts(int load) {
    if (static_cast<std::size_t>(load) >= _released.size()) {
        _released.resize(static_cast<std::size_t>(load) + 1);
        _arrived.resize(static_cast<std::size_t>(load) + 1);
    }
}

void LifetimeModel::Releases(int load) {
    // Once more does nothing: those who still wait are cancelled at their turn in the first
    // release, which may still be under way, as the code after one of its waits releases again.
    if (_released.at(static_cast<std::size_t>(load))) return;
    _released.at(static_cast<std::size_t>(load)) = true;
    // Those who still wait for it are cancelled, in the order in which they began to wait: at
    // once if it has not arrived. If it has, the wake of its waiters goes on, and each is
    // cancelled at its turn in it, after all that the calls inside the wake resume: `Judge` holds
    // each to that as it comes.
    if (_arrived.at(static_cast<std::size_t>(load))) return;
    std::vector<Due> ending;
    for (std::size_t task = 0; task < _tasks.size(); ++task) {
        if (_tasks[task].load == load && _tasks[task].waiting) {
            ending.push_back({static_cast<int>(task), false});
        }
    }
    _due.insert(_due.begin(), ending.begin(), ending.end());
}

void LifetimeModel::FrameBegins() {
    ++_frame;
    for (std::size_t finger = 0; finger < _fingers.size(); ++finger) {
        std::deque<bool>& pending = _fingers[finger].pending;
        if (pending.empty()) continue;
        const bool press = pending.front();
        pending.pop_front();
        // The finger's end is seen in this frame: a live target that it holds hears its release.
        for (Target& target : _targets) {
            if (!press && target.running && target.finger == static_cast<int>(finger)) {
                target.releaseOwed = true;
            }
        }
    }
    // A task's frames and a routine's, written as `_timers` has them.
    const auto framesLeft = [this](int waiter) -> std::pair<bool, int&> {
        if (waiter < 0) {
            Routine& routine = _routines[static_cast<std::size_t>(-1 - waiter)];
            return {routine.waiting, routine.framesLeft};
        }
        Task& timer = _tasks[static_cast<std::size_t>(waiter)];
        return {timer.waiting, timer.framesLeft};
    };
    std::vector<int> due;
    for (const int waiter : _timers) {
        const auto [waiting, left] = framesLeft(waiter);
        if (waiting && --left == 0) due.push_back(waiter);
    }
    std::erase_if(_timers, [&framesLeft](int waiter) {
        const auto [waiting, left] = framesLeft(waiter);
        return !waiting || left <= 0;
    });
    for (const int task : due) {
        _due.push_back({task, true});
    }
}

bool LifetimeModel::IsEnding(int task) const {
    return std::any_of(_due.begin(), _due.end(),
                       [task](const Due& each) { return each.task == task && !each.succeeded; });
}

bool LifetimeModel::ResumeDue(bool one) {
    // One at a time when a note comes: the code after the first one's wait may end the next
    // one's component, release what it awaits, or await it, before its turn.
    bool resumed = false;
    while (!_due.empty()) {
        const Due due = _due.front();
        _due.erase(_due.begin());
        if (due.task < 0) {
            if (!RoutineDue(-1 - due.task)) continue;
            resumed = true;
            if (one) break;
            continue;
        }
        if (!_tasks[static_cast<std::size_t>(due.task)].waiting) continue;
        Resume(due.task, due.succeeded);
        resumed = true;
        if (one) break;
    }
    return resumed;
}

void LifetimeModel::StepEnds() {
    TakeTurns();
    ResumeDue(false);
}

void LifetimeModel::FrameEnds() {
    TakeTurns();
    ResumeDue(false);
    CheckParticles();
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        Target& target = _targets[index];
        if (std::exchange(target.releaseOwed, false) && target.running && target.finger >= 0) {
            Fail(
                fmt::format("P{} held finger {} through the frame of its end, and heard no release",
                            index, target.finger));
        }
    }
}

void LifetimeModel::Look(bool settled) {
    if (settled) {
        for (std::size_t tween = 0; tween < _tweens.size(); ++tween) {
            // A completion is the end of the tween, however its callback ends the target.
            if (_tweens[tween].completed && !_tweens[tween].killed) {
                Fail(fmt::format("W{} completed, and its OnKill never ran", tween));
            }
        }
    }
    for (Routine& routine : _routines) {
        if (!routine.waiting || _isActive(routine.component)) continue;
        if (settled) {
            routine.waiting = false;
        } else {
            routine.mayHaveStopped = true;
        }
    }
}

void LifetimeModel::StopRoutinesOf(int component) {
    for (std::size_t each = 0; each < _routines.size(); ++each) {
        if (_routines[each].component != component) continue;
        _routines[each].waiting = false;
        // One whose task ended, but whose turn to resume has not come: it never does.
        const std::string got = fmt::format("R{} got", each);
        std::erase_if(_expected, [&got](const Expected& expected) { return expected.note == got; });
    }
}

void LifetimeModel::Finish() {
    TakeTurns();
    ResumeDue(false);
    SwitchesEnd();
    std::erase_if(_expected, [](const Expected& each) { return each.optional; });
    TakeTurns();
    if (!_expected.empty()) Fail(fmt::format("'{}' never came", _expected.front().note));
    for (std::size_t each = 0; each < _components.size(); ++each) {
        if (!_components[each].ended) Fail(fmt::format("C{} outlived the quit", each));
    }
    for (std::size_t task = 0; task < _tasks.size(); ++task) {
        // One that belongs to no component ends by its token alone, which the quit is not.
        if (_tasks[task].waiting && _tasks[task].component >= 0) {
            Fail(fmt::format("T{} still waits after the quit", task));
        }
    }
}

void LifetimeModel::Dooms(int scene, const std::vector<int>& components,
                          const std::vector<bool>& dying) {
    Doom doom{scene, {}, {}};
    for (std::size_t each = 0; each < components.size(); ++each) {
        if (At(components[each]).ended) continue;
        doom.components.push_back(components[each]);
        if (!dying.at(each)) doom.first.push_back(components[each]);
    }
    _dooms.push_back(std::move(doom));
}

void LifetimeModel::SwitchesEnd() {
    for (const Doom& doom : std::exchange(_dooms, {})) {
        // One that a hook moved into the new scene goes on with it.
        for (const int component : doom.components) {
            if (!At(component).ended && _sceneOf(component) != doom.scene) {
                Fail(fmt::format("C{} outlived the switch to S{}", component, doom.scene));
            }
        }
        for (std::size_t each = 0; each < _components.size(); ++each) {
            const Component& own = _components[each];
            if (!own.ended && !own.created && _sceneOf(static_cast<int>(each)) == doom.scene &&
                _isActive(static_cast<int>(each))) {
                Fail(fmt::format("C{} of S{} was not created as its scene was activated", each,
                                 doom.scene));
            }
        }
    }
}

void LifetimeModel::QuitBegins(const std::vector<int>& dying) {
    if (_quits++ == 0 && !_quit) _dyingAtQuit = dying;
}

void LifetimeModel::QuitEnds() {
    if (--_quits > 0 || std::exchange(_quit, true)) return;
    for (std::size_t each = 0; each < _components.size(); ++each) {
        if (!_components[each].ended &&
            std::find(_dyingAtQuit.begin(), _dyingAtQuit.end(), each) == _dyingAtQuit.end()) {
            Fail(fmt::format("C{} outlived the quit", each));
        }
    }
}

void LifetimeModel::Attached(int component) {
    CheckNotNewcomer(component, "OnAttach");
    if (std::exchange(At(component).attached, true)) {
        Fail(fmt::format("C{} got OnAttach twice", component));
    }
}

void LifetimeModel::CheckSwitched(int component, const char* call) {
    if (_dooms.empty()) return;
    const int scene = _sceneOf(component);
    for (const Doom& doom : _dooms) {
        if (doom.scene != scene) continue;
        for (const int doomed : doom.first) {
            if (!At(doomed).ended && _sceneOf(doomed) != scene) {
                Fail(
                    fmt::format("C{} of S{} got {} before C{}, of the scenes that it replaces, "
                                "ended",
                                component, scene, call, doomed));
            }
        }
    }
}

void LifetimeModel::Creating(int component) {
    CheckNotNewcomer(component, "OnCreate");
    CheckNotEnded(component, "OnCreate");
    Component& created = At(component);
    if (!created.attached) Fail(fmt::format("C{} got OnCreate before OnAttach", component));
    CheckSwitched(component, "OnCreate");
    if (std::exchange(created.created, true)) {
        Fail(fmt::format("C{} got OnCreate twice", component));
    }
}

void LifetimeModel::Starting(int component) {
    CheckNotNewcomer(component, "OnStart");
    Component& started = At(component);
    if (started.ended) {
        Fail(fmt::format("C{} got OnStart after its end", component));
    } else if (!started.running) {
        Fail(fmt::format("C{} got OnStart while it was not enabled", component));
    } else if (std::exchange(started.started, true)) {
        Fail(fmt::format("C{} got OnStart twice", component));
    }
}

void LifetimeModel::Updating(int component, const char* call) {
    CheckNotNewcomer(component, call);
    const Component& updated = At(component);
    if (updated.ended) {
        Fail(fmt::format("C{} got {} after its end", component, call));
    } else if (!updated.running) {
        Fail(fmt::format("C{} got {} while it was not enabled", component, call));
    } else if (!updated.started) {
        Fail(fmt::format("C{} got {} before OnStart", component, call));
    }
}

void LifetimeModel::Placed(int component, const char* call) {
    CheckNotNewcomer(component, call);
    CheckNotEnded(component, call);
}

void LifetimeModel::CheckNotEnded(int component, const char* call) {
    if (At(component).ended) Fail(fmt::format("C{} got {} after its end", component, call));
}

void LifetimeModel::Quitting(int component) {
    CheckNotNewcomer(component, "OnQuit");
    Component& quitting = At(component);
    if (quitting.ended) {
        Fail(fmt::format("C{} got OnQuit after its end", component));
    } else if (!quitting.created) {
        Fail(fmt::format("C{} got OnQuit, though it was never created", component));
    } else if (std::exchange(quitting.quit, true)) {
        Fail(fmt::format("C{} got OnQuit twice", component));
    }
}

void LifetimeModel::Delivered(int component) {
    // A delivery ends with its requester, as a member task's wait does.
    if (At(component).ended) {
        Fail(fmt::format("C{} got a delivery of its batch load after its end", component));
    }
}

void LifetimeModel::EnableBegins(int component) {
    CheckNotNewcomer(component, "OnEnable");
    CheckNotEnded(component, "OnEnable");
    CheckSwitched(component, "OnEnable");
    At(component).running = true;
    ++At(component).enabling;
}

void LifetimeModel::EnableEnds(int component) {
    --At(component).enabling;
}

void LifetimeModel::Disabling(int component) {
    CheckNotNewcomer(component, "OnDisable");
    CheckNotEnded(component, "OnDisable");
    At(component).running = false;
    for (Particles& each : _particles) {
        if (each.listener == component && each.untilDisabled) each.listening = false;
    }
    // The component has heard of its switch: if its object is off, its routines stopped first.
    if (!_isActive(component)) StopRoutinesOf(component);
    // Just before `OnDisable`, what was made to end with the disable ends.
    for (std::size_t each = 0; each < _subscriptions.size(); ++each) {
        const Subscription& subscription = _subscriptions[each];
        if (subscription.component == component && subscription.standing &&
            subscription.holder == UNTIL_DISABLED) {
            End(static_cast<int>(each));
        }
    }
}

void LifetimeModel::LifetimeEnds(int component) {
    if (At(component).ended) return;  // One made late may be told of it twice.
    Look(false);
    StopRoutinesOf(component);  // Its object's destruction switched it off first.
    Component& ended = At(component);
    ended.ended = true;
    for (Particles& each : _particles) {
        if (each.listener == component) each.listening = false;
    }
    // Its subscriptions end first, as its destruction begins, and then its waits, in order.
    for (std::size_t each = 0; each < _subscriptions.size(); ++each) {
        const Subscription& subscription = _subscriptions[each];
        if (subscription.component == component && subscription.standing &&
            (subscription.holder == UNTIL_DISABLED || subscription.holder == UNTIL_DESTROYED)) {
            End(static_cast<int>(each));
        }
    }
    // One at a time, as their notes come, since the code after one wait may end the next before
    // its turn; before what was due already, since they end inside the call that ends the
    // component.
    std::vector<Due> ending;
    for (const int task : ended.tasks) {
        if (_tasks[static_cast<std::size_t>(task)].waiting) ending.push_back({task, false});
    }
    _due.insert(_due.begin(), ending.begin(), ending.end());
}

void LifetimeModel::Destroying(int component) {
    CheckNotNewcomer(component, "OnDestroy");
    if (!At(component).ended) Fail(fmt::format("C{} got OnDestroy before its end", component));
}

LifetimeModel::Particles& LifetimeModel::SystemAt(int system) {
    if (static_cast<std::size_t>(system) >= _particles.size()) {
        _particles.resize(static_cast<std::size_t>(system) + 1);
    }
    return _particles[static_cast<std::size_t>(system)];
}

void LifetimeModel::ParticlesPlay(int system, int component, int particles) {
    Particles& played = SystemAt(system);
    if (component >= 0) {
        // As a subscription of `Component::Listen` is: made in `OnEnable`, it ends with the
        // disable, and one made after a disable that came since has ended already.
        const Component& listener = At(component);
        played.listener = component;
        played.untilDisabled = listener.enabling > 0;
        played.listening = !listener.ended && !(played.untilDisabled && !listener.running);
    }
    // `Play` does nothing to a system that is switched off.
    played.owed = played.running ? particles : 0;
    played.sure = played.owed > 0 && played.pulling;
    played.played = _frame;
}

void LifetimeModel::SystemSwitched(int system, bool on) {
    Particles& switched = SystemAt(system);
    switched.running = on;
    // Switching it off stops and clears it.
    if (!on) switched.owed = 0;
}

void LifetimeModel::AttractorSwitched(int system, bool on) {
    Particles& switched = SystemAt(system);
    switched.pulling = on;
    // The particles that arrive while it is off are not announced.
    if (!on) switched.sure = false;
}

void LifetimeModel::ParticlesStop(int system, bool cleared) {
    Particles& stopped = SystemAt(system);
    if (cleared) {
        stopped.owed = 0;
    } else {
        stopped.sure = false;  // Those born already arrive; those not yet never are.
    }
}

void LifetimeModel::Arrived(int system) {
    Particles& arrived = SystemAt(system);
    if (!arrived.pulling) {
        Fail(fmt::format("S{} announced an arrival while its attractor was off", system));
    } else if (arrived.owed == 0) {
        Fail(fmt::format("S{} announced an arrival after it was cleared, or of none in flight",
                         system));
    } else {
        --arrived.owed;
    }
}

void LifetimeModel::ArrivalHeard(int component, int system) {
    const Particles& arrived = SystemAt(system);
    if (arrived.listener != component || !arrived.listening) {
        Fail(fmt::format("C{} heard an arrival of S{} after its subscription ended", component,
                         system));
    }
}

void LifetimeModel::CheckParticles() {
    for (std::size_t system = 0; system < _particles.size(); ++system) {
        Particles& each = _particles[system];
        // Born in the first particle step after `Play`, they arrive in the next.
        if (each.sure && each.owed > 0 && _frame - each.played >= 2) {
            Fail(fmt::format("S{} still owed {} arrivals two frames after its play", system,
                             each.owed));
            each.sure = false;
        }
    }
}

void LifetimeModel::FeedbackAsked(int player, bool lives, bool ending, int heard) {
    // Within its object's destruction it plays until its own turn in it comes, and then no more.
    if (heard > 1) {
        Fail(fmt::format("F{}'s one sound asked of it was heard {} times", player, heard));
    } else if (!ending && lives && heard != 1) {
        Fail(fmt::format("F{} lives, and a sound asked of it was not heard", player));
    } else if (!ending && !lives && heard != 0) {
        Fail(fmt::format("F{} has ended, and a sound asked of it was heard", player));
    }
}

LifetimeModel::Target& LifetimeModel::TargetAt(int target) {
    if (static_cast<std::size_t>(target) >= _targets.size()) {
        _targets.resize(static_cast<std::size_t>(target) + 1);
    }
    return _targets[static_cast<std::size_t>(target)];
}

void LifetimeModel::TargetSwitched(int target, bool on) {
    Target& switched = TargetAt(target);
    switched.running = on;
    // A press is dropped, with no further call, when the target is switched off.
    if (!on) {
        switched.finger = -1;
        switched.releaseOwed = false;
    }
}

void LifetimeModel::Touched(int target, int finger, const std::string& what) {
    Target& touched = TargetAt(target);
    if (!touched.running) {
        Fail(fmt::format("P{} was {} by finger {} while switched off", target, what, finger));
    } else if (what == "pressed" && touched.finger >= 0) {
        Fail(fmt::format("P{} was pressed by finger {} while finger {} held it", target, finger,
                         touched.finger));
    } else if (what != "pressed" && touched.finger != finger) {
        Fail(fmt::format("P{} was {} by finger {}, which did not hold it", target, what, finger));
    } else if (what == "pressed") {
        touched.finger = finger;
    } else if (what == "released" || what == "clicked") {
        touched.finger = -1;
        touched.releaseOwed = false;
    }
}

void LifetimeModel::FingerReported(int finger, bool pressed) {
    Finger& reported = _fingers.at(static_cast<std::size_t>(finger));
    // A press of a finger that is down, and anything else from one that is not, is ignored.
    if (reported.down == pressed) return;
    reported.down = pressed;
    reported.pending.push_back(pressed);
}

}  // namespace support::lifetimes
