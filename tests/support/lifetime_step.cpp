#include "support/lifetime_step.h"

#include <array>
#include <random>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "support/sequence_trial.h"

namespace support::lifetimes {
namespace {

constexpr std::array OP_NAMES{"AddObject",    "AddComponent", "Destroy",      "DestroyNow",
                              "SetActive",    "SetEnabled",   "SetParent",    "Listen",
                              "Remove",       "RemoveAll",    "Clear",        "Raise",
                              "RemakeEvent",  "StartTask",    "StartRoutine", "Complete",
                              "CancelSource", "RunFrames",    "ResetStatics"};
constexpr std::array WHEN_NAMES{"Now", "OnEnable", "OnDisable", "OnDestroy", "InHandler"};
constexpr int FIELDS = 8;

/// How often each operation is drawn, in the order of `Op`.
constexpr std::array WEIGHTS{3, 8, 1, 2, 5, 8, 2, 18, 5, 2, 1, 18, 1, 8, 4, 3, 1, 5, 1};
static_assert(WEIGHTS.size() == OP_NAMES.size());
/// What a handler mostly does, since a raise is where most of the rules meet: it ends the
/// subscriptions of others, listens again, raises again or destroys.
constexpr std::array IN_HANDLER{Op::SetEnabled, Op::SetEnabled,  Op::SetActive,   Op::Remove,
                                Op::Remove,     Op::RemoveAll,   Op::RemoveAll,   Op::Clear,
                                Op::Clear,      Op::Listen,      Op::Listen,      Op::Raise,
                                Op::DestroyNow, Op::RemakeEvent, Op::AddComponent};

/// What a component's `OnEnable`, `OnDisable` or `OnDestroy` mostly does: switches itself or
/// others, listens, starts a task, raises or adds.
constexpr std::array IN_HOOK{Op::SetEnabled,   Op::SetEnabled, Op::Listen, Op::Listen,
                             Op::Listen,       Op::StartTask,  Op::Raise,  Op::SetActive,
                             Op::AddComponent, Op::DestroyNow};

/// Those that only a step of its own may make: they end waits that a routine may hear of, and
/// the model knows when routines stop only between calls that it sees.
bool IsTopLevelOnly(Op op) {
    return op == Op::Complete || op == Op::CancelSource || op == Op::RunFrames;
}

}  // namespace

std::string Code(const std::vector<Step>& steps) {
    std::string code = "{\n";
    for (const Step& step : steps) {
        std::string fields;
        const auto add = [&fields](const char* name, int value, int usual) {
            if (value != usual) fields += fmt::format(", .{} = {}", name, value);
        };
        if (step.when != When::Now) {
            fields += fmt::format(", .when = When::{}", WHEN_NAMES.at(static_cast<int>(step.when)));
        }
        add("by", step.by, 0);
        fields += fmt::format(", .op = Op::{}", OP_NAMES.at(static_cast<int>(step.op)));
        add("a", step.a, 0);
        add("b", step.b, 0);
        add("c", step.c, 0);
        add("d", step.d, 0);
        add("turn", step.turn, 0);
        code += "    {" + fields.substr(2) + "},\n";
    }
    return code + "}";
}

std::string Encode(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) {
        text += fmt::format("{} {} {} {} {} {} {} {} ", static_cast<int>(step.when), step.by,
                            static_cast<int>(step.op), step.a, step.b, step.c, step.d, step.turn);
    }
    return text;
}

std::vector<Step> Decode(const std::string& text) {
    std::istringstream in(text);
    std::vector<Step> steps;
    std::array<int, FIELDS> field{};
    while (in >> field[0]) {
        for (int i = 1; i < FIELDS; ++i) {
            if (!(in >> field.at(i))) throw std::invalid_argument("a step is cut short: " + text);
        }
        if (field[0] < 0 || field[0] >= static_cast<int>(WHEN_NAMES.size()) || field[2] < 0 ||
            field[2] >= static_cast<int>(OP_NAMES.size())) {
            throw std::invalid_argument("no such step: " + text);
        }
        steps.push_back({static_cast<When>(field[0]), field[1], static_cast<Op>(field[2]), field[3],
                         field[4], field[5], field[6], field[7]});
    }
    return steps;
}

std::vector<Step> Simpler(const Step& step) {
    std::vector<Step> forms;
    if (step.when != When::Now) {
        Step form = step;
        form.when = When::Now;
        form.by = 0;
        forms.push_back(form);
    }
    for (Step& form :
         ZeroedForms(step, {&Step::by, &Step::a, &Step::b, &Step::c, &Step::d, &Step::turn})) {
        forms.push_back(form);
    }
    return forms;
}

std::vector<Step> Generate(std::mt19937_64& random, int length) {
    const auto below = [&random](int count) {
        return static_cast<int>(random() % static_cast<std::uint64_t>(count));
    };
    std::discrete_distribution<int> drawOp(WEIGHTS.begin(), WEIGHTS.end());

    std::vector<Step> steps;
    for (int i = 0; i < length; ++i) {
        Step step;
        // Components first, so that most steps have someone to act on.
        step.op = i < 3 ? Op::AddComponent : static_cast<Op>(drawOp(random));
        // Often a hook's steps come in runs, as a component's code makes several calls in one
        // `OnEnable`: what the first changes, the next must heed.
        const bool goesOn = !steps.empty() && steps.back().when != When::Now && below(100) < 50;
        if (i >= 3 && !IsTopLevelOnly(step.op) && (goesOn || below(100) < 40)) {
            step.when = goesOn ? steps.back().when : static_cast<When>(1 + below(4));
            step.by = goesOn ? steps.back().by : below(7);
            if (below(100) < 60) {
                const auto pick = [&below](const auto& ops) {
                    return ops.at(static_cast<std::size_t>(below(static_cast<int>(ops.size()))));
                };
                step.op = step.when == When::InHandler ? pick(IN_HANDLER) : pick(IN_HOOK);
            }
        }
        step.a = below(5);
        step.b = below(2);
        step.c = below(3);
        step.d = below(3);
        step.turn = below(3) - 1;
        switch (step.op) {
            case Op::AddObject:
            case Op::SetParent:
                step.a = below(7) - 1;
                step.b = below(7) - 1;
                break;
            case Op::AddComponent:
            case Op::Destroy:
            case Op::DestroyNow: step.a = below(6); break;
            case Op::SetActive:
                step.a = below(6);
                step.b = below(2);
                break;
            case Op::SetEnabled: step.b = below(2); break;
            case Op::Clear:
            case Op::Raise:
            case Op::RemakeEvent:
            case Op::Complete:
            case Op::CancelSource: step.a = below(2); break;
            case Op::StartTask: step.c = below(4); break;
            case Op::RunFrames: step.a = 1 + below(3); break;
            default: break;
        }
        // A component's own calls mostly act on itself, as a component's code does.
        const bool onComponent = step.op == Op::SetEnabled || step.op == Op::Listen ||
                                 step.op == Op::Remove || step.op == Op::RemoveAll ||
                                 step.op == Op::StartTask || step.op == Op::StartRoutine;
        if (step.when != When::Now && onComponent && below(4) != 0) step.a = step.by;
        steps.push_back(step);
    }
    return steps;
}

}  // namespace support::lifetimes
