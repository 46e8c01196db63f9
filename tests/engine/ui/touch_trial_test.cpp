#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <fmt/core.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "support/finger_model.h"
#include "support/interface_fixture.h"
#include "support/pointer_oracle.h"
#include "support/sequence_trial.h"

namespace engine {
namespace {

/// One ordinary call on a scene of cameras, canvases, groups and what catches touches, all
/// overlapping in a row across the middle of the screen. Objects are named by number in the order
/// made, the root of the scene being 0; a step on one that is gone, or of the wrong kind, does
/// nothing.
struct TouchStep {
    enum class Call : std::uint8_t {
        /// Under `object`, a camera of depth `x`, which clears if `other`.
        AddCamera,
        /// Under `object`, a canvas of sorting order `x`, on the camera of object `other` if it has
        /// one.
        AddCanvas,
        /// Under `object`, `x` steps of a button's width from the middle.
        AddButton,
        AddCover,
        /// On `object`, a group that blocks touches if `x`.
        AddGroup,
        SetActive,         ///< `object` on if `x`.
        SetCanvasEnabled,  ///< Its canvas on if `x`.
        SetCatches,        ///< Whether its canvas catches touches: `x`.
        SetCanvasCamera,   ///< `other`'s camera, or none.
        SetSortingOrder,   ///< Of its canvas: `x`.
        SetDepth,          ///< Of its camera: `x`.
        SetClears,         ///< Of its camera: `x`.
        SetCameraEnabled,  ///< `x`.
        Stack,             ///< `other`'s camera made an overlay and stacked on `object`'s.
        SetParent,         ///< `object` under `other`.
        SetDepthInWorld,   ///< `object`'s z: `x`.
        SetAlpha,          ///< Of its group: `x` halves.
        Destroy,
        SetInteractable,  ///< Of its button: `x`.
        Shift,            ///< Its rectangle to `x` steps of a button's width from the middle.
        /// Finger `other` down at the centre of `object`'s rectangle, or if it has none at `x`
        /// steps of a button's width from the middle. It stays down until it is lifted.
        Press,
        Drag,
        Lift,
    };

    Call call = Call::AddCanvas;
    int object = 0;
    int other = 0;
    int x = 0;

    bool operator==(const TouchStep&) const = default;
};

using Call = TouchStep::Call;
using TouchSteps = std::vector<TouchStep>;

constexpr std::array NAMES{"AddCamera",
                           "AddCanvas",
                           "AddButton",
                           "AddCover",
                           "AddGroup",
                           "SetActive",
                           "SetCanvasEnabled",
                           "SetCatches",
                           "SetCanvasCamera",
                           "SetSortingOrder",
                           "SetDepth",
                           "SetClears",
                           "SetCameraEnabled",
                           "Stack",
                           "SetParent",
                           "SetDepthInWorld",
                           "SetAlpha",
                           "Destroy",
                           "SetInteractable",
                           "Shift",
                           "Press",
                           "Drag",
                           "Lift"};
constexpr std::size_t CALLS = static_cast<std::size_t>(Call::Lift) + 1;
static_assert(NAMES.size() == CALLS);

/// How often each call was drawn, and how often it took effect, over the sequences drawn.
struct TouchTally {
    std::array<int, CALLS> drawn{};
    std::array<int, CALLS> tookEffect{};

    void Print() const {
        for (std::size_t call = 0; call < CALLS; ++call) {
            fmt::print("[ MEASURED ] {}: drawn {}, took effect {}\n", NAMES[call], drawn[call],
                       tookEffect[call]);
        }
    }
};

/// A button's width in pixels, and the points of the middle row at which touches are held to the
/// oracle: the middle of each place that a widget can take.
constexpr float STEP = 100;
constexpr int REACH = 2;

Vec2 PointAt(int steps) {
    return Vec2(270 + static_cast<float>(steps) * STEP, 480);
}

std::string ToCode(const TouchSteps& steps) {
    std::string code = "{";
    for (const TouchStep& step : steps) {
        const std::array fields{step.object, step.other, step.x};
        std::size_t used = fields.size();
        while (used > 0 && fields[used - 1] == 0)
            --used;
        code += fmt::format("{}{{Call::{}", code.size() > 1 ? ", " : "",
                            NAMES[static_cast<std::size_t>(step.call)]);
        for (std::size_t i = 0; i < used; ++i) {
            code += fmt::format(", {}", fields[i]);
        }
        code += "}";
    }
    return code + "}";
}

TouchSteps DrawTouchSteps(std::mt19937_64& random, int length) {
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // What each object was made as, so that most steps name one that they act on.
    std::vector<Call> kinds{Call::SetParent};
    const auto some = [&](Call kind) {
        std::vector<int> fitting;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == kind) fitting.push_back(static_cast<int>(i));
        }
        if (fitting.empty() || between(0, 3) == 0)
            return between(0, static_cast<int>(kinds.size()) - 1);
        return fitting[static_cast<std::size_t>(between(0, static_cast<int>(fitting.size()) - 1))];
    };
    const auto any = [&] { return between(0, static_cast<int>(kinds.size()) - 1); };
    // Which fingers are down, as the steps leave them, and what each was aimed at.
    std::array<bool, 2> down{};
    std::array<int, 2> aimedAt{};
    // What was given a group, for the steps that fade one.
    std::vector<int> grouped;
    TouchSteps steps;
    while (static_cast<int>(steps.size()) < length) {
        // The first steps build, so that the rest has something to change.
        const auto call = static_cast<Call>(static_cast<int>(steps.size()) < length / 3
                                                ? between(0, static_cast<int>(Call::AddGroup))
                                                : between(0, static_cast<int>(Call::Lift)));
        TouchStep step{.call = call, .object = any(), .other = any(), .x = between(-REACH, REACH)};
        switch (call) {
            case Call::AddCamera: step.other = between(0, 1); break;
            case Call::AddCanvas:
            case Call::SetCanvasCamera: step.other = some(Call::AddCamera); [[fallthrough]];
            case Call::SetCanvasEnabled:
            case Call::SetCatches:
            case Call::SetSortingOrder:
                if (call != Call::AddCanvas) step.object = some(Call::AddCanvas);
                break;
            case Call::AddButton:
            case Call::AddCover: step.object = some(Call::AddCanvas); break;
            case Call::SetDepth:
            case Call::SetClears:
            case Call::SetCameraEnabled: step.object = some(Call::AddCamera); break;
            case Call::Stack:
                step.object = some(Call::AddCamera);
                step.other = some(Call::AddCamera);
                break;
            case Call::SetInteractable:
            case Call::Shift: step.object = some(Call::AddButton); break;
            case Call::AddGroup: grouped.push_back(step.object); break;
            case Call::SetAlpha:
                if (!grouped.empty() && between(0, 3) != 0) {
                    step.object = grouped[static_cast<std::size_t>(
                        between(0, static_cast<int>(grouped.size()) - 1))];
                }
                break;
            case Call::Press:
            case Call::Drag:
            case Call::Lift: {
                // Most presses aim at a button, now and then the one that the other finger holds;
                // a finger the wrong way up for the step is lifted or pressed first, so that each
                // takes effect.
                step.other = between(0, 3) == 0;
                const auto finger = static_cast<std::size_t>(step.other);
                const auto other = static_cast<std::size_t>(1 - step.other);
                const auto aim = [&] {
                    return down[other] && between(0, 1) == 0 ? aimedAt[other]
                                                             : some(Call::AddButton);
                };
                step.object = call == Call::Lift ? 0 : aim();
                if (down[finger] != (call != Call::Press)) {
                    const Call first = down[finger] ? Call::Lift : Call::Press;
                    steps.push_back({.call = first,
                                     .object = first == Call::Press ? aim() : 0,
                                     .other = step.other,
                                     .x = between(-REACH, REACH)});
                    if (first == Call::Press) aimedAt[finger] = steps.back().object;
                }
                down[finger] = call != Call::Lift;
                if (call == Call::Press) aimedAt[finger] = step.object;
                break;
            }
            default: break;
        }
        if (call < Call::AddGroup) kinds.push_back(call);
        steps.push_back(step);
    }
    steps.resize(static_cast<std::size_t>(length));
    return steps;
}

/// Plays steps on a fresh scene, and holds the pointer to its oracle after every frame: at each
/// point of the middle row, and what is pressed and clicked to the rule as the fingers have moved.
/// The picture is held to a whole draw too, since a group reaches the canvases nested below it
/// there as well.
class TouchSequence : public support::InterfaceFixture {
protected:
    std::optional<std::string> Play(const TouchSteps& steps) {
        Restart();
        _objects = {Scene().AddChild("Root")};
        _failure.reset();
        _frames = 0;
        _fingers.Reset();
        for (const TouchStep& step : steps) {
            if (Apply(step) && tally) ++tally->tookEffect[static_cast<std::size_t>(step.call)];
            _fingers.DropPresses();
            if (!_failure) EndFrame();
            if (_failure) break;
        }
        if (!_failure) {
            _fingers.CancelAll();
            EndFrame();
        }
        return _failure;
    }

    /// While set, counts which of the steps played took effect.
    TouchTally* tally = nullptr;

private:
    SceneObject* At(int number) const {
        const auto index = static_cast<std::size_t>(number);
        return index < _objects.size() ? _objects[index].Get() : nullptr;
    }

    Camera* CameraAt(int number) const {
        SceneObject* object = At(number);
        return object ? object->Get<Camera>() : nullptr;
    }

    /// Whether the step took effect.
    bool Apply(const TouchStep& step) {
        SceneObject* object = At(step.object);
        if (step.call == Call::Press || step.call == Call::Drag || step.call == Call::Lift) {
            return Touch(step, object);
        }
        if (!object) return false;
        Canvas* canvas = object->Get<Canvas>();
        Camera* camera = object->Get<Camera>();
        const auto made = [&]() -> SceneObject& {
            return *_objects.emplace_back(object->AddChild(fmt::format("{}", _objects.size())));
        };
        const auto place = [&](SceneObject& widget) {
            widget.Add<AnchoredRect>().Place(anchor::CENTRE, {step.x * STEP * 2, 0},
                                             {STEP * 2, 100});
        };
        switch (step.call) {
            case Call::AddCamera: {
                auto& added = made().Add<Camera>();
                added.depth = static_cast<float>(step.x);
                added.clears = step.other != 0;
                return true;
            }
            case Call::AddCanvas: {
                SceneObject& added = made();
                added.SetActive(false);
                auto& fresh = added.Add<Canvas>();
                fresh.SetSortingOrder(step.x);
                fresh.SetCamera(CameraAt(step.other));
                added.SetActive(true);
                return true;
            }
            case Call::AddButton: {
                SceneObject& added = made();
                place(added);
                _fingers.Listen(added.Add<Button>());
                return true;
            }
            case Call::AddCover: {
                SceneObject& added = made();
                place(added);
                auto& cover = added.Add<Image>();
                cover.SetSolid(true);
                cover.catchesTouches = true;
                return true;
            }
            case Call::AddGroup:
                if (object->Get<CanvasGroup>()) return false;
                object->Add<CanvasGroup>().blocksTouches = step.x != 0;
                return true;
            case Call::SetActive:
                if (step.object == 0) return false;
                object->SetActive(step.x != 0);
                return true;
            case Call::SetCanvasEnabled:
                if (!canvas) return false;
                canvas->SetEnabled(step.x != 0);
                return true;
            case Call::SetCatches:
                if (!canvas) return false;
                canvas->catchesTouches = step.x != 0;
                return true;
            case Call::SetCanvasCamera:
                if (!canvas) return false;
                canvas->SetCamera(CameraAt(step.other));
                return true;
            case Call::SetSortingOrder:
                if (!canvas) return false;
                canvas->SetSortingOrder(step.x);
                return true;
            case Call::SetDepth:
                if (!camera) return false;
                camera->depth = static_cast<float>(step.x);
                return true;
            case Call::SetClears:
                if (!camera) return false;
                camera->clears = step.x != 0;
                return true;
            case Call::SetCameraEnabled:
                if (!camera) return false;
                camera->SetEnabled(step.x != 0);
                return true;
            case Call::Stack:
                if (Camera* stacked = CameraAt(step.other); camera && stacked) {
                    stacked->isOverlay = true;
                    camera->overlayStack.emplace_back(stacked);
                    return true;
                }
                return false;
            case Call::SetParent: {
                SceneObject* parent = At(step.other);
                bool isBelow = false;
                for (const SceneObject* each = parent; each; each = each->Parent()) {
                    isBelow = isBelow || each == object;
                }
                if (!parent || isBelow || step.object == 0) return false;
                object->SetParent(*parent);
                return true;
            }
            case Call::SetDepthInWorld: {
                const Vec3 position = object->LocalPosition();
                object->SetLocalPosition({position.x, position.y, static_cast<float>(step.x)});
                return true;
            }
            case Call::SetAlpha:
                if (auto* group = object->Get<CanvasGroup>()) {
                    group->SetAlpha(static_cast<float>(std::abs(step.x)) / 2);
                    return true;
                }
                return false;
            case Call::Destroy:
                if (step.object == 0) return false;
                object->DestroyNow();
                return true;
            case Call::SetInteractable:
                if (auto* button = object->Get<Button>()) {
                    button->SetInteractable(step.x != 0);
                    return true;
                }
                return false;
            case Call::Shift:
                if (auto* area = object->Get<AnchoredRect>()) {
                    area->SetAnchoredPosition({step.x * STEP * 2, 0});
                    return true;
                }
                return false;
            case Call::Press:
            case Call::Drag:
            case Call::Lift: break;
        }
        return false;
    }

    /// Whether the finger's step took effect. A press at an object that is gone goes to its point.
    bool Touch(const TouchStep& step, const SceneObject* object) {
        const auto* area = object && step.object != 0 ? object->Get<AnchoredRect>() : nullptr;
        const Vec2 point = area ? area->ScreenBounds().Centre() : PointAt(step.x);
        return _fingers.Take(step.other & 1, support::FingerModel::TouchOf(step.call), point);
    }

    void EndFrame() {
        _fingers.BeforeFrame();
        RunFrames();
        ++_frames;
        const std::optional<std::string> pressed = _fingers.AfterFrame();
        DrawList whole(Screen::Get().Size());
        DrawQueue::Get().DrawWhole(whole);
        if (!(Display::Get().Picture() == whole)) {
            _failure =
                fmt::format("frame {}: the frame is not what the whole scene draws", _frames);
            return;
        }
        for (int steps = -REACH; steps <= REACH; ++steps) {
            const Vec2 point = PointAt(steps);
            if (Pointers::Get().Raycast(point) != support::PointerOracle::Hits(point)) {
                _failure =
                    fmt::format("frame {}: a touch at {} reaches another object", _frames, point.x);
                return;
            }
        }
        if (pressed) _failure = fmt::format("frame {}: {}", _frames, *pressed);
    }

    std::vector<Ref<SceneObject>> _objects;
    std::optional<std::string> _failure;
    int _frames = 0;
    support::FingerModel _fingers;
};

/// A sequence that once sent a touch elsewhere than the rule says.
struct TouchTrialCase {
    std::string name;
    TouchSteps steps;
};

void PrintTo(const TouchTrialCase& each, std::ostream* out) {
    *out << each.name;
}

class TouchSequenceCase : public TouchSequence,
                          public testing::WithParamInterface<TouchTrialCase> {};

TEST_P(TouchSequenceCase, FollowsTheRule) {
    EXPECT_EQ(Play(GetParam().steps), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Found, TouchSequenceCase,
    testing::Values(
        // Camera by camera in order of depth, whatever the canvases' sorting orders.
        TouchTrialCase{"ACanvasOfALaterCameraWithALowerOrder",
                       {{Call::AddCamera},
                        {Call::AddCamera},
                        {Call::AddCanvas, 0, 2},
                        {Call::AddCamera},
                        {Call::AddCover, 3, 0, 1},
                        {Call::AddCanvas},
                        {Call::AddButton},
                        {Call::AddCamera},
                        {Call::AddCanvas, 0, 4, -2},
                        {Call::AddButton, 9, 0, 1}}},
        // A camera made an overlay draws only in a stack, and here it is stacked on itself.
        TouchTrialCase{"ACanvasOfAnOverlayCameraInNoRunningStack",
                       {{Call::AddCover},
                        {Call::AddCamera},
                        {Call::AddCamera},
                        {Call::AddCanvas, 0, 2},
                        {Call::AddCover, 4},
                        {Call::Stack, 2, 2}}},
        // The button stands in no canvas, so a cover in the canvas below it does not click it.
        TouchTrialCase{"APressOnANestedCanvasUnderAButtonInNoCanvas",
                       {{Call::AddButton},
                        {Call::AddCanvas},
                        {Call::AddCamera},
                        {Call::AddButton},
                        {Call::AddCanvas, 1},
                        {Call::AddCover, 5},
                        {Call::Press},
                        {Call::Lift}}},
        // A group that lets touches through, above every canvas.
        TouchTrialCase{"ACanvasUnderAGroupThatLetsTouchesThrough",
                       {{Call::AddCamera},
                        {Call::AddGroup},
                        {Call::AddCover},
                        {Call::AddButton},
                        {Call::AddCanvas},
                        {Call::AddButton, 4}}},
        // A group's alpha marks the canvases below it; this one lets touches through too.
        TouchTrialCase{"AGroupAboveACanvasFades",
                       {{Call::AddButton},
                        {Call::AddCamera},
                        {Call::AddCanvas},
                        {Call::AddCover, 3},
                        {Call::AddGroup},
                        {Call::SetAlpha}}},
        // A camera that was never created hears no destruction, yet its canvas must learn of it.
        TouchTrialCase{"ACanvasWhoseUncreatedCameraIsDestroyed",
                       {{Call::AddCanvas},
                        {Call::AddCover, 1},
                        {Call::AddCover},
                        {Call::SetActive, 3},
                        {Call::AddCamera, 3},
                        {Call::SetCanvasCamera, 1, 4},
                        {Call::Destroy, 4}}}),
    [](const testing::TestParamInfo<TouchTrialCase>& info) { return info.param.name; });

/// Steps of one sequence.
constexpr int LENGTH = 30;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int FIXED_SEEDS = 100;
#else
constexpr int FIXED_SEEDS = 400;
#endif

class TouchTrial : public TouchSequence {};

TEST_F(TouchTrial, EveryTouchGoesWhereTheRuleSays) {
    support::TrialSeeds seeds(FIXED_SEEDS);
    // Only the sequences drawn are counted, not the shrinker's.
    TouchTally counts;
    TouchSteps drawn;
    const std::vector<std::string> findings = support::RunTrial<TouchStep>(
        seeds, {.draw =
                    [&](std::mt19937_64& random) {
                        drawn = DrawTouchSteps(random, LENGTH);
                        for (const TouchStep& step : drawn) {
                            ++counts.drawn[static_cast<std::size_t>(step.call)];
                        }
                        return drawn;
                    },
                .play =
                    [&](const TouchSteps& steps) {
                        tally = steps == drawn ? &counts : nullptr;
                        return Play(steps);
                    },
                .simpler =
                    [](const TouchStep& step) {
                        return support::ZeroedForms(
                            step, {&TouchStep::x, &TouchStep::other, &TouchStep::object});
                    },
                .code = ToCode});
    for (const std::string& finding : findings) {
        ADD_FAILURE() << finding;
    }
    RecordProperty("sequences", seeds.Given());
    counts.Print();
}

}  // namespace
}  // namespace engine
