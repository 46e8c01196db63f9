#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger during one frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< The movement since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Turns what the fingers do, whenever they do it, into a state that holds for a whole frame.
///
/// A finger shows one phase a frame, so a tap that comes and goes between two frames still begins
/// in one and ends in the next, and the last stretch of a flick is seen before its end.
class Input : public Service<Input> {
public:
    /// Stand in `TypedText` for the two editing keys.
    static constexpr char BACKSPACE = '\b';
    static constexpr char ENTER = '\n';

    // Called by the window or a test, and seen from the next frame on. A press of a finger that is
    // down, and anything else from one that is not, is ignored.
    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Lift(int fingerId);
    void Cancel(int fingerId);
    void Type(std::string_view text) { _pendingText += text; }

    void BeginFrame();

    /// The fingers that are down or have just left, in the order in which they came.
    std::span<const Touch> Touches() const { return _touches; }
    /// What was typed since the last frame, in UTF-8.
    std::string_view TypedText() const { return _text; }

private:
    struct Report {
        int fingerId = 0;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position{};
    };

    /// False when the report must wait for a later frame.
    bool Apply(const Report& report);

    std::vector<Report> _reports;
    std::vector<Touch> _touches;
    std::string _pendingText;
    std::string _text;
};

}  // namespace engine
