#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A sequence trial draws short sequences of ordinary calls from seeds, holds each step to an
// oracle or a model, and shrinks a sequence that fails to one from which no step can be taken
// away, printed as a case for a table test. Its short form runs fixed seeds in every test run;
// scripts/trials asks for the long form, which draws fresh seeds for as long as it is given.

namespace support {

/// Whether scripts/trials asked for the long form.
bool IsLongTrial();

/// The seeds of one trial. The short form gives the fixed ones. The long form draws fresh ones,
/// printing each before it is tried so that a run that dies can be taken up again, until the
/// seconds in `SPILLWAY_TRIAL_SECONDS` (600 by default) have passed since it was made.
class TrialSeeds {
public:
    explicit TrialSeeds(std::vector<std::uint64_t> fixed);

    /// The next seed, or none once the trial has run its course.
    std::optional<std::uint64_t> Next();
    /// How many seeds it has given.
    int Given() const { return _given; }

    /// The long form's budget.
    static std::chrono::seconds LongFormLength();

private:
    std::vector<std::uint64_t> _fixed;
    std::optional<std::chrono::steady_clock::time_point> _deadline;
    std::uint64_t _fresh = 0;
    int _given = 0;
};

/// Shrinks a sequence for which `fails` holds, and gives what is left: first runs of steps are
/// taken away, from half of the sequence down to single steps, for as long as it still fails;
/// then each step that is left is put in the place of each of its `simpler` forms in turn, the
/// first that still fails kept, and the whole begins again until nothing changes. So no single
/// step can be taken from the result, nor made simpler, and it still fails.
///
/// `fails` is called with candidates only, never with the sequence it was given, and must give
/// the same answer for the same candidate: a trial that is not repeatable shrinks to noise.
template <class Step>
std::vector<Step> Shrink(std::vector<Step> steps,
                         const std::function<bool(const std::vector<Step>&)>& fails,
                         const std::function<std::vector<Step>(const Step&)>& simpler = {}) {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t run = std::max<std::size_t>(steps.size() / 2, 1); run > 0;) {
            bool removed = false;
            for (std::size_t start = 0; start < steps.size();) {
                std::vector<Step> candidate;
                candidate.reserve(steps.size());
                const std::size_t end = std::min(start + run, steps.size());
                candidate.insert(candidate.end(), steps.begin(), steps.begin() + start);
                candidate.insert(candidate.end(), steps.begin() + end, steps.end());
                if (fails(candidate)) {
                    steps = std::move(candidate);
                    removed = changed = true;
                } else {
                    start += run;
                }
            }
            // Runs of one are tried again after any removal, since taking one step away can
            // make another one needless.
            if (run > 1) {
                run /= 2;
            } else if (!removed) {
                run = 0;
            }
        }
        if (!simpler) break;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            for (Step& form : simpler(steps[i])) {
                std::vector<Step> candidate = steps;
                candidate[i] = std::move(form);
                if (fails(candidate)) {
                    steps = std::move(candidate);
                    changed = true;
                    break;
                }
            }
        }
    }
    return steps;
}

}  // namespace support
