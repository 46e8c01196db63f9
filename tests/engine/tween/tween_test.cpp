/*
 * Steps the engine frame by frame and checks where tweens leave an object and in which frame their
 * callbacks run. Slide is the usual subject: it moves the object's x from where it is to 8 and
 * notes its completion and its end. A note carries the frame number, at 60 frames to the second,
 * so the order and the time of callbacks are compared together.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::Lines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Ease, MatchesTheStandardCurves) {
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. The Back and Elastic curves leave the
    // range 0 to 1, so results must not be clamped.
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::InOutSine, 0.25f, 0.14645f},  {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::OutBack, 0.5f, 1.0877f},      {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(Evaluate(each.ease, each.t), each.expected, 1e-4f)
            << static_cast<int>(each.ease);
    }
}

class Tweens : public support::EngineFixture {
protected:
    std::function<void()> Noting(const std::string& what) {
        // Copies the text, since the callback may run after the argument is gone, and reads the
        // frame only when it is called.
        return [=, this] { notes.push_back(what + "@" + std::to_string(Clock::Get().Frame())); };
    }
    Tween Slide(float seconds) {
        return tween::LocalMove(object, {8, 0, 0}, seconds)
            .OnComplete(Noting("complete"))
            .OnKill(Noting("kill"));
    }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = Scene().AddChild("Object");
    Lines notes;
};

TEST_F(Tweens, EasesOutByDefaultAndEndsExactlyOnTime) {
    // After 1 second, half of it delay, the slide is half done; the default curve makes that 0.75
    // of the way, so x is 6. It ends at 1.5 seconds, which is frame 90.
    const Tween slide = Slide(1).SetDelay(0.5f);
    RunSeconds(1);
    EXPECT_NEAR(X(), 6, 1e-3f);
    EXPECT_NEAR(slide.ElapsedFraction(), 0.5f, 1e-4f);

    RunSeconds(1);
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_THAT(notes, ElementsAre("complete@90", "kill@90"));
}

TEST_F(Tweens, OnlyAnUnscaledTweenIgnoresTheTimeScale) {
    Clock::Get().SetTimeScale(0);
    Slide(0.5f);
    tween::Scale(object, 2, 0.5f).SetUnscaled();
    RunSeconds(0.5f);

    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(Tweens, LoopsRestartOrRunBackAndForth) {
    Slide(1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    const Tween spin = tween::Rotate(object, -360, 1)
                           .SetEase(Ease::Linear)
                           .SetLoops(Tween::ENDLESS, LoopType::Restart);
    // A quarter into the second pass, the yoyo has come back from 8 to 6, while the restarted turn
    // stands at a quarter of -360.
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), 6, 1e-3f);
    EXPECT_NEAR(object.LocalRotation(), -90, 1e-2f);

    RunSeconds(10);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(Tweens, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    const Object id;
    Slide(1).SetId(id);
    RunSeconds(0.5f);
    tween::KillById(id);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 6, 1e-3f);

    Slide(1);
    tween::CompleteAll(object);
    EXPECT_EQ(X(), 8);
    EXPECT_THAT(notes, ElementsAre("kill@30", "complete@60", "kill@60"));
}

TEST_F(Tweens, ASequenceRunsItsStepsInTimeEachFromWhereTheLastLeftOff) {
    // The slide lasts to frame 30 with the scaling beside it, the interval to 60 and the way back
    // to 120. That last move must read its start when its turn comes: x was still 0 when it was
    // built, and half way back from 8 is 4.
    Sequence(object)
        .AppendCallback(Noting("first"))
        .Append(Slide(0.5f))
        .Join(tween::Scale(object, 2, 0.25f).OnComplete(Noting("joined")))
        .AppendInterval(0.5f)
        .Append(tween::LocalMove(object, {}, 1).SetEase(Ease::Linear))
        .InsertCallback(0.75f, Noting("inserted"))
        .OnComplete(Noting("end"));

    RunSeconds(1.5f);
    EXPECT_NEAR(X(), 4, 1e-3f);
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("first@1", "joined@15", "complete@30", "kill@30", "inserted@45",
                                   "end@120"));
}

TEST_F(Tweens, ACallbackMayKillCompleteOrStartAnyTween) {
    Tween killed = Slide(1);
    killed.OnUpdate([&] {
        killed.Kill();
        // Starts many tweens while the update that runs this callback is still under way.
        for (int i = 0; i < 100; ++i) {
            tween::Scale(object, 3, 0);
        }
    });
    Tween completed = Slide(1);
    completed.OnUpdate([&] { completed.Complete(); });
    Sequence sequence(object);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Noting("never"));

    RunFrames(2);

    EXPECT_THAT(notes, ElementsAre("kill@1", "complete@1", "kill@1"));
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(Tweens, ACallbackMayGrowItsOwnSequenceWhichPlaysWhatItAdds) {
    Sequence first(object);
    first
        .AppendCallback([&] {
            // Added behind the interval, so these play at 0.5 seconds, frame 30, and before the
            // sequence's own end.
            first.AppendCallback(Noting("first grown")).AppendCallback(Noting("first grown"));
        })
        .AppendInterval(0.5f)
        .OnComplete(Noting("first end"));
    // Its last step adds one at the time it stands at: that plays in the next frame.
    Sequence last(object);
    // 0.25 seconds is frame 15, and the added step moves the end to frame 16 as well.
    last.AppendInterval(0.25f)
        .AppendCallback([&] { last.AppendCallback(Noting("last grown")); })
        .OnComplete(Noting("last end"));

    RunSeconds(1);

    EXPECT_THAT(notes, ElementsAre("last grown@16", "last end@16", "first grown@30",
                                   "first grown@30", "first end@30"));
}

TEST_F(Tweens, ATweenDiesSilentlyWithItsTargetAndCancelsItsWaiter) {
    const Task<> finished = Slide(1).Finished();
    // The step scales the scene, which lives on, yet it must stop with the sequence, whose target
    // is the object.
    Sequence(object).Append(tween::Scale(Scene(), 2, 1).OnKill(Noting("step killed")));
    RunFrames();

    object.DestroyNow();
    RunSeconds(2);

    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THROW(finished.Result(), Cancelled);
    EXPECT_LT(Scene().LocalScale().x, 1.1f);
}

TEST_F(Tweens, ACompletionThatDestroysItsTargetIsStillACompletion) {
    const std::map<std::string, void (SceneObject::*)()> ends{
        {"Destroy", &SceneObject::Destroy},
        {"DestroyNow", &SceneObject::DestroyNow},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        SceneObject& target = Scene().AddChild("Target");
        const auto destroy = end;
        // OnComplete destroys the very target that is being moved. OnKill still follows, and the
        // waiter sees success, unlike when the target dies midway.
        const Tween slide = tween::LocalMove(target, {8, 0, 0}, 0.1f)
                                .OnComplete([this, &target, destroy] {
                                    (target.*destroy)();
                                    notes.emplace_back("complete");
                                })
                                .OnKill([this] { notes.emplace_back("kill"); });
        const Task<> finished = slide.Finished();
        RunSeconds(0.2f);

        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("complete", "kill"));
        EXPECT_NO_THROW(finished.Result());
    }
}

TEST_F(Tweens, ATokenKillsTheTweenThatItAwaits) {
    CancellationSource source;
    const Task<> cancelled = Slide(1).Finished(source.Token());
    // Done in frame 6, before the cancellation, so its waiter keeps its success and only the slide
    // is killed.
    const Task<> finished = tween::Scale(object, 2, 0.1f).Finished(source.Token());
    RunSeconds(0.1f);
    source.Cancel();

    EXPECT_NO_THROW(finished.Result());
    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_THAT(notes, ElementsAre("kill@6"));
}

TEST_F(Tweens, ATokenStillCancelsItsWaiterWhileTheTweenEndsAndAfterIt) {
    auto& waiter = Spawn<Component>();
    const CancellationToken lifetime = waiter.Lifetime();
    // Destroying the waiter cancels its token while the slide is ending. The wait with that token
    // is cancelled although the slide completed; the one without it is not.
    const Tween slide = Slide(0).OnComplete([&waiter] { waiter.Owner().DestroyNow(); });
    const Task<> cancelled = slide.Finished(lifetime);
    const Task<> finished = slide.Finished();
    RunFrames();

    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_NO_THROW(finished.Result());
    EXPECT_THROW(slide.Finished(lifetime).Result(), Cancelled);
}

TEST_F(Tweens, AThrowingSetterIsLoggedOnceAndEndsItsTween) {
    tween::FromTo(object, 0, 10, 1, [](int) { throw std::runtime_error("broken"); });
    // A single message after three frames shows that the tween ended at the first throw.
    RunFrames(3);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tweens, APunchAndAJumpSwingOutAndComeToRest) {
    tween::PunchScale(object, Vec3(0.2f), 0.5f, 8, 0.5f);
    tween::Jump(object, {10, 0, 0}, 50, 1, 0.5f).SetEase(Ease::Linear);
    // These start at the resting values, so they record only how far the motion goes beyond them.
    float largest = 1;
    float smallest = 1;
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        RunFrames();
        largest = std::max(largest, object.LocalScale().x);
        smallest = std::min(smallest, object.LocalScale().x);
        highest = std::max(highest, object.Position().y);
    }

    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_NEAR(smallest, 0.92f, 0.01f);
    EXPECT_NEAR(highest, 50, 0.01f);
    // Compared exactly: both must land on their final values without a rounding remainder.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace engine
