#pragma once

#include "engine/input/input.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace support {

/// An engine with fingers to touch it. Its screen is 540 × 960, so a canvas unit is half a pixel.
class InterfaceFixture : public EngineFixture {
protected:
    static constexpr engine::Vec2 MIDDLE{270, 480};

    static engine::SceneObject& AddCanvas(int sortingOrder = 0) {
        auto& canvas = Spawn<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas.Owner();
    }

    /// A T on a new child in the middle of `parent`.
    template <class T>
    static T& AddWidget(engine::SceneObject& parent, engine::Vec2 size = {200, 100}) {
        engine::SceneObject& object = parent.AddChild("Widget");
        object.Add<engine::AnchoredRect>().Place(engine::anchor::CENTRE, {}, size);
        return object.GetOrAdd<T>();
    }

    // Each runs the frame that sees it.
    void Press(engine::Vec2 screen, int finger = 0) {
        engine::Input::Get().Press(finger, screen);
        RunFrames();
    }

    void Move(engine::Vec2 screen, int finger = 0) {
        engine::Input::Get().Move(finger, screen);
        RunFrames();
    }

    void Lift(int finger = 0) {
        engine::Input::Get().Lift(finger);
        RunFrames();
    }

    void Tap(engine::Vec2 screen) {
        Press(screen);
        Lift();
    }
};

}  // namespace support
