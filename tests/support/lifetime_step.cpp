#include "support/lifetime_step.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "support/sequence_trial.h"

namespace support::lifetimes {
namespace {

constexpr std::array OP_NAMES{
    "AddObject",    "AddComponent", "Destroy",      "DestroyNow",      "SetActive",
    "SetEnabled",   "SetParent",    "Listen",       "Remove",          "RemoveAll",
    "Clear",        "Raise",        "RemakeEvent",  "StartTask",       "StartRoutine",
    "Complete",     "CancelSource", "RunFrames",    "ResetStatics",    "Place",
    "StartTween",   "GrowTween",    "KillTween",    "CompleteTween",   "Load",
    "ReleaseLoad",  "LoadAll",      "CancelToken",  "AddHandler",      "RecordListen",
    "EndRecord",    "CopyEvent",    "UseDestroyed", "Instantiate",     "PlayParticles",
    "EndParticles", "AddPlayer",    "PlayFeedback", "AddTarget",       "SwitchTarget",
    "Touch",        "WaitRoutine",  "StopRoutine",  "StopAllRoutines", "LoadScene",
    "SwitchScene",  "Quit"};
static_assert(OP_NAMES.size() == OP_COUNT);
constexpr std::array WHEN_NAMES{"Now",
                                "OnEnable",
                                "OnDisable",
                                "OnDestroy",
                                "InHandler",
                                "OnAttach",
                                "OnCreate",
                                "OnStart",
                                "OnPhysicsStep",
                                "OnUpdate",
                                "OnAfterUpdate",
                                "OnParentChanged",
                                "OnPlacementChanged",
                                "OnQuit",
                                "AfterWait",
                                "InTween",
                                "OnArrival",
                                "OnTouch"};
static_assert(WHEN_NAMES.size() == WHEN_COUNT);
constexpr int FIELDS = 8;

/// How often each operation is drawn, in the order of `Op`.
constexpr std::array WEIGHTS{3, 8, 1, 2, 5, 8, 6, 18, 5, 2, 1, 18, 1, 14, 4, 4,
                             2, 6, 1, 8, 9, 2, 2, 2,  6, 2, 2, 3,  5, 5,  3, 2,
                             4, 3, 3, 3, 2, 3, 2, 2,  4, 6, 2, 2,  2, 1,  1};
static_assert(WEIGHTS.size() == OP_NAMES.size());
/// What a handler mostly does, since a raise is where most of the rules meet: it ends the
/// subscriptions of others, listens again, raises again or destroys.
constexpr std::array IN_HANDLER{
    Op::SetEnabled, Op::SetEnabled,  Op::SetActive,    Op::Remove,   Op::Remove,     Op::RemoveAll,
    Op::RemoveAll,  Op::Clear,       Op::Clear,        Op::Listen,   Op::Listen,     Op::Raise,
    Op::DestroyNow, Op::RemakeEvent, Op::AddComponent, Op::Complete, Op::CancelToken};

/// What a component's `OnEnable`, `OnDisable` or `OnDestroy` mostly does: switches itself or
/// others, listens, starts a task, raises or adds.
constexpr std::array IN_HOOK{Op::SetEnabled,   Op::SetEnabled, Op::Listen,   Op::Listen,
                             Op::Listen,       Op::StartTask,  Op::Raise,    Op::SetActive,
                             Op::AddComponent, Op::DestroyNow, Op::Complete, Op::CancelSource,
                             Op::CancelToken};

/// What the other calls of a component, and code after a wait, mostly do: change the object
/// that they run on, under the walk that called them, or start and end what waits.
constexpr std::array ON_OWN{Op::DestroyNow,  Op::DestroyNow, Op::AddComponent, Op::AddComponent,
                            Op::SetParent,   Op::SetActive,  Op::AddObject,    Op::Place,
                            Op::Destroy,     Op::StartTask,  Op::StartTween,   Op::Listen,
                            Op::ReleaseLoad, Op::Raise,      Op::SetEnabled,   Op::LoadAll};

/// What a tween's callbacks mostly do: end their target, grow, kill, complete or start tweens.
constexpr std::array IN_TWEEN{Op::DestroyNow, Op::DestroyNow, Op::Destroy,   Op::GrowTween,
                              Op::GrowTween,  Op::GrowTween,  Op::KillTween, Op::CompleteTween,
                              Op::StartTween, Op::SetParent,  Op::SetActive, Op::Raise};

/// What the code after a wait mostly does: destroy, cancel, release, start, listen, reset.
constexpr std::array AFTER_WAIT{
    Op::DestroyNow,  Op::Destroy,        Op::KillTween,    Op::ReleaseLoad,  Op::ReleaseLoad,
    Op::ReleaseLoad, Op::ReleaseLoad,    Op::StartTask,    Op::StartTask,    Op::StartRoutine,
    Op::StartTween,  Op::Listen,         Op::Raise,        Op::ResetStatics, Op::SetEnabled,
    Op::Load,        Op::Complete,       Op::CancelSource, Op::CancelToken,  Op::WaitRoutine,
    Op::StopRoutine, Op::StopAllRoutines};

/// What an arrival's handler mostly does: ends its system, its attractor or their objects.
constexpr std::array ON_ARRIVAL{Op::EndParticles,  Op::EndParticles, Op::EndParticles,
                                Op::DestroyNow,    Op::SetActive,    Op::Destroy,
                                Op::PlayParticles, Op::Raise};

/// What a touch's callback mostly does: ends its own target's object, or another target.
constexpr std::array ON_TOUCH{Op::DestroyNow,   Op::DestroyNow, Op::SetActive, Op::SwitchTarget,
                              Op::SwitchTarget, Op::Destroy,    Op::AddTarget, Op::Touch};

bool NamesObject(Op op) {
    return op == Op::AddObject || op == Op::AddComponent || op == Op::Destroy ||
           op == Op::DestroyNow || op == Op::SetActive || op == Op::SetParent || op == Op::Place ||
           op == Op::StartTween || op == Op::UseDestroyed || op == Op::Instantiate ||
           op == Op::PlayParticles || op == Op::AddPlayer;
}

/// Those that only a step of its own may make: a frame is not run from inside one.
bool IsTopLevelOnly(Op op) {
    return op == Op::RunFrames;
}

}  // namespace

const char* NameOf(Op op) {
    return OP_NAMES.at(static_cast<std::size_t>(op));
}

const char* NameOf(When when) {
    return WHEN_NAMES.at(static_cast<std::size_t>(when));
}

const char* ModuleOf(Op op) {
    switch (op) {
        case Op::Listen:
        case Op::Remove:
        case Op::RemoveAll:
        case Op::Clear:
        case Op::Raise:
        case Op::RemakeEvent:
        case Op::AddHandler:
        case Op::RecordListen:
        case Op::EndRecord:
        case Op::CopyEvent: return "events";
        case Op::StartTask:
        case Op::CancelToken:
        case Op::Complete:
        case Op::CancelSource:
        case Op::RunFrames: return "tasks";
        case Op::StartRoutine:
        case Op::WaitRoutine:
        case Op::StopRoutine:
        case Op::StopAllRoutines: return "routines";
        case Op::ResetStatics: return "statics";
        case Op::StartTween:
        case Op::GrowTween:
        case Op::KillTween:
        case Op::CompleteTween: return "tweens";
        case Op::Load:
        case Op::ReleaseLoad:
        case Op::LoadAll:
        case Op::LoadScene: return "loads";
        case Op::SwitchScene:
        case Op::Quit: return "scenes";
        case Op::PlayParticles:
        case Op::EndParticles: return "particles";
        case Op::AddPlayer:
        case Op::PlayFeedback: return "sound";
        case Op::AddTarget:
        case Op::SwitchTarget:
        case Op::Touch: return "pointers";
        default: return "scene";
    }
}

void Reach::Add(const Reach& other) {
    const auto add = [](std::vector<int>& to, const std::vector<int>& from) {
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            to[i] += from[i];
    };
    add(opsDrawn, other.opsDrawn);
    add(opsRan, other.opsRan);
    add(hooksDrawn, other.hooksDrawn);
    add(hooksRan, other.hooksRan);
    add(kindsRan, other.kindsRan);
    add(routineKindsRan, other.routineKindsRan);
    add(lateLifetimes, other.lateLifetimes);
}

std::string Reach::Encode() const {
    std::string text;
    for (const std::vector<int>* counts : {&opsDrawn, &opsRan, &hooksDrawn, &hooksRan, &kindsRan,
                                           &routineKindsRan, &lateLifetimes}) {
        for (const int count : *counts)
            text += fmt::format("{} ", count);
    }
    return text;
}

Reach Reach::Decode(const std::string& text) {
    std::istringstream in(text);
    Reach reach;
    for (std::vector<int>* counts :
         {&reach.opsDrawn, &reach.opsRan, &reach.hooksDrawn, &reach.hooksRan, &reach.kindsRan,
          &reach.routineKindsRan, &reach.lateLifetimes}) {
        for (int& count : *counts) {
            if (!(in >> count)) throw std::invalid_argument("the counts are cut short: " + text);
        }
    }
    return reach;
}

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
    // One sequence in four dwells on one module, whose calls it draws four times as often: the
    // faults that lie between several calls of a module come too rarely in a sequence that draws
    // from all of them alike.
    std::array weights = WEIGHTS;
    if (below(4) == 0) {
        const char* const module = ModuleOf(static_cast<Op>(below(OP_COUNT)));
        for (int op = 0; op < OP_COUNT; ++op) {
            if (std::string_view(ModuleOf(static_cast<Op>(op))) == module) {
                weights.at(static_cast<std::size_t>(op)) *= 4;
            }
        }
    }
    std::discrete_distribution<int> drawOp(weights.begin(), weights.end());

    std::vector<Step> steps;
    for (int i = 0; i < length; ++i) {
        // Now and then, two waiters on one load that is still to come, the first of which lets it
        // go in its code after the wait: those who wait still must be cancelled. Drawn step by
        // step, it comes too rarely. Components 0 to 2 are there from the start, and -1 names
        // the newest load.
        if (i >= 3 && i + 4 <= length && below(100) < 2) {
            const int first = below(3);
            steps.push_back({.op = Op::Load, .a = below(4)});
            steps.push_back({.when = When::AfterWait, .by = first, .op = Op::ReleaseLoad, .a = -1});
            steps.push_back({.op = Op::StartTask, .a = first, .b = 4, .c = -1});
            steps.push_back({.op = Op::StartTask, .a = below(3), .b = 4, .c = -1});
            i += 3;
            continue;
        }
        // Now and then, a system whose listener ends something as its particles arrive, a sound
        // asked for again after its player's end, at once or as a wait ends, or a tap on a target
        // whose callbacks end targets: each needs frames, or a request before the end, that
        // single draws seldom give.
        if (i >= 3 && i + 5 <= length && below(100) < 2) {
            const int pick = below(3);
            const int by = below(3);
            const std::size_t before = steps.size();
            if (pick == 0) {
                steps.push_back({.op = Op::PlayParticles, .a = below(3), .b = by, .c = below(3)});
                steps.push_back({.when = When::OnArrival,
                                 .by = by,
                                 .op = ON_ARRIVAL.at(static_cast<std::size_t>(below(6))),
                                 .a = OWN,
                                 .b = below(6)});
                if (steps.back().op == Op::EndParticles) steps.back().a = -1;
                steps.push_back({.op = Op::RunFrames, .a = 3});
            } else if (pick == 1) {
                steps.push_back({.op = Op::AddPlayer, .a = below(3)});
                steps.push_back({.op = Op::PlayFeedback, .a = by, .b = -1});
                steps.push_back(
                    {.op = below(2) == 0 ? Op::DestroyNow : Op::Destroy, .a = below(3)});
                steps.push_back({.op = Op::PlayFeedback, .a = by, .b = -1});
                if (below(2) == 0) {
                    steps.back().when = When::AfterWait;
                    steps.back().by = by;
                }
            } else {
                steps.push_back({.op = Op::AddTarget, .b = below(2)});
                steps.push_back({.when = When::OnTouch,
                                 .by = below(2),
                                 .op = ON_TOUCH.at(static_cast<std::size_t>(below(6))),
                                 .a = below(2) == 0 ? OWN : below(3),
                                 .b = below(2)});
                steps.push_back({.op = Op::Touch});
                steps.push_back({.op = Op::Touch, .b = 1 + below(2)});
                steps.push_back({.op = Op::RunFrames, .a = 2});
            }
            i += static_cast<int>(steps.size() - before) - 1;
            continue;
        }
        // Now and then, a tween whose own callback acts on it or on its target, most often a
        // sequence that grows, is killed or completed from inside its step: a callback of a
        // tween that a later step starts is seldom drawn for that tween. The tweens are numbered
        // as the sequence starts them.
        if (i >= 3 && i + 3 <= length && below(100) < 2) {
            const int tween = static_cast<int>(std::ranges::count_if(steps, [](const Step& each) {
                return each.when == When::Now && each.op == Op::StartTween;
            }));
            const Op op = IN_TWEEN.at(static_cast<std::size_t>(below(IN_TWEEN.size())));
            steps.push_back(
                {.when = When::InTween,
                 .by = tween,
                 .op = op,
                 .a = op == Op::GrowTween || op == Op::KillTween || op == Op::CompleteTween ? tween
                                                                                            : OWN});
            steps.push_back({.op = Op::StartTween,
                             .a = below(3),
                             .b = below(4) == 0 ? 0 : 1,
                             .c = below(4),
                             .d = below(3)});
            steps.push_back({.op = Op::RunFrames, .a = 1 + below(3)});
            i += 2;
            continue;
        }
        // Now and then, a scene loaded in place of the one that stands, and awaited by a
        // component of that one: the load's completion destroys the requester, whose wait must
        // end with it. Drawn step by step, it comes too rarely. In the last third, since it ends
        // every object that the steps before it made.
        if (i >= length * 2 / 3 && i + 3 <= length && below(100) < 3) {
            steps.push_back({.op = Op::LoadScene});
            steps.push_back({.op = Op::StartTask, .a = below(3), .b = 10, .c = -1});
            steps.push_back({.op = Op::RunFrames, .a = 1 + below(2)});
            i += 2;
            continue;
        }
        // Now and then, a step carried by the `OnParentChanged` of one of components 0 to 2, and
        // then a move of its object below another. That call goes to the moved object's own
        // components alone, not to those below it, and a move drawn step by step seldom changes
        // the parent of the one object whose component carries steps: it comes too rarely.
        const int moving = i >= 3 && i + 2 <= length && below(100) < 1 ? below(3) : -1;
        Step step;
        // Components first, so that most steps have someone to act on.
        step.op = i < 3 ? Op::AddComponent : static_cast<Op>(drawOp(random));
        // Often a hook's steps come in runs, as a component's code makes several calls in one
        // `OnEnable`: what the first changes, the next must heed.
        const bool goesOn = !steps.empty() && steps.back().when != When::Now && below(100) < 50;
        if (moving >= 0 || (i >= 3 && !IsTopLevelOnly(step.op) && (goesOn || below(100) < 40))) {
            // Half of them in the calls where most of the rules of subscriptions meet.
            const When drawn =
                static_cast<When>(below(2) == 0 ? 1 + below(4) : 5 + below(WHEN_COUNT - 5));
            step.when = moving >= 0 ? When::OnParentChanged : goesOn ? steps.back().when : drawn;
            step.by = moving >= 0 ? moving
                      : goesOn    ? steps.back().by
                                  : below(step.when == When::InTween ? 3 : 7);
            if (IsTopLevelOnly(step.op) ||
                below(100) <
                    (step.when == When::InTween || step.when == When::AfterWait ? 80 : 60)) {
                const auto pick = [&below](const auto& ops) {
                    return ops.at(static_cast<std::size_t>(below(static_cast<int>(ops.size()))));
                };
                switch (step.when) {
                    case When::InHandler: step.op = pick(IN_HANDLER); break;
                    case When::InTween: step.op = pick(IN_TWEEN); break;
                    case When::AfterWait: step.op = pick(AFTER_WAIT); break;
                    case When::OnArrival: step.op = pick(ON_ARRIVAL); break;
                    case When::OnTouch: step.op = pick(ON_TOUCH); break;
                    case When::OnEnable:
                    case When::OnDisable:
                    case When::OnDestroy: step.op = pick(IN_HOOK); break;
                    default: step.op = pick(ON_OWN); break;
                }
            }
        }
        step.a = below(5);
        step.b = below(2);
        step.c = below(3);
        step.d = below(3);
        step.turn = below(3) - 1;
        switch (step.op) {
            case Op::AddObject:
                step.a = below(7) - 1;
                step.b = below(7) - 1;
                break;
            case Op::SetParent:
                // Mostly one of the first objects, where the components are, below another of
                // them or back to the scene: then its components hear `OnParentChanged`.
                step.a = below(3);
                step.b = below(5) - 1;
                break;
            case Op::AddComponent:
                step.a = below(6);
                step.b = below(3) == 0 ? 2 : 0;  // A third of them make their lifetime late.
                break;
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
            case Op::CancelSource:
            case Op::CancelToken: step.a = below(2); break;
            case Op::Load: step.a = below(4); break;
            case Op::SwitchScene:
                step.a = below(3);
                step.b = below(3);
                break;
            case Op::StartTask: {
                // Often a tween's end or a load, which several may await.
                constexpr std::array KINDS{0, 0, 1, 2, 3, 3, 4, 4, 4, 4, 1,
                                           5, 5, 6, 6, 7, 7, 8, 8, 9, 10};
                step.b = KINDS.at(static_cast<std::size_t>(below(static_cast<int>(KINDS.size()))));
                step.c = below(4);
                break;
            }
            case Op::RunFrames: step.a = 1 + below(3); break;
            case Op::EndRecord:
                step.a = below(2);
                step.b = below(3);
                break;
            case Op::CopyEvent: step.b = below(2); break;
            case Op::UseDestroyed:
                step.a = below(6);
                step.c = below(7);
                break;
            case Op::Instantiate:
                step.a = below(7) - 1;
                step.b = below(3);
                step.c = below(4);
                break;
            case Op::WaitRoutine:
                step.b = below(4);
                step.c = below(4);
                break;
            case Op::Place:
                step.a = below(6);
                step.b = below(3);
                step.c = below(4);
                break;
            case Op::StartTween:
                step.a = below(6);
                step.b = below(10) < 6 ? 1 : 0;
                step.c = below(4);
                break;
            case Op::GrowTween:
            case Op::KillTween:
            case Op::CompleteTween:
            case Op::ReleaseLoad: step.a = below(4); break;
            case Op::EndParticles: step.b = below(6); break;
            case Op::Touch: step.b = below(3); break;
            default: break;
        }
        // A component's own calls mostly act on itself, as a component's code does, and on its
        // own object; a tween's callbacks on their own tween and its target.
        const bool onComponent = step.op == Op::SetEnabled || step.op == Op::Listen ||
                                 step.op == Op::Remove || step.op == Op::RemoveAll ||
                                 step.op == Op::StartTask || step.op == Op::StartRoutine ||
                                 step.op == Op::LoadAll || step.op == Op::AddHandler ||
                                 step.op == Op::RecordListen || step.op == Op::PlayFeedback ||
                                 step.op == Op::WaitRoutine || step.op == Op::StopAllRoutines;
        const bool onTween =
            step.op == Op::GrowTween || step.op == Op::KillTween || step.op == Op::CompleteTween;
        if (step.when == When::InTween) {
            if (onTween && below(4) != 0) step.a = step.by;
        } else if (step.when != When::Now && onComponent && below(4) != 0) {
            step.a = step.by;
        }
        if (step.when != When::Now && NamesObject(step.op) && below(100) < 60) step.a = OWN;
        // Half of the handlers given to an event directly or through a record are one that was
        // subscribed before in some way: then two subscriptions of one handler may stand side by
        // side, each to be ended by whoever made it.
        if ((step.op == Op::AddHandler || step.op == Op::RecordListen) && below(2) == 0) {
            const auto earlier = std::find_if(steps.rbegin(), steps.rend(), [](const Step& each) {
                return each.op == Op::Listen || each.op == Op::AddHandler ||
                       each.op == Op::RecordListen;
            });
            if (earlier != steps.rend()) {
                step.a = earlier->a;
                step.b = earlier->b;
                step.c = earlier->c;
                if (earlier->op == Op::RecordListen) step.d = earlier->d;
            }
        }
        steps.push_back(step);
        if (moving >= 0) {
            // The component's object, as its step 0 to 2 put it, moves by a change that the first
            // layout allows: O0 below O1, O1 below O0 or O2, O2 below O1 or back to the scene.
            const int object = steps.at(static_cast<std::size_t>(moving)).a % 3;
            constexpr std::array<std::array<int, 2>, 3> PARENTS{{{1, 1}, {0, 2}, {1, -1}}};
            steps.push_back({.op = Op::SetParent,
                             .a = object,
                             .b = PARENTS.at(static_cast<std::size_t>(object))
                                      .at(static_cast<std::size_t>(below(2)))});
            ++i;
        }
    }
    return steps;
}

}  // namespace support::lifetimes
