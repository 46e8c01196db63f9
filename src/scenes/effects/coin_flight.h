#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace scenes {

/// Fills the object of one pooled `UnitParticleItem`.
void BuildCoinFlight(engine::SceneObject& object);

/// A burst of golden sparks, for where coins appear and where they land.
engine::ParticleSystem& AddSparks(engine::SceneObject& parent);

}  // namespace scenes
