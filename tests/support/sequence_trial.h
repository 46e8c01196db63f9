#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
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
/// seconds in `SPILLWAY_TRIAL_SECONDS` (600 by default) have passed since it was made. Seeds in
/// `SPILLWAY_TRIAL_SEEDS`, apart by spaces, take the place of both: a seed that either printed is
/// tried again so.
class TrialSeeds {
public:
    explicit TrialSeeds(std::vector<std::uint64_t> fixed);
    /// The short form's seeds are 1 to `fixedCount`.
    explicit TrialSeeds(int fixedCount);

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

/// The forms of `step` with one of `fields` set to 0, each that is not 0 already: what a
/// shrinker tries in place of a step whose numbers say how much, or which.
template <class Step>
std::vector<Step> ZeroedForms(const Step& step, std::initializer_list<int Step::*> fields) {
    std::vector<Step> forms;
    for (int Step::*field : fields) {
        if (step.*field == 0) continue;
        Step form = step;
        form.*field = 0;
        forms.push_back(form);
    }
    return forms;
}

/// A paragraph of `RunTrial`'s: the seed and what failed, and if it was shrunk, when it was found
/// and shrunk, to how many steps, how those fail, and the code.
std::string DescribeFinding(std::uint64_t seed, const std::string& failure);
std::string DescribeFinding(std::uint64_t seed, const std::string& failure, double foundAfter,
                            double shrunkAfter, std::size_t length,
                            const std::string& shrunkFailure, const std::string& code);

/// What a trial does with sequences of one kind of step.
template <class Step>
struct SequenceTrial {
    using Steps = std::vector<Step>;

    /// A sequence from a generator seeded for it.
    std::function<Steps(std::mt19937_64&)> draw;
    /// Plays the sequence from the start, as often as it is asked, and gives the first thing that
    /// went wrong, or nothing.
    std::function<std::optional<std::string>(const Steps&)> play;
    /// The simpler forms of a step, for the shrinker; none if unset.
    std::function<Steps(const Step&)> simpler;
    /// The sequence as code for a case of the table test.
    std::function<std::string(const Steps&)> code;
    /// How many of the failing sequences are shrunk; those after are only named, since shrinking
    /// takes a while.
    int shrunkAtMost = 1;
};

/// Plays a sequence drawn from each seed, and gives what went wrong: for each failing seed a
/// paragraph with the seed and its failure, and for the first few the sequence shrunk, as code,
/// with how long it took to find and to shrink.
template <class Step>
std::vector<std::string> RunTrial(TrialSeeds& seeds, const SequenceTrial<Step>& trial) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::string> findings;
    while (const std::optional<std::uint64_t> seed = seeds.Next()) {
        std::mt19937_64 random(*seed);
        const std::vector<Step> steps = trial.draw(random);
        const std::optional<std::string> failure = trial.play(steps);
        if (!failure) continue;
        if (static_cast<int>(findings.size()) >= trial.shrunkAtMost) {
            findings.push_back(DescribeFinding(*seed, *failure));
            continue;
        }
        const double found = seconds();
        const std::vector<Step> shrunk = Shrink<Step>(
            steps,
            [&trial](const std::vector<Step>& candidate) {
                return trial.play(candidate).has_value();
            },
            trial.simpler);
        findings.push_back(DescribeFinding(*seed, *failure, found, seconds(), shrunk.size(),
                                           trial.play(shrunk).value_or("nothing"),
                                           trial.code(shrunk)));
    }
    return findings;
}

}  // namespace support
