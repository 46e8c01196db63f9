#include <memory>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/tasks/task.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::Lines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Coroutines : public support::EngineFixture {
protected:
    ~Coroutines() override { Quit(); }

    void Note(const std::string& what) {
        notes.push_back(what + "@" + std::to_string(Clock::Get().Frame()));
    }

    Routine Pause(std::string name, float seconds) {
        Note(name + " begins");
        co_await Delay(seconds);
        Note(name + " ends");
    }

    Routine TwoPauses() {
        co_await Pause("first", 0.2f);
        co_await Pause("second", 0);
    }

    Routine SwitchOwnObjectOff(Ref<Component> component, bool destroy) {
        co_await NextFrame();
        destroy ? component->Owner().DestroyNow() : component->Owner().SetActive(false);
        Note("goes on");
        co_await Pause("never", 0);
    }

    Task<int> Answer(float seconds, CancellationToken token) {
        try {
            co_await Delay(seconds, token);
        } catch (const Cancelled&) {
            Note("unwound");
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

    static Task<> Hold(std::shared_ptr<int> value, Task<> never) {
        co_await never;
        ++*value;
    }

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

    EXPECT_THAT(notes, ElementsAre("first begins@0", "first ends@12", "second begins@12",
                                   "second ends@13", "fast begins@20", "fast ends@26"));
}

TEST_F(Coroutines, ARoutineStopsWithItsObjectButNotWithItsComponent) {
    host.StartRoutine(Pause("disabled", 0));
    host.SetEnabled(false);
    RunFrames();
    host.StartRoutine(Pause("stopped", 0)).Stop();
    host.StartRoutine(TwoPauses());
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
    EXPECT_TRUE(Answer(1, host.Lifetime()).IsDone());
    RunSeconds(2);
}

TEST_F(Coroutines, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    const Task<> both = WhenAll(Fail(0.1f), Report("slow", Answer(0.2f, {})));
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
    source.Complete();

    EXPECT_EQ(value.use_count(), 1);
    EXPECT_EQ(*value, 0);
}

}  // namespace
}  // namespace engine
