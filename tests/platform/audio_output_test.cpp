/*
 * Plays generated tones and checks what comes out. The loopback tests render a stretch of sound on
 * request and measure its frequency or peak, so they need no audio device. The last test opens the
 * system output in a child process, because it changes environment variables and ends with an exit
 * code.
 */
#include "platform/audio_output.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "support/tones.h"

namespace platform {
namespace {

using support::Frequency;
using support::Peak;
using support::Tone;

TEST(AudioOutput, PitchTwoIsAnOctaveHigherAndOverInHalfTheTime) {
    const auto audio = LoopbackAudio::Open();
    const auto source = audio->CreateSource();

    source->Play("a", Tone(440, 1), 1, 1);
    EXPECT_NEAR(Frequency(audio->Render(0.6f)), 440, 3);
    EXPECT_TRUE(source->IsPlaying());

    // At pitch 2 the one-second tone lasts 0.5 s. The first 0.45 s stay inside it for the
    // measurement, and 0.15 s more make 0.6 s, past its end. The same 0.6 s at pitch 1 left the
    // source playing.
    source->Play("a", Tone(440, 1), 1, 2);
    EXPECT_NEAR(Frequency(audio->Render(0.45f)), 880, 3);
    audio->Render(0.15f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioOutput, GainScalesTheSoundAndANonsensicalOneIsSilent) {
    const auto audio = LoopbackAudio::Open();
    const auto source = audio->CreateSource();
    const auto peakAt = [&](float gain) {
        source->Play("a", Tone(440, 1), gain, 1);
        // The first tenth of a second is thrown away, so the peak is not taken from the moment
        // when the sound starts.
        audio->Render(0.1f);
        return Peak(audio->Render(0.1f));
    };

    const float full = peakAt(1);
    EXPECT_GT(full, 0.3f);
    EXPECT_NEAR(peakAt(0.25f), full / 4, 0.01f);
    EXPECT_LT(peakAt(-1), 0.001f);
}

TEST(AudioOutput, ASourceMayOutliveItsOutput) {
    auto audio = LoopbackAudio::Open();
    const auto source = audio->CreateSource();
    audio.reset();

    source->Play("a", Tone(440, 0.1), 1, 1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioOutputDeathTest, WithNoDeviceThereIsSilenceAndNoComplaint) {
    // A fresh process, since the library reads its settings once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [] {
        unsetenv("ALSOFT_LOGLEVEL");
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        // The output is a temporary that is gone after this statement, so the source is used
        // without it here too.
        auto source = OpenSystemAudio()->CreateSource();
        bool played = false;
        for (int attempt = 0; attempt < 10; ++attempt) {
            source->Play("a", Tone(440, 1), 1, 1);
            played |= source->IsPlaying();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // `_Exit` runs no destructors, so the source is released by hand to bring its cleanup
        // under the check for silence on stderr.
        source.reset();
        std::_Exit(played ? 1 : 0);
    };

    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(0), testing::Eq(""));
}

}  // namespace
}  // namespace platform
