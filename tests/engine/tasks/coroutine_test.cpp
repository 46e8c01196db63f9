/*
 * Checks when coroutines run, resume and unwind. Routines are started on a component and stop with
 * its object, while tasks start when called and can have several waiters. Worker's tasks are
 * members of a component, so their waits end with it; the fixture's own tasks have no such tie and
 * take a token where they need one. Both leave notes, and the fixture adds the frame number: there
 * are 60 frames to the second, so a delay of 0.1 seconds from frame 0 ends at frame 6.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/core/clock.h"
#include "engine/tasks/task.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::Lines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A component whose member tasks write down what they live to see.
class Worker : public Component {
public:
    // Keeps a reference to the notes, which must outlive the worker.
    Worker(std::string name, Lines& notes) : _name(std::move(name)), _notes(notes) {}

    Task<> Sleep(float seconds) {
        co_await Delay(seconds);
        Note("slept");
    }

    Task<> SleepUnlessCancelled(float seconds, CancellationToken token) const {
        co_await Delay(seconds, token);
        Note("slept");
    }

    Task<> Await(Task<int> task) {
        const int answer = co_await task;
        Note("got " + std::to_string(answer));
    }

    Task<> Load(Loading<TextAsset> loading) {
        const auto asset = co_await loading;
        Note("loaded " + asset->text);
    }

    Task<> AwaitThenEnd(Task<int> task, Ref<Component> other) {
        co_await task;
        other->Owner().DestroyNow();
        Note("ended the other");
    }

    // Destroys its own object before it first waits, so that wait has to throw and the last line
    // must not run.
    Task<> EndThenAwait(Task<int> task) {
        Owner().DestroyNow();
        co_await task;
        Note("went on");
    }

    Task<> EndThenSleep() {
        Owner().DestroyNow();
        co_await NextFrame();
        Note("went on");
    }

private:
    // Reads members of the component, so a task that resumed after its destruction would touch
    // freed memory.
    void Note(const std::string& what) const { _notes.push_back(_name + " " + what); }

    std::string _name;
    Lines& _notes;
};

class Coroutines : public support::EngineFixture {
protected:
    // Quits while the members still exist, because coroutines that unwind at quit may write to
    // notes.
    ~Coroutines() override { Quit(); }

    void Note(const std::string& what) {
        notes.push_back(what + "@" + std::to_string(Clock::Get().Frame()));
    }

    Routine Pause(std::string name, float seconds) {
        Note(name + " begins");
        // Even a delay of 0 waits for the next frame.
        co_await Delay(seconds);
        Note(name + " ends");
    }

    Routine TwoPauses() {
        co_await Pause("first", 0.2f);
        co_await Pause("second", 0);
    }

    Routine SwitchOwnObjectOff(Ref<Component> component, bool destroy) {
        co_await NextFrame();
        // Ending the object does not cut the code that is running; the routine stops at its next
        // wait, so Pause never gets to note its beginning.
        destroy ? component->Owner().DestroyNow() : component->Owner().SetActive(false);
        Note("goes on");
        co_await Pause("never", 0);
    }

    Task<int> Answer(float seconds, CancellationToken token) {
        try {
            co_await Delay(seconds, token);
        } catch (const Cancelled&) {
            Note("unwound");
            // Passed on, so that the task counts as cancelled and its waiters unwind too.
            throw;
        }
        co_return 42;
    }

    Task<> Report(std::string name, Task<int> task) {
        const int answer = co_await task;
        Note(name + " " + std::to_string(answer));
    }

    static Task<> Fail(float seconds) {
        co_await Delay(seconds);
        throw std::runtime_error("broken");
    }

    // The coroutine owns a copy of the pointer, so the use count tells whether it has been freed,
    // and the number whether it resumed.
    static Task<> Hold(std::shared_ptr<int> value, Task<> never) {
        co_await never;
        ++*value;
    }

    Routine AwaitInRoutine(std::string name, Task<int> task) {
        const int answer = co_await task;
        Note(name + " " + std::to_string(answer));
        co_await Pause(name + " goes on", 0);
    }

    Routine AwaitFailure(Task<> task) {
        co_await task;
        Note("went on");
    }

    Worker& Hire(std::string name) { return Spawn<Worker>(std::move(name), notes); }

    Component& host = Spawn<Component>();
    Lines notes;
};

TEST_F(Coroutines, ARoutineRunsAtOnceAndWaitsInScaledTime) {
    const RoutineHandle routine = host.StartRoutine(TwoPauses());
    EXPECT_THAT(notes, ElementsAre("first begins@0"));
    RunFrames(20);
    EXPECT_FALSE(routine.IsRunning());

    Clock::Get().SetTimeScale(2);
    host.StartRoutine(Pause("fast", 0.2f));
    RunFrames(20);

    // 0.2 seconds take 12 frames, or 6 at double speed; the pause of 0 adds one.
    EXPECT_THAT(notes, ElementsAre("first begins@0", "first ends@12", "second begins@12",
                                   "second ends@13", "fast begins@20", "fast ends@26"));
}

TEST_F(Coroutines, ARoutineStopsWithItsObjectButNotWithItsComponent) {
    host.StartRoutine(Pause("disabled", 0));
    host.SetEnabled(false);
    RunFrames();
    host.StartRoutine(Pause("stopped", 0)).Stop();
    host.StartRoutine(TwoPauses());
    // Switching the object off ends TwoPauses for good, and a routine started on an inactive
    // object never runs its first line.
    host.Owner().SetActive(false);
    host.StartRoutine(Pause("inactive", 0));
    host.Owner().SetActive(true);
    RunSeconds(1);

    EXPECT_THAT(notes, ElementsAre("disabled begins@0", "disabled ends@1", "stopped begins@1",
                                   "first begins@1"));
}

TEST_F(Coroutines, ARoutineThatEndsItsOwnObjectRunsOnToItsNextWait) {
    for (const bool destroy : {false, true}) {
        auto& component = Spawn<Component>();
        component.StartRoutine(SwitchOwnObjectOff(component, destroy));
    }
    RunFrames(3);

    EXPECT_THAT(notes, ElementsAre("goes on@1", "goes on@1"));
}

TEST_F(Coroutines, WaitersOnOneTaskResumeInOrder) {
    const Task<int> answer = Answer(0.1f, {});
    CompletionSource<int> source;
    Report("a", answer).Forget();
    Report("b", answer).Forget();
    Report("c", source.GetTask()).Forget();
    RunFrames(10);
    // Resumes c inside the call. The second value is ignored, and a later waiter gets the first at
    // once.
    source.Complete(1);
    source.Complete(2);
    Report("late", source.GetTask()).Forget();

    EXPECT_THAT(notes, ElementsAre("a 42@6", "b 42@6", "c 1@10", "late 1@10"));
}

TEST_F(Coroutines, CancellingUnwindsATaskInsideTheCallAndQuietly) {
    const Task<> report = Report("never", Answer(1, host.Lifetime()));
    RunFrames();

    host.Owner().DestroyNow();

    EXPECT_THAT(notes, ElementsAre("unwound@1"));
    EXPECT_THROW(report.Result(), Cancelled);
    // A token that is already cancelled ends the task within the call. It unwinds there too, so
    // the notes are compared before this.
    EXPECT_TRUE(Answer(1, host.Lifetime()).IsDone());
    RunSeconds(2);
}

TEST_F(Coroutines, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    const Task<> both = WhenAll(Fail(0.1f), Report("slow", Answer(0.2f, {})));
    // Fail is over at frame 6, but WhenAll holds its failure until the slow task ends at frame 12.
    RunFrames(11);
    EXPECT_FALSE(both.IsDone());
    RunFrames();
    EXPECT_THROW(both.Result(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Fail(0).Forget();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Coroutines, WaitingForSeveralTasksHidesNoFailure) {
    CompletionSource<> cancelled;
    cancelled.Cancel();
    // A failure outranks a cancellation. One of the two is thrown by Result and the other is
    // logged, so neither is lost.
    const Task<> all = WhenAll(cancelled.GetTask(), Fail(0), Fail(0));
    RunFrames();

    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THROW(WhenAll(cancelled.GetTask()).Result(), Cancelled);
}

TEST_F(Coroutines, ATaskThatNeverEndsIsFreedAtQuit) {
    const auto value = std::make_shared<int>(0);
    CompletionSource<> source;
    Hold(value, source.GetTask()).Forget();

    Quit();
    // Must not resume the coroutine that quitting freed.
    source.Complete();

    EXPECT_EQ(value.use_count(), 1);
    EXPECT_EQ(*value, 0);
}

TEST_F(Coroutines, EachWaitOfAMemberTaskEndsWithItsComponentAndNoOtherWaiter) {
    const Task<int> answer = Answer(0.5f, {});
    CompletionSource<int> source;
    const Loading<TextAsset> loading(LoadHandle([] { return TextAsset::Decode("level"); }));
    // Stays uncancelled, which shows that a component's end stops its own wait without touching
    // the caller's token.
    CancellationSource never;
    const std::vector<std::pair<std::string, std::function<Task<>(Worker&)>>> waits = {
        {"a delay", [](Worker& worker) { return worker.Sleep(0.5f); }},
        {"a delay with a token",
         [&](Worker& worker) { return worker.SleepUnlessCancelled(0.5f, never.Token()); }},
        {"a task", [&](Worker& worker) { return worker.Await(answer); }},
        {"a completion source", [&](Worker& worker) { return worker.Await(source.GetTask()); }},
        {"a load", [&](Worker& worker) { return worker.Load(loading); }},
    };

    for (const auto& [wait, start] : waits) {
        SCOPED_TRACE(wait);
        Worker& doomed = Hire("doomed");
        const Task<> ended = start(doomed);
        // A second worker waits for the same thing and is named after it, so its note proves that
        // it was not cut off with the first.
        start(Hire(wait)).Forget();
        ASSERT_FALSE(ended.IsDone());

        doomed.Owner().DestroyNow();

        ASSERT_TRUE(ended.IsDone());
        EXPECT_THROW(ended.Result(), Cancelled);
    }
    RunSeconds(1);
    source.Complete(1);

    // The kinds of wait end at moments of their own, so the order is not compared.
    EXPECT_THAT(notes, testing::UnorderedElementsAre("a delay slept", "a delay with a token slept",
                                                     "a task got 42", "a completion source got 1",
                                                     "a load loaded level"));
    EXPECT_FALSE(never.Token().IsCancelled());
}

TEST_F(Coroutines, AMemberTaskNeverGoesOnWithoutItsComponent) {
    CompletionSource<int> source;
    Worker& first = Hire("first");
    Worker& second = Hire("second");
    first.AwaitThenEnd(source.GetTask(), second).Forget();
    // Queued behind first on the same task. Completing the source resumes first, which destroys
    // second before its turn, so the arrived value must not reach it.
    const Task<> cut = second.Await(source.GetTask());
    // Ended before its wait begins, whether what it awaits is there yet or not.
    EXPECT_THROW(Hire("early").EndThenAwait(source.GetTask()).Result(), Cancelled);
    EXPECT_THROW(Hire("sleeper").EndThenSleep().Result(), Cancelled);
    source.Complete(1);

    EXPECT_THROW(cut.Result(), Cancelled);
    EXPECT_THROW(Hire("late").EndThenAwait(source.GetTask()).Result(), Cancelled);
    EXPECT_THAT(notes, ElementsAre("first ended the other"));
}

TEST_F(Coroutines, ARoutineAwaitsATaskAmongItsOtherWaiters) {
    const Task<int> answer = Answer(0.1f, {});
    Report("before", answer).Forget();
    host.StartRoutine(AwaitInRoutine("routine", answer));
    Report("after", answer).Forget();
    RunFrames(10);
    host.StartRoutine(AwaitInRoutine("late", answer));
    RunFrames();

    // The routine takes its turn between the two reports and runs on to its next wait before the
    // third is resumed.
    EXPECT_THAT(notes, ElementsAre("before 42@6", "routine 42@6", "routine goes on begins@6",
                                   "after 42@6", "routine goes on ends@7", "late 42@10",
                                   "late goes on begins@10", "late goes on ends@11"));
}

TEST_F(Coroutines, ARoutineThatStopsLeavesTheTaskThatItAwaitsRunning) {
    const std::vector<std::pair<std::string, std::function<void(Component&, RoutineHandle)>>>
        stops = {
            {"stopped", [](Component&, RoutineHandle routine) { routine.Stop(); }},
            {"switched off",
             [](Component& owner, RoutineHandle) { owner.Owner().SetActive(false); }},
            {"destroyed", [](Component& owner, RoutineHandle) { owner.Owner().DestroyNow(); }},
        };
    const Task<int> answer = Answer(0.1f, {});
    for (const auto& [stop, apply] : stops) {
        auto& component = Spawn<Component>();
        const RoutineHandle routine = component.StartRoutine(AwaitInRoutine(stop, answer));
        apply(component, routine);
        EXPECT_FALSE(routine.IsRunning()) << stop;
        // Switched on again, so that a stopped routine would have the chance to go on if the
        // answer could still revive it.
        if (component.IsAlive()) component.Owner().SetActive(true);
    }
    Report("other", answer).Forget();
    RunSeconds(1);

    EXPECT_THAT(notes, ElementsAre("other 42@6"));
}

TEST_F(Coroutines, ARoutineEndsQuietlyWithItsTasksOwnerButLogsItsTasksFailure) {
    Worker& worker = Hire("worker");
    // The sleep belongs to the worker, not to host, so destroying the worker cancels the task and
    // ends the routine without a log line.
    const RoutineHandle quiet = host.StartRoutine(AwaitFailure(worker.Sleep(1)));
    RunFrames();
    worker.Owner().DestroyNow();
    EXPECT_FALSE(quiet.IsRunning());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    const RoutineHandle loud = host.StartRoutine(AwaitFailure(Fail(0.1f)));
    RunSeconds(1);

    EXPECT_FALSE(loud.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace engine
