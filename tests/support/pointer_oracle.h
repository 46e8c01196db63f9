#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class PointerTarget;
class SceneObject;
}  // namespace engine

namespace support {

/// What a touch must reach, worked out afresh from the rule alone: a touch goes to the frontmost of
/// the things that catch touches at its point, in the order in which a whole draw paints them, and
/// what a later camera's clear covers catches nothing. It reads only the scene tree, the items'
/// own answers and the queue's whole order, never the pointer's own walk, so the two can be held
/// to each other. Ask it after a frame, as the scene stands.
class PointerOracle {
public:
    /// Every object that catches a touch at the point, the front one first: what
    /// `Pointers::Raycast` must give.
    static std::vector<engine::Ref<engine::SceneObject>> Hits(engine::Vec2 screen);
    /// The targets that a press at the point goes to: the front hit's own, or else those of the
    /// nearest object above it that has any and could itself catch a touch, its canvas shown and
    /// catching touches and no group above it letting them through.
    static std::vector<engine::Ref<engine::PointerTarget>> Targets(engine::Vec2 screen);
};

}  // namespace support
