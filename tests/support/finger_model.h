#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace engine {
class PointerTarget;
}  // namespace engine

namespace support {

/// Two fingers as a trial moves them, and what the documented rule says their presses do, worked
/// out from the pointer oracle's reading of the scene and never from the pointer's own state: a
/// press goes to the targets that `PointerOracle::Targets` gives, and a target takes it only if it
/// accepts presses (a control only while interactable) and no other finger holds it; it shows as
/// pressed while its finger is on it; a control is clicked by a lift on it, and a trigger let go
/// by any end of the touch. A target drops its press when it is switched off, or a control when it
/// stops being interactable. It lives as long as the fixture that holds it, and outlives the
/// scenes that it listens to.
class FingerModel {
public:
    static constexpr int FINGERS = 2;

    /// What a trial's step does with a finger.
    enum class Touch { Press, Drag, Lift };
    /// A trial's `Press`, `Drag` or `Lift` as a touch.
    template <class Call>
    static Touch TouchOf(Call call) {
        return call == Call::Press ? Touch::Press : call == Call::Drag ? Touch::Drag : Touch::Lift;
    }

    bool IsDown(int finger) const { return _fingers[Index(finger)].isDown; }

    /// Presses a finger that is up, or moves or lifts one that is down: whether it could.
    bool Take(int finger, Touch touch, engine::Vec2 point);

    // Each tells the input at once; the next frame reads it.
    void Press(int finger, engine::Vec2 point);
    void Move(int finger, engine::Vec2 point);
    void Lift(int finger);
    /// Cancels every finger that is down.
    void CancelAll();
    /// Forgets every finger and click, for a fresh engine.
    void Reset();

    /// Records the target's clicks, and a trigger's ups, while a frame runs.
    void Listen(engine::PointerTarget& target);
    /// Lets go of the presses that the targets drop as the scene stands: after each call that may
    /// switch one off, even if that is undone before the next frame.
    void DropPresses();

    /// Before a frame runs: works out what it must press and click. The fingers' news is handed out
    /// early in the frame, before what was destroyed at the end of the last goes, so the rule is
    /// asked as the scene stands now.
    void BeforeFrame();
    /// After it: what differs from the rule, or nothing. What the frame destroyed is left out.
    std::optional<std::string> AfterFrame();

private:
    struct Finger {
        bool isDown = false;
        engine::Vec2 at{};
        /// What the next frame reads of it, if anything.
        std::optional<engine::TouchPhase> report;
        std::vector<engine::Ref<engine::PointerTarget>> holding;
    };

    static std::size_t Index(int finger) { return static_cast<std::size_t>(finger); }

    std::array<Finger, FINGERS> _fingers;
    /// What the rule presses and clicks in the frame that runs.
    std::vector<engine::Ref<engine::PointerTarget>> _pressing;
    std::vector<const engine::PointerTarget*> _clicks;
    /// The clicks heard during the frame.
    std::vector<const engine::PointerTarget*> _clicked;
    bool _inFrame = false;
};

}  // namespace support
