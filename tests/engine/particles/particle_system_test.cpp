/*
 * Runs particle systems frame by frame and checks what they emit, draw and deliver. AddSystem
 * gives a system a plain effect, which a test may change before it calls Play. Results are read
 * from particle counts, from the playing and finished states, from the quads of the display's
 * picture, or from an attractor's arrival event. Some tests repeat the run with long and short
 * frames, since the outcome must not depend on the frame length.
 */
#include "engine/particles/particle_system.h"

#include <functional>

#include "engine/particles/particle_attractor.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas_group.h"
#include "support/interface_fixture.h"

namespace engine {
namespace {

using Children = ParticleSystem::Children;

class ParticleSystemTest : public support::InterfaceFixture {
protected:
    /// One burst of still particles that live for half a second.
    static ParticleSystem& AddSystem(SceneObject& parent, int count = 3) {
        auto& system = parent.AddChild("Particles").Add<ParticleSystem>();
        system.effect = {.bursts = {{count}}, .lifetime = {0.5f}};
        system.solid = true;
        return system;
    }

    static ParticleAttractor& AddAttractor(ParticleSystem& system) {
        system.attractor = Spawn<ParticleAttractor>();
        return *system.attractor;
    }

    static std::vector<DrawList::Quad> Drawn() { return Display::Get().Picture().Quads(); }
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRateAtAnyFrameRateThenFinishes) {
    for (const int framesASecond : {10, 60, 240}) {
        ParticleSystem& system = AddSystem(Scene());
        system.effect = {.bursts = {{5}, {7, 1.5f}}, .rate = 20.5f, .duration = 1, .lifetime = {3}};
        const auto runSeconds = [&](int seconds) {
            for (int i = 0; i < seconds * framesASecond; ++i) {
                runtime->RunFrame(1.0f / framesASecond);
            }
        };

        system.Play();
        EXPECT_FALSE(system.IsFinished());
        runSeconds(2);
        // Bursts of 5 and 7 and 20 whole particles from a rate of 20.5 over one second make 32.
        // The second burst counts although it comes at 1.5 seconds, after the duration, and with a
        // lifetime of 3 none has died yet.
        EXPECT_EQ(system.ParticleCount(), 32) << framesASecond;
        // Nothing more is emitted, but living particles keep the system playing. The last are born
        // at 1.5 seconds and die at 4.5, before the check at 5.
        EXPECT_TRUE(system.IsPlaying());
        runSeconds(3);
        EXPECT_TRUE(system.IsFinished());
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(ParticleSystemTest, ALoopGoesOnUntilStoppedAndItsParticlesOutliveTheStop) {
    ParticleSystem& system = AddSystem(Scene());
    system.effect.duration = 0.4f;
    system.effect.loops = true;
    system.Play();
    // Three seconds are seven and a half rounds of 0.4, so the latest burst is about 0.2 seconds
    // old at the stop and its particles have some 0.3 left.
    RunSeconds(3);

    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsFinished());
    RunSeconds(0.6f);
    EXPECT_TRUE(system.IsFinished());
}

TEST_F(ParticleSystemTest, CallsReachTheSystemsBelowUnlessToldNotTo) {
    ParticleSystem& parent = AddSystem(Scene());
    // The holder has no system of its own, so a call must pass through it to reach the child.
    const ParticleSystem& child = AddSystem(parent.Owner().AddChild("Holder"));
    parent.Play();
    RunFrames();

    parent.StopAndClear(Children::Skip);
    EXPECT_EQ(child.ParticleCount(), 3);
    EXPECT_TRUE(parent.IsFinished(Children::Skip));
    // Without Skip the answer covers the child as well, whose three particles still live.
    EXPECT_FALSE(parent.IsFinished());
    parent.StopAndClear();
    EXPECT_TRUE(parent.IsFinished());
}

TEST_F(ParticleSystemTest, APooledSystemStartsAfreshEachTimeItIsShown) {
    ParticleSystem& system = AddSystem(Scene());
    system.playsOnEnable = true;
    for (int showing = 0; showing < 3; ++showing) {
        system.Owner().SetActive(false);
        // Play on an inactive system starts nothing.
        system.Play();
        EXPECT_TRUE(system.IsFinished());

        system.Owner().SetActive(true);
        // Showing the system has already started it. This further Play must not add a second
        // burst, which would make six particles.
        system.Play();
        RunSeconds(0.4f);
        EXPECT_EQ(system.ParticleCount(), 3);
    }
}

TEST_F(ParticleSystemTest, ParticlesFallShrinkAndFadeInTheWorld) {
    // Half the view's height is 480 units, so on a screen 960 pixels high one unit is one pixel.
    Spawn<Camera>().orthographicSize = 480;
    ParticleSystem& system = AddSystem(Scene(), 1);
    system.effect = {.bursts = {{1}},
                     .lifetime = {2},
                     .direction = {0},
                     .speed = {100},
                     .size = {10},
                     .gravity = 200,
                     .endScale = 0,
                     .fadeShare = 1};
    system.startColor = {1, 0, 0, 0.8f};
    system.Play();
    // By now the particle is one second old, half its life. It has moved 100 sideways and fallen
    // 200 / 2 = 100, its size has gone from 10 to 5, and its alpha from 0.8 to 0.4, which is 102
    // of 255.
    RunFrames(61);

    ASSERT_EQ(Drawn().size(), 1);
    EXPECT_LT(glm::distance(Drawn()[0].transform.origin, MIDDLE + Vec2(100, -100)), 2);
    EXPECT_NEAR(Drawn()[0].rect.Size().x, 5, 0.01f);
    EXPECT_EQ(Drawn()[0].color, (platform::Pixel{255, 0, 0, 102}));
}

TEST_F(ParticleSystemTest, UnderACanvasItIsDrawnOnceAndFadesWithItsGroup) {
    // A camera is present too, so a system that it drew as well as the canvas would give two
    // quads.
    Spawn<Camera>().orthographicSize = 5000;
    SceneObject& canvas = AddCanvas();
    canvas.Add<CanvasGroup>().SetAlpha(0.2f);
    AddSystem(canvas, 1).Play();
    RunFrames();

    ASSERT_EQ(Drawn().size(), 1);
    EXPECT_EQ(Drawn()[0].transform.origin, MIDDLE);
    // The group's alpha of 0.2 times 255 is 51.
    EXPECT_EQ(Drawn()[0].color.a, 51);
}

TEST_F(ParticleSystemTest, TheSeedDecidesThePicture) {
    const auto picture = [this](std::uint64_t seed) {
        config.seed = seed;
        // The restart comes after the seed is set, so that the engine starts with it and earlier
        // random draws have no part in the picture.
        Restart();
        ParticleSystem& system = AddSystem(AddCanvas(), 20);
        system.effect.speed = {50, 300};
        system.Play();
        RunFrames(10);
        return Display::Get().Picture().Quads();
    };
    EXPECT_EQ(picture(7), picture(7));
    EXPECT_NE(picture(7), picture(8));
}

TEST_F(ParticleSystemTest, EveryParticleArrivesWithinItsLifetimeAtAnyDistanceAndFrameRate) {
    for (const float distance : {0.0f, 300.0f, 1e6f}) {
        for (const float frame : {0.1f, 0.001f}) {
            ParticleSystem& system = AddSystem(AddCanvas());
            system.effect.speed = {5000};
            ParticleAttractor& attractor = AddAttractor(system);
            // Adding a number to a vector adds it to both axes, so the attractor stands off
            // diagonally.
            attractor.Owner().SetPosition({MIDDLE + distance, 0});
            int arrivals = 0;
            attractor.onArrival.Add(&system, [&arrivals] { ++arrivals; });

            system.Play();
            // The run of 0.7 seconds is longer than the lifetime of 0.5. Rounding keeps 0.7 / 0.1
            // at seven frames even if the division falls just short of it.
            for (int i = 0; i < RoundToInt(0.7f / frame); ++i) {
                runtime->RunFrame(frame);
            }
            EXPECT_EQ(arrivals, 3) << distance << " away, frames of " << frame;
        }
    }
}

TEST_F(ParticleSystemTest, AParticleIsLastSeenAtTheAttractor) {
    ParticleSystem& system = AddSystem(AddCanvas(), 1);
    system.effect.speed = {200};
    // The scale must not shift where the particle ends up, as the attractor's place is not scaled
    // with the system.
    system.Owner().SetLocalScale(3);
    AddAttractor(system).Owner().SetPosition({60, 900, 0});
    system.Play();

    Vec2 lastSeen{};
    while (!system.IsFinished()) {
        // Short frames keep the last picture before the arrival close to the attractor.
        runtime->RunFrame(0.001f);
        if (!Drawn().empty()) lastSeen = Drawn()[0].transform.origin;
    }
    EXPECT_LT(glm::distance(lastSeen, Vec2(60, 900)), 5);
}

TEST_F(ParticleSystemTest, AnArrivalHandlerMayEndTheSystem) {
    // The number is how many arrivals are expected. Stop lets the living particles fly on, so all
    // three arrive; the other calls take them away, so the first arrival is the last.
    const std::pair<std::function<void(ParticleSystem&)>, int> cases[] = {
        {[](ParticleSystem& system) { system.Stop(); }, 3},
        {[](ParticleSystem& system) { system.StopAndClear(); }, 1},
        {[](ParticleSystem& system) { system.Owner().SetActive(false); }, 1},
        {[](ParticleSystem& system) { system.Owner().DestroyNow(); }, 1},
    };
    for (const auto& each : cases) {
        ParticleSystem& system = AddSystem(Scene());
        int arrivals = 0;
        // The scene owns the handler, so destroying the system doesn't end the subscription, and a
        // count of one shows that the system itself stopped.
        AddAttractor(system).onArrival.Add(&Scene(), [&] {
            ++arrivals;
            each.first(system);
        });
        system.Play();
        RunSeconds(1);
        // In the last case the system is gone by now, so the check uses the count alone.
        EXPECT_EQ(arrivals, each.second);
    }
}

}  // namespace
}  // namespace engine
