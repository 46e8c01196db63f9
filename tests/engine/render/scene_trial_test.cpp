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

class SceneTrial : public SceneSequence {};

TEST_F(SceneTrial, EveryFrameIsTheWholePicture) {
    TrialSeeds seeds(FIXED_SEEDS);
    // Only the sequences drawn are counted, not the shrinker's.
    SceneTally counts;
    SceneSteps drawn;
    const SequenceTrial<SceneStep> trial{
        .draw =
            [&](std::mt19937_64& random) {
                drawn = DrawSceneSteps(random, LENGTH);
                counts.Draw(drawn);
                return drawn;
            },
        .play =
            [&](const SceneSteps& steps) {
                tally = steps == drawn ? &counts : nullptr;
                return Play(steps);
            },
        .simpler =
            [](const SceneStep& step) {
                return ZeroedForms(step, {&SceneStep::y, &SceneStep::x, &SceneStep::other});
            },
        .code = ToCode,
    };
    for (const std::string& finding : RunTrial(seeds, trial)) {
        ADD_FAILURE() << finding;
    }
    RecordProperty("sequences", seeds.Given());
    counts.Print();
    // Over every sequence played, the shrinker's too.
    const PictureOracle& oracle = Oracle();
    fmt::print(
        "[ MEASURED ] {} frames checked, {} painted and compared ({} in the window, {} held to a "
        "fresh painter alone for emptying the atlas, {} in which that painter emptied its own too, "
        "{} with quads moving)\n",
        oracle.checked, oracle.compared, oracle.inWindow, oracle.emptied, oracle.bothEmptied,
        oracle.moving);
}

}  // namespace
}  // namespace support
