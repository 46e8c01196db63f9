#include "support/lifetime_sequence.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/static.h"
#include "support/child_process.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::lifetimes::Op;
using support::lifetimes::Step;
using support::lifetimes::When;

struct LifetimeCase {
    const char* name;
    std::vector<Step> steps;
};

/// Sequences of ordinary calls that once broke the rules of "How a subscription ends" and "How a
/// task ends"; the lifetime trial prints what it finds in this form.
const LifetimeCase CASES[] = {
    // A component that its object's `OnDestroy` adds is ended at once: its member task does not
    // outlive the object's memory.
    {"AComponentAddedDuringTheDestructionIsEndedAtOnce",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::StartTask, .a = 1, .c = 2},
         {.op = Op::DestroyNow},
         {.op = Op::RunFrames, .a = 3},
     }},
    // C0's handler disables C1, which listened in `OnEnable`: C1 no longer hears that raise.
    {"AHandlerMadeOnEnableIsNotHeardOnceAnotherHandlerDisablesIt",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Listen},
         {.when = When::OnEnable, .by = 1, .op = Op::Listen, .a = 1},
         {.op = Op::SetEnabled, .a = 1},
         {.op = Op::SetEnabled, .a = 1, .b = 1},
         {.when = When::InHandler, .op = Op::SetEnabled, .a = 1},
         {.op = Op::Raise},
     }},
    // An `OnEnable` that disables its own component, then listens: the disable has ended it.
    {"AHandlerMadeOnEnableAfterItsOwnDisableIsNotHeard",
     {
         {.op = Op::AddComponent},
         {.when = When::OnEnable, .op = Op::SetEnabled},
         {.when = When::OnEnable, .op = Op::Listen},
         {.op = Op::SetEnabled},
         {.op = Op::SetEnabled, .b = 1},
         {.op = Op::Raise},
     }},
    // C1's `OnDestroy` raises an event that C0 listens to until destruction: C0's `OnDestroy`
    // has run, so it no longer hears.
    {"AHandlerIsNotHeardAfterItsOwnersDestructionBegan",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Listen, .d = 2},
         {.when = When::OnDestroy, .by = 1, .op = Op::Raise},
         {.op = Op::DestroyNow},
     }},
    // A move of O0 walks the components of O2 below it: C0's `OnPlacementChanged` adds C2 to O2,
    // and the walk goes on to C0's sibling C1 as the list stood, not over the grown one.
    {"AHookThatAddsToItsObjectDuringAPlacementWalk",
     {
         {.op = Op::AddComponent, .a = 2},
         {.op = Op::AddComponent, .a = 2},
         {.when = When::OnPlacementChanged, .op = Op::AddComponent, .a = -2},
         {.op = Op::Place},
     }},
    // A sequence's callback appends another to that same sequence while it plays.
    {"ASequenceThatGrowsFromItsOwnCallback",
     {
         {.op = Op::StartTween, .b = 1, .d = 1},
         {.when = When::InTween, .op = Op::GrowTween},
         {.op = Op::RunFrames},
     }},
    // C0 asks for a batch and is destroyed before it arrives: nothing is delivered to it.
    {"ABatchDeliversNothingToARequesterDestroyedBeforeItArrives",
     {
         {.op = Op::AddComponent},
         {.op = Op::LoadAll},
         {.op = Op::DestroyNow},
         {.op = Op::RunFrames},
     }},
    // The tween's `OnComplete` destroys its target at once, as it ends in a frame: it completed.
    {"ATweenWhoseCompletionDestroysItsTargetAsItEnds",
     {
         {.when = When::InTween, .op = Op::DestroyNow},
         {.op = Op::StartTween},
         {.op = Op::RunFrames},
     }},
    // T0 and T1 await L0; T0's code after its wait releases it, so T1 is cancelled.
    {"AReleaseByTheFirstWaiterCancelsTheNext",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .by = 3, .op = Op::ReleaseLoad},
         {.op = Op::StartTask, .a = 3, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::RunFrames},
     }},
    // T0's wait ends with C0 at the quit, and the code after it raises E0: C0's destruction has
    // begun, so its own handler does not hear it.
    {"AHandlerIsNotHeardByTheCodeAfterItsOwnersLastWait",
     {
         {.op = Op::AddComponent},
         {.when = When::AfterWait, .op = Op::Raise},
         {.op = Op::StartTask},
         {.op = Op::Listen},
     }},
    // C1, added in C0's `OnDestroy`, is ended at once; C0's next step moves the dying object,
    // and the placement walk must not reach C1.
    {"AComponentAddedDuringTheDestructionHearsNoMove",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::Place},
     }},
    // C0's `OnDestroy` asks for a batch of what is in memory already, which would arrive at once:
    // its lifetime has ended, so nothing is delivered.
    {"ABatchStartedAfterItsRequestersEndDeliversNothing",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::LoadAll},
         {.op = Op::Load},
         {.op = Op::RunFrames},
     }},
    // The tween's `OnComplete` destroys its target at once: it completed, so `OnKill` follows.
    {"ATweenWhoseCompletionDestroysItsTargetIsKilledAfter",
     {
         {.op = Op::StartTween},
         {.when = When::InTween, .op = Op::DestroyNow},
         {.op = Op::CompleteTween},
     }},
    // T0 and T1 are due in one frame; T0's code after its wait destroys C0, which cancels T1
    // before its turn.
    {"ATimerDueInTheSameFrameIsCancelledByTheOneBeforeIt",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .c = 3},
         {.op = Op::RunFrames},
         {.when = When::AfterWait, .op = Op::DestroyNow},
         {.op = Op::StartTask, .c = 2},
         {.op = Op::RunFrames, .a = 3},
     }},
    // At the quit, C0's `OnDisable` completes W0, which T0 awaits, and C3's routine that awaits
    // T0 goes on: C3's turn in the destruction of their object has not come yet. The model once
    // took the quit's hooks for steps between calls, and the routine for stopped.
    {"ARoutineGoesOnUntilItsComponentsTurnInTheQuit",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.when = When::OnDisable, .op = Op::CompleteTween},
         {.op = Op::StartTween, .c = 3},
         {.op = Op::StartTask, .b = 3},
         {.op = Op::StartRoutine, .a = 3},
     }},
    // At the quit, C0's waits end in order: T0's code after its wait releases L0, which cancels
    // T1 and T2, and only then does T0 end and T3's `WhenAll` of T0 and T1 go on, and end. The
    // model once had the join go on to T1 as T0's wait ended, before T0's code, and so T3 end
    // before T2.
    {"AWhenAllGoesOnAsItsTaskEndsAfterItsCode",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask},
         {.op = Op::Load},
         {.when = When::AfterWait, .op = Op::ReleaseLoad},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 7},
     }},
    // T0's source fails; T1, which begins to await T0 after that, fails with it.
    {"AWaitOnATaskThatFailedFails",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .b = 1, .c = 3},
         {.op = Op::Complete, .a = 1, .b = 1},
         {.op = Op::StartTask, .b = 2},
     }},
    // At the quit, T0's wait ends with C0, and its code completes the source that T1 awaits: T1's
    // wait has ended with C0 too, and is cancelled.
    {"ASourceCompletedAfterItsWaitersComponentEndedCancelsThem",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask},
         {.when = When::AfterWait, .op = Op::Complete, .a = 1},
         {.op = Op::StartTask, .b = 1, .c = 3},
     }},
    // T0's code after its wait destroys its own object: R0, which awaits T0, resumes only as T0
    // ends, after that code, and so has stopped by then.
    {"ARoutineResumesOnlyAsTheTaskEndsAfterItsCode",
     {
         {.op = Op::AddComponent, .a = 1},
         {.op = Op::StartTask},
         {.when = When::AfterWait, .op = Op::DestroyNow, .a = 4},
         {.op = Op::StartRoutine},
         {.op = Op::RunFrames},
     }},
    // R1 begins to await T0 in T0's own code after its wait, so after R0: it resumes after R0.
    {"ARoutineThatAwaitsATaskFromItsCodeResumesLast",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .a = 4},
         {.when = When::AfterWait, .by = 1, .op = Op::StartRoutine},
         {.op = Op::StartRoutine},
         {.op = Op::RunFrames},
     }},
    // C0 listens for h1 until its next disable, then for h0, then adds h1 to E0 itself, and
    // listens for h1 again: the record of what ends at the disable moves its own subscription
    // last, and leaves the one that C0 added where it stood, so h1, h0, h1 become h0, h1, h1.
    {"ARecordThatListensAgainMovesItsOwnSubscription",
     {
         {.op = Op::AddComponent},
         {.op = Op::Listen, .c = 1, .d = 1},
         {.op = Op::Listen},
         {.op = Op::AddHandler, .c = 1},
         {.op = Op::Listen, .c = 1, .d = 1},
         {.op = Op::Raise},
     }},
    // C0's handler makes E0 anew, at its address, as a copy of itself, and R0 subscribes C1.h0
    // to the new E0 and ends: the old E0's raise, which goes on, skips what R0 made on it too.
    {"ARecordEndsWhatItMadeOnAnEventMadeAnewAtItsAddress",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Listen},
         {.op = Op::RecordListen, .a = 1},
         {.when = When::InHandler, .op = Op::CopyEvent, .c = 1},
         {.when = When::InHandler, .op = Op::RecordListen, .a = 1},
         {.when = When::InHandler, .op = Op::EndRecord},
         {.op = Op::Raise},
     }},
    // C0 took F0's sound at its first request, and asks again once F0's object is destroyed: the
    // sound ended with its player, and is not heard, though its memory stays to the frame's end.
    {"ASoundThatItsRequesterKeptEndsWithItsPlayer",
     {
         {.op = Op::AddComponent, .a = 1},
         {.op = Op::AddPlayer},
         {.op = Op::PlayFeedback},
         {.op = Op::DestroyNow},
         {.op = Op::PlayFeedback},
     }},
    // T0 and T1 await L0, which the last step releases. T0's code after its wait releases L1, and
    // L1's waiter T2 releases L0 once more, which does nothing: T1 is cancelled at its turn in the
    // first release, after T2 and T3.
    {"ALoadReleasedAgainDuringItsReleaseCancelsItsWaitersInTheFirstOrder",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad},
         {.op = Op::Load},
         {.op = Op::StartTask, .a = 2, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.op = Op::ReleaseLoad},
     }},
    // R0 and then T3's `WhenAll` of T0 and T1 await T0. R0's code releases L0, which cancels T1
    // and T2 at once; only then does the join's turn come to await T1, which has ended: T3 is
    // cancelled after T2.
    {"AJoinGoesOnToItsNextTaskOnlyAtItsTurnAmongTheWaiters",
     {
         {.op = Op::AddComponent},
         {.when = When::AfterWait, .op = Op::ReleaseLoad},
         {.op = Op::StartTask, .b = 6},
         {.op = Op::StartRoutine},
         {.op = Op::Load},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 7},
         {.op = Op::RunFrames},
     }},
    // L0 arrives and resumes T0, whose code releases L1: T2 and T3 are cancelled at once, and
    // T2's code releases L0, whose T1 is then cancelled at its turn, after T0's code and T3.
    {"ALoadReleasedDeepInsideTheCodeOfItsWaiterCancelsTheRestAtTheirTurn",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .by = 1, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .a = 1, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::Load},
         {.op = Op::StartTask, .a = 2, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad},
         {.op = Op::RunFrames},
     }},
    // The quit destroys O0, and F0 on it ends before C0 below it, whose `OnDestroy` then asks F0
    // for its sound: F0's reference still stands within the destruction, but its sound has ended.
    {"ASoundAskedWithinItsPlayersDestructionPlaysOnlyUntilThePlayersTurn",
     {
         {.op = Op::AddComponent, .a = 5},
         {.when = When::OnDestroy, .op = Op::PlayFeedback},
         {.op = Op::AddPlayer},
     }},
    // C0's `OnUpdate` switches O0 off, which stops R0 of C2, disabled before, and so never told:
    // R0 may or may not come, and T0, due after it at the frame's end, comes all the same.
    {"AWaitIsDueAfterARoutineThatASwitchNobodyHeardOfMayHaveStopped",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.when = When::OnUpdate, .op = Op::SetActive},
         {.op = Op::SetEnabled, .a = 2},
         {.op = Op::StartTask, .b = 8},
         {.op = Op::WaitRoutine, .a = 2},
         {.op = Op::RunFrames},
     }},
    // T0 resumes with L0 and releases L1, still to come, which cancels T2 and T3 inside the
    // call. T2's code after its wait releases L0, whose wake is still on its way to T1: T1 is
    // cancelled at its turn in that wake, after T3.
    {"AWaiterOfALoadThatIsReleasedInsideAnotherReleaseIsCancelledAtItsTurn",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .a = 2, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = 1},
         {.op = Op::RunFrames},
     }},
    // T1, R0 and T2's `WhenAll` await T0, in that order. T1's turn is over only as its code
    // ends; then R0 gets T0, and then the join finds T1 over, and T2 resumes last.
    {"EachWaiterOfATaskResumesAfterAllThatTheOneBeforeItWoke",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask},
         {.op = Op::StartTask, .b = 2},
         {.op = Op::StartRoutine},
         {.op = Op::StartTask, .b = 7},
         {.op = Op::RunFrames},
     }},
    // The release of L0 cancels T0 and T1 at once. T0's code releases L1, which cancels T2 and T3
    // inside it, and T2's releases L0 again, which cancels nobody more: T1 comes after T3.
    {"ASecondReleaseOfALoadCancelsNobodyAgain",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::Load},
         {.op = Op::StartTask, .a = 1, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.when = When::AfterWait, .by = 1, .op = Op::ReleaseLoad},
         {.op = Op::ReleaseLoad},
     }},
    // C0's end cancels T3, whose code releases L0: T0 is cancelled, and its code releases L1,
    // which cancels T2 and T4 inside that call. T2's code releases L0 again, which ends nothing
    // more: T1, whose wait the first release ended, resumes at its turn in it, after T4.
    {"ASecondReleaseOfALoadLeavesItsWaitersTheirTurnInTheFirst",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .by = 1, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .a = 1, .b = 4},
         {.op = Op::StartTask, .a = 2, .b = 4},
         {.op = Op::Load},
         {.when = When::AfterWait, .op = Op::ReleaseLoad},
         {.op = Op::StartTask, .a = 2, .b = 4, .c = -1},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad},
         {.op = Op::StartTask},
         {.op = Op::StartTask, .b = 4, .c = 1},
     }},
    // C0's end cancels T0: T1's WhenAll, which awaits T0 twice, ends, and T1 with it, before T2,
    // the next waiter of T0. T3's WhenAll began to wait for T0 after T2, so at its turn T1 has
    // ended: it ends after T2, not inside T1's end.
    {"AWhenAllGoesOnAtItsTurnAmongTheWaitersOfItsPart",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask},
         {.op = Op::StartTask, .b = 7},
         {.op = Op::StartTask, .b = 2},
         {.op = Op::StartTask, .b = 7},
     }},
    // T0 resumes, and T1's WhenAll of T0 twice with it; R0 awaits T0 after that WhenAll, and T2's
    // WhenAll of T0 and T1 after R0. R0 gets T0 before T2's WhenAll goes on to T1, which has ended.
    {"ARoutineAndAWhenAllTakeTheirTurnsAmongTheWaitersOfATask",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask},
         {.op = Op::StartTask, .b = 7},
         {.op = Op::StartRoutine},
         {.op = Op::StartTask, .b = 7},
         {.op = Op::RunFrames},
     }},
    // T1 ends, and T2, its first waiter, destroys the object of C0 in its code: R0, C0's routine,
    // which awaits T1 after T2, has stopped by its turn, and gets nothing.
    {"ARoutineStoppedByTheCodeOfAnEarlierWaiterGetsNothing",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.when = When::AfterWait, .op = Op::DestroyNow},
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .a = 2},
         {.op = Op::StartTask, .a = 2},
         {.op = Op::StartTask, .b = 2, .c = 1},
         {.op = Op::StartRoutine, .b = 1},
         {.op = Op::RunFrames},
     }},
    // In the quit, C1's `OnDisable` completes S0: T0 resumes, and R0 and T1's WhenAll await it
    // in turn. R0, whose object is being switched off, may get it or not; the WhenAll's turn
    // comes after R0's all the same.
    {"AWhenAllTakesItsTurnAfterARoutineThatMayHaveStopped",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .b = 1},
         {.op = Op::AddComponent},
         {.when = When::OnDisable, .by = 1, .op = Op::Complete},
         {.op = Op::StartRoutine},
         {.op = Op::SetEnabled},
         {.op = Op::StartTask, .b = 7},
     }},
    // In the quit, C5's `OnDisable` completes S1, which T0 awaits: R0 and R1 await T0 in turn,
    // and R1's turn comes after R0's, whether R0, whose object is being switched off, gets it
    // or not.
    {"ARoutineTakesItsTurnAfterOneThatMayHaveStopped",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .b = 1, .c = 1},
         {.op = Op::AddComponent},
         {.op = Op::StartRoutine, .a = 4},
         {.op = Op::SetEnabled, .a = 4},
         {.op = Op::AddComponent},
         {.op = Op::StartRoutine},
         {.when = When::OnDisable, .by = 5, .op = Op::Complete, .a = 1},
     }},
    // L0 arrives and resumes T0, whose code releases L1 before it arrives: T2 and T3 are
    // cancelled inside that call, and T2's code releases L0. T1, whose wait ended with L0, is
    // cancelled at its turn in L0's call, after T3, not at once.
    {"AReleaseInsideTheCallThatDeliversALoadCancelsItsWaitersAtTheirTurn",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .a = 2, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.when = When::AfterWait, .op = Op::ReleaseLoad},
         {.op = Op::Load},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.op = Op::RunFrames},
     }},
    // At the quit, C0's `OnQuit` and C1's `OnDisable` quit again: that is nothing, and every
    // component still ends with the first quit. The model once took the inner quit's return for
    // the end of the outer.
    {"AQuitInsideTheQuitIsNothing",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.when = When::OnQuit, .op = Op::Quit},
         {.when = When::OnDisable, .by = 1, .op = Op::Quit},
     }},
    // At the quit, C0's `OnDisable` switches to a new scene: C1, of that scene, is created while
    // C0's end, which called the switch, is still under way, and ends with the quit. The model
    // once wanted C0 ended before C1's creation.
    {"ASwitchFromAHookOfTheEndOfTheOldScene",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDisable, .op = Op::SwitchScene, .a = 1},
     }},
    // C0 awaits a scene loaded in place of its own: the completion destroys the requester, whose
    // wait is cancelled with it, and the new scene's C1 is created after C0 has ended.
    {"ASceneLoadThatDestroysItsRequester",
     {
         {.op = Op::AddComponent},
         {.op = Op::LoadScene},
         {.op = Op::StartTask, .b = 10},
         {.op = Op::RunFrames},
         {.op = Op::StartTask, .a = 1, .b = 10},
         {.op = Op::RunFrames},
     }},
    // C0's update quits the world part-way through a frame, and goes on: it adds a component to
    // its own object, which is gone, and the code after T0's wait, cancelled by the quit, starts
    // a task, which ends at once. Nothing outlives the quit, and no step of the sequence's own
    // comes after it.
    {"AQuitPartWayThroughAFrame",
     {
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .c = 3},
         {.when = When::OnUpdate, .op = Op::Quit},
         {.when = When::OnUpdate, .op = Op::AddComponent, .a = -2},
         {.when = When::AfterWait, .op = Op::StartTask},
         {.op = Op::RunFrames},
         {.op = Op::AddComponent},
     }},
    // A scene loaded beside the one that stands, then activated in place of it, and the world's
    // own switch at the end of the frame from the code after a wait: each ends the components
    // of the scenes that it replaces, and creates its own.
    {"ScenesLoadedBesideAndSwitchedTo",
     {
         {.op = Op::AddComponent},
         {.op = Op::LoadScene, .c = 2},
         {.op = Op::RunFrames},
         {.op = Op::SwitchScene, .a = 2},
         {.when = When::AfterWait, .by = 1, .op = Op::SwitchScene},
         {.op = Op::StartTask, .a = 1},
         {.op = Op::RunFrames, .a = 2},
     }},
    // C0's `OnDestroy` quits the world: C0's end has come, so it does not hear of the quit. The
    // quit once told every component that was created, and C0 got `OnQuit` after `OnDestroy`.
    {"AQuitFromADestructionTellsNoComponentWhoseEndHasCome",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::Quit},
         {.op = Op::DestroyNow},
     }},
    // C0's update quits the world, and the scene load that the frame's tasks finish after it
    // builds its scene: that scene ends as it is built. It once stood after the quit, and its
    // C1 was created and never ended.
    {"ASceneLoadThatArrivesAfterTheQuitEndsAsItIsBuilt",
     {
         {.when = When::OnUpdate, .op = Op::Quit},
         {.op = Op::AddComponent},
         {.op = Op::LoadScene},
         {.op = Op::RunFrames},
     }},
    // C5, made by the builder of a scene that a load activates, quits the world in its
    // `OnAttach`: the scene ends with the quit, and the load does not activate it. Its
    // activation once used the root that was gone, and threw.
    {"AQuitFromTheBuildOfALoadedScene",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::LoadScene},
         {.when = When::OnAttach, .by = 5, .op = Op::Quit},
         {.op = Op::RunFrames},
     }},
    // A load's switch ends C0, whose `OnDisable` quits: C0's end, which called the quit, comes
    // after it returns. The model once wanted it over by then.
    {"AQuitFromTheEndOfAComponentThatASwitchEnds",
     {
         {.op = Op::AddComponent},
         {.op = Op::LoadScene},
         {.when = When::OnDisable, .op = Op::Quit},
         {.op = Op::RunFrames},
     }},
    // C3, made by the builder of the scene that replaces O0's, moves its own object below O0 in
    // its `OnAttach`: it is of the old scene now, created there at once, and ends with it. The
    // model once took it for one of the new scene's, whose creation waits for the old one's end.
    {"AComponentThatMovesOutOfTheSceneBeingBuilt",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.when = When::OnAttach, .by = 3, .op = Op::SetParent, .a = -2},
         {.op = Op::SwitchScene, .a = 1},
     }},
    // L0's release cancels T0, whose code after its wait releases L1, which cancels T2 and T3
    // in turn; T2's code releases L0 again, which cancels nobody anew, and T1 is cancelled last,
    // at its turn in the first release. The model once had the second release put T1 first.
    {"ASecondReleaseCancelsNobodyAnew",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::StartTask, .b = 4},
         {.op = Op::Load},
         {.op = Op::StartTask, .a = 2, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad},
         {.op = Op::ReleaseLoad},
     }},
    // L1 arrives and resumes T0, whose code releases L2, still to come: T2 and T3 are cancelled
    // inside that release, and T2's code releases L1, whose T1 is cancelled at its own turn,
    // after T0's code, and so after T3. The model once put T1 before T3.
    {"AnArrivedLoadsWaitersAreCancelledAtTheirTurn",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::Load},
         {.when = When::AfterWait, .by = 2, .op = Op::ReleaseLoad, .a = 1},
         {.op = Op::Load},
         {.when = When::AfterWait, .by = 1, .op = Op::ReleaseLoad, .a = -1},
         {.op = Op::StartTask, .a = 1, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.op = Op::Load},
         {.op = Op::StartTask, .a = 2, .b = 4, .c = -1},
         {.op = Op::StartTask, .b = 4, .c = -1},
         {.op = Op::RunFrames},
     }},
    // T0 ends and R0, then R1, resume; R0's code destroys the object of both, so R1, whose turn
    // has not come, stops and never gets. The model once still waited for it.
    {"ARoutineWhoseObjectEndsBeforeItsTurnNeverGets",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::StartTask},
         {.op = Op::StartRoutine, .a = 3},
         {.when = When::AfterWait, .by = 3, .op = Op::DestroyNow},
         {.op = Op::StartRoutine},
         {.op = Op::RunFrames},
     }},
    // T0 ends, and R0 and then T1's `WhenAll` of T0 with itself are to resume in turn; R0's code
    // destroys the object of C0, whose T1 is cancelled with it before its turn comes. The model
    // once had T1 resume, as T0 had ended.
    {"AWaiterWhoseComponentEndsBeforeItsTurnIsCancelled",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .a = 2},
         {.op = Op::StartRoutine},
         {.when = When::AfterWait, .op = Op::DestroyNow},
         {.op = Op::StartTask, .b = 7},
         {.op = Op::RunFrames},
     }},
    // At the quit T0 is cancelled, and its waiters resume in turn: T1's `WhenAll` of T0 with
    // itself, then T2, then T3's `WhenAll` of T0 and T1. T1 ends before T3's turn comes, so T3
    // goes on at its turn, after T2. The model once had T3's join wait for T1's end, and end
    // before T2.
    {"AJoinWhoseNextPartEndsBeforeItsTurnGoesOnAtItsTurn",
     {
         {.op = Op::AddComponent, .a = 4},
         {.when = When::OnPlacementChanged, .op = Op::StartTask, .b = 7},
         {.op = Op::StartTask},
         {.op = Op::SetParent, .a = 1},
         {.op = Op::StartTask, .b = 2},
         {.op = Op::StartTask, .b = 7},
     }},
    // C1, made late on O0, which is switched off, is never created and never asks for its
    // lifetime: the scene load that replaces its scene ends it all the same, before the new
    // scene's C2 is created.
    {"ALateComponentNeverCreatedEndsWithTheSceneThatASwitchReplaces",
     {
         {.op = Op::SetActive},
         {.op = Op::AddComponent, .b = 2},
         {.op = Op::LoadScene},
         {.op = Op::RunFrames},
     }},
    // C3, made late on O0 once that is switched off, is never created, never asks for its
    // lifetime, and listens to E0. The quit destroys O0, then O1, whose C0's `OnDestroy` raises
    // E0: C3's subscription ended with O0, though C3 had no call in which to tell of it.
    {"AHandlerOfALateComponentNeverCreatedEndsUnheardWithItsObject",
     {
         {.op = Op::AddComponent, .a = 4},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::SetActive},
         {.when = When::OnDestroy, .op = Op::Raise},
         {.op = Op::AddComponent, .b = 2},
         {.op = Op::Listen, .a = 3},
     }},
    // O1 is switched off, and O0 moved below it: C0's `OnParentChanged` destroys O1, and so O0,
    // before the move switches O0 off. C0 is disabled all the same before its end, and the
    // disable in its `OnDestroy` calls nothing.
    {"ADestructionInsideAMoveUnderAnInactiveParentDisablesFirst",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDestroy, .op = Op::SetEnabled},
         {.op = Op::SetActive, .a = 4},
         {.when = When::OnParentChanged, .op = Op::DestroyNow, .a = 1},
         {.op = Op::SetParent, .b = 1},
     }},
    // C0's `OnDisable` adds C1 late to O0, which the step switches off once its destruction is
    // asked for. The scene load's switch destroys O0, and C0's `OnDestroy` quits: C1 ends as
    // O0's destruction goes on after the quit, within the frame.
    {"ALateComponentNeverCreatedEndsWithASwitchThatAQuitInterrupts",
     {
         {.op = Op::AddComponent},
         {.when = When::OnDisable, .op = Op::AddComponent, .b = 2},
         {.when = When::OnDestroy, .op = Op::Quit},
         {.op = Op::UseDestroyed, .c = 1},
         {.op = Op::LoadScene},
         {.op = Op::RunFrames},
     }},
    // The quit ends C1, whose waits T0, T2 and T3 are cancelled in turn. T0's end wakes C2's
    // WhenAll, whose code after its wait kills W0: T3, which awaits W0, is cancelled there, before
    // T2's turn comes.
    {"AWaitWhoseTweenAnEarlierWaitsCodeKillsIsCancelledBeforeItsTurn",
     {
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::AddComponent},
         {.op = Op::StartTask, .a = 1},
         {.when = When::AfterWait, .by = 2, .op = Op::KillTween},
         {.op = Op::StartTask, .a = 2, .b = 7},
         {.op = Op::StartTween},
         {.op = Op::StartTask, .a = 4},
         {.op = Op::StartTask, .a = 1, .b = 3},
     }},
};

void PrintTo(const LifetimeCase& each, std::ostream* out) {
    *out << each.name;
}

class LifetimeSequence : public support::EngineFixture,
                         public testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeSequence, KeepsTheRules) {
    const auto outcome = support::lifetimes::RunSequence(
        GetParam().steps, {.runFrame = [this] { RunFrames(); },
                           .quit = [this] { Quit(); },
                           .takeSounds = [this] { return devices.TakeSoundNames(); }});
    EXPECT_EQ(outcome.failure, std::nullopt);
    support::Lines errors = TakeErrors();
    support::lifetimes::DropFailures(errors);
    EXPECT_THAT(errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LifetimeSequence, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

/// Constant-initialised, so made before the list of resets that its `Static` joins, and destroyed
/// after it.
std::optional<Static<int>> heldEarly;

TEST(StaticAtExit, DISABLED_HoldsOneInAnObjectMadeBeforeTheList) {
    heldEarly.emplace(5);
    **heldEarly = 6;
    ResetStatics();
    EXPECT_EQ(**heldEarly, 5);
}

TEST(StaticAtExit, AStaticInAnObjectMadeBeforeTheListOfResetsEndsSafely) {
    support::ChildProcess child(
        {std::filesystem::read_symlink("/proc/self/exe"),
         "--gtest_filter=StaticAtExit.DISABLED_HoldsOneInAnObjectMadeBeforeTheList",
         "--gtest_also_run_disabled_tests"});
    EXPECT_EQ(child.Wait(), 0) << child.Errors();
}

}  // namespace
}  // namespace engine
