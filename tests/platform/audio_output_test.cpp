#include "platform/audio_output.h"

#include <gtest/gtest.h>

#include "support/tones.h"

namespace platform {
namespace {

using support::Frequency;
using support::Peak;
using support::Tone;

TEST(AudioOutput, PitchTwoIsAnOctaveHigherAndOverInHalfTheTime) {
    const auto audio = LoopbackAudio::Open();
    const auto source = audio->CreateSource();

    source->Play(Tone("a", 440, 1), 1, 1);
    EXPECT_NEAR(Frequency(audio->Render(0.6f)), 440, 3);
    EXPECT_TRUE(source->IsPlaying());

    source->Play(Tone("a", 440, 1), 1, 2);
    EXPECT_NEAR(Frequency(audio->Render(0.45f)), 880, 3);
    audio->Render(0.15f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioOutput, GainScalesTheSoundAndANonsensicalOneIsSilent) {
    const auto audio = LoopbackAudio::Open();
    const auto source = audio->CreateSource();
    const auto peakAt = [&](float gain) {
        source->Play(Tone("a", 440, 1), gain, 1);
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

    source->Play(Tone("a", 440, 0.1), 1, 1);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace platform
