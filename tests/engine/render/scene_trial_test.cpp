#include <random>

#include <fmt/core.h>

#include "support/scene_sequence.h"
#include "support/sequence_trial.h"

namespace support {
namespace {

/// Steps of one sequence, frames among them.
constexpr int LENGTH = 40;

/// Under the sanitizers a sequence costs several times as much, so the short form tries fewer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int FIXED_SEEDS = 100;
#else
constexpr int FIXED_SEEDS = 200;
#endif

std::vector<std::uint64_t> FixedSeeds() {
    std::vector<std::uint64_t> seeds;
    for (int seed = 1; seed <= FIXED_SEEDS; ++seed) {
        seeds.push_back(static_cast<std::uint64_t>(seed));
    }
    return seeds;
}

/// The same step with fewer of its numbers set, for the shrinker to try.
std::vector<SceneStep> Simpler(const SceneStep& step) {
    std::vector<SceneStep> forms;
    for (int SceneStep::*field : {&SceneStep::y, &SceneStep::x, &SceneStep::other}) {
        if (step.*field == 0) continue;
        SceneStep form = step;
        form.*field = 0;
        forms.push_back(form);
    }
    return forms;
}

class SceneTrial : public SceneSequence {};

TEST_F(SceneTrial, EveryFrameIsTheWholePicture) {
    TrialSeeds seeds(FixedSeeds());
    while (const std::optional<std::uint64_t> seed = seeds.Next()) {
        std::mt19937_64 random(*seed);
        const SceneSteps steps = DrawSceneSteps(random, LENGTH);
        const std::optional<std::string> failure = Play(steps);
        if (!failure) continue;

        const SceneSteps shrunk = Shrink<SceneStep>(
            steps, [this](const SceneSteps& candidate) { return Play(candidate).has_value(); },
            Simpler);
        FAIL() << fmt::format("seed {}: {}\nshrunk to {} steps, which fail at {}:\n{}", *seed,
                              *failure, shrunk.size(), Play(shrunk).value_or("nothing"),
                              ToCode(shrunk));
    }
    RecordProperty("sequences", seeds.Given());
}

}  // namespace
}  // namespace support
