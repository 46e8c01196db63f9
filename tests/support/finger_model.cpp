/*
 * Feeds touches to the engine's input and works out separately what they should press and click.
 * `Press`, `Move`, `Lift` and `CancelAll` tell the input and leave a report on the finger.
 * `BeforeFrame` uses up the reports, updates what each finger holds and fills `_pressing` and
 * `_clicks`; while the frame runs, the listeners fill `_clicked`; `AfterFrame` then compares both
 * sides. `DropPresses` has to follow any change that may switch a target off, or a hold that the
 * target dropped would still be expected.
 */
#include "support/finger_model.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/toggle.h"
#include "support/pointer_oracle.h"

namespace support {

using engine::PointerTarget;
using engine::Ref;
using engine::TouchPhase;

bool FingerModel::Take(int finger, Touch touch, engine::Vec2 point) {
    // A finger that is up takes only a press, and one that is down only a drag or a lift. Anything
    // else is refused before it reaches the input.
    if (IsDown(finger) != (touch != Touch::Press)) return false;
    switch (touch) {
        case Touch::Press: Press(finger, point); break;
        case Touch::Drag: Move(finger, point); break;
        case Touch::Lift: Lift(finger); break;
    }
    return true;
}

void FingerModel::Press(int finger, engine::Vec2 point) {
    engine::Input::Get().Press(finger, point);
    Finger& each = _fingers[Index(finger)];
    each.isDown = true;
    each.at = point;
    // One report is kept for each finger until the next frame, so a later call before then
    // replaces it.
    each.report = TouchPhase::Began;
}

void FingerModel::Move(int finger, engine::Vec2 point) {
    engine::Input::Get().Move(finger, point);
    Finger& each = _fingers[Index(finger)];
    each.at = point;
    each.report = TouchPhase::Moved;
}

void FingerModel::Lift(int finger) {
    engine::Input::Get().Lift(finger);
    Finger& each = _fingers[Index(finger)];
    // `at` keeps the last point, and `BeforeFrame` judges there whether the lift was on a target.
    each.isDown = false;
    each.report = TouchPhase::Ended;
}

void FingerModel::CancelAll() {
    for (int finger = 0; finger < FINGERS; ++finger) {
        Finger& each = _fingers[Index(finger)];
        // The exchange both tests the finger and marks it up; one that was up already gets no
        // report.
        if (!std::exchange(each.isDown, false)) continue;
        engine::Input::Get().Cancel(finger);
        each.report = TouchPhase::Cancelled;
    }
}

void FingerModel::Reset() {
    _fingers = {};
    _pressing.clear();
    _clicks.clear();
    _clicked.clear();
    _inFrame = false;
}

void FingerModel::Listen(PointerTarget& target) {
    // Kept only as an address to compare, so it does no harm if the target is destroyed later.
    const PointerTarget* heard = &target;
    const auto record = [this, heard] {
        // Leaves out events raised between frames, such as a toggle whose value a test sets
        // itself.
        if (_inFrame) _clicked.push_back(heard);
    };
    if (auto* button = dynamic_cast<engine::Button*>(&target)) button->onClick.Add(button, record);
    if (auto* toggle = dynamic_cast<engine::Toggle*>(&target)) {
        toggle->onValueChanged.Add(toggle, [record](bool /*on*/) { record(); });
    }
    if (auto* trigger = dynamic_cast<engine::PointerTrigger*>(&target)) {
        trigger->onUp.Add(trigger, record);
    }
}

void FingerModel::DropPresses() {
    for (Finger& finger : _fingers) {
        std::erase_if(finger.holding, [](const Ref<PointerTarget>& target) {
            const auto* control = dynamic_cast<const engine::Control*>(target.Get());
            return !target || !target->IsActiveAndEnabled() ||
                   (control && !control->IsInteractable());
        });
    }
}

void FingerModel::BeforeFrame() {
    _pressing.clear();
    _clicks.clear();
    for (Finger& finger : _fingers) {
        const std::optional<TouchPhase> report = std::exchange(finger.report, std::nullopt);
        // A finger just lifted is no longer down, but its report must still be worked through.
        if (!finger.isDown && !report) continue;
        const std::vector<Ref<PointerTarget>> under = PointerOracle::Targets(finger.at);
        const auto isUnder = [&under](const Ref<PointerTarget>& target) {
            return std::ranges::find(under, target) != under.end();
        };
        if (report == TouchPhase::Began) {
            for (const Ref<PointerTarget>& target : under) {
                const auto* control = dynamic_cast<const engine::Control*>(target.Get());
                // Looks at all fingers, with those earlier in the loop already updated. If both
                // press one target in the same frame, finger 0 takes it and finger 1 does not.
                const bool held = std::ranges::any_of(_fingers, [&target](const Finger& each) {
                    return std::ranges::find(each.holding, target) != each.holding.end();
                });
                if (!held && (!control || control->IsInteractable())) {
                    finger.holding.push_back(target);
                }
            }
        }
        if (report == TouchPhase::Ended || report == TouchPhase::Cancelled) {
            for (const Ref<PointerTarget>& target : finger.holding) {
                const bool lets = dynamic_cast<const engine::PointerTrigger*>(target.Get());
                const bool clicks = dynamic_cast<const engine::Button*>(target.Get()) ||
                                    dynamic_cast<const engine::Toggle*>(target.Get());
                if (lets || (clicks && report == TouchPhase::Ended && isUnder(target))) {
                    _clicks.push_back(target.Get());
                }
            }
            // Cleared before the loop below, so a finger that ended shows nothing as pressed.
            finger.holding.clear();
        }
        for (const Ref<PointerTarget>& target : finger.holding) {
            // A target that the finger slid off stays in `holding`, so sliding back shows it as
            // pressed again.
            if (isUnder(target)) _pressing.push_back(target);
        }
    }
    _clicked.clear();
    _inFrame = true;
}

std::optional<std::string> FingerModel::AfterFrame() {
    _inFrame = false;
    for (Finger& finger : _fingers) {
        std::erase_if(finger.holding, [](const Ref<PointerTarget>& each) { return !each; });
    }
    // A destroyed target cannot turn up in the search below, so it must leave the expected side as
    // well.
    std::erase_if(_pressing, [](const Ref<PointerTarget>& each) { return !each; });
    std::vector<const PointerTarget*> pressed;
    // Every loaded scene's, so that one built beside the active one is asked too.
    for (const Ref<PointerTarget>& target :
         engine::World::Get().FindAll<PointerTarget>(engine::Inactive::Include)) {
        if (target->IsPressed()) pressed.push_back(target.Get());
    }
    std::vector<const PointerTarget*> expected;
    for (const Ref<PointerTarget>& target : _pressing) {
        expected.push_back(target.Get());
    }
    // The search and the fingers give different orders, so both lists are sorted by address and
    // only their contents count.
    std::ranges::sort(pressed);
    std::ranges::sort(expected);
    if (pressed != expected) {
        return fmt::format("{} targets are pressed where the rule presses {}", pressed.size(),
                           expected.size());
    }
    // Sorting keeps duplicates, so a target clicked twice where one click was due is still a
    // difference.
    std::ranges::sort(_clicks);
    std::ranges::sort(_clicked);
    if (_clicks != _clicked) {
        return fmt::format("{} targets were clicked where the rule clicks {}", _clicked.size(),
                           _clicks.size());
    }
    return std::nullopt;
}

}  // namespace support
