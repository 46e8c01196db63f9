#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/events/event.h"
#include "foundation/mono_singleton.h"

/// Reads the first touch, once a physics step, as a press that ends as a click or a drag. A press
/// that begins on the interface raises nothing, and nothing is read while the game is over.
class InputManager : public MonoSingleton<InputManager> {
public:
    enum class TouchState { None, Click, Drag };

    engine::Event<> OnTouchDown;
    engine::Event<> OnTouchContinue;
    engine::Event<> OnTouchUpAsClick;
    engine::Event<> OnTouchUpAsDrag;

    /// Pixels on a screen of `dpiOriginReference` dots per inch.
    float dragThresholdOriginal = 6;
    float dpiOriginReference = 440;

    void Init() override;

    /// False when there is no touch.
    static bool IsPointerOverUI();
    static float DistanceManhattan2D(engine::Vec3 a, engine::Vec3 b);

    void ReleaseAsClick() const { OnTouchUpAsClick.Raise(); }
    void ReleaseAsDrag() const { OnTouchUpAsDrag.Raise(); }

protected:
    void OnPhysicsStep() override;

private:
    void StartPress();
    void ContinuePress(float movement);
    void EndPress();

    float _dragThreshold = 0;
    std::vector<engine::Vec3> _touchesPast;
    std::vector<engine::Vec3> _touchesCurrent;
    TouchState _state = TouchState::None;
    bool _isClickedOnUI = false;
};
