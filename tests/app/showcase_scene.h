#pragma once

namespace engine {
class SceneObject;
}

namespace app {

/// One of everything that the engine draws: a world sprite, tagged text, and a nine-slice button in
/// the middle of the screen that throws confetti.
void BuildShowcaseScene(engine::SceneObject& scene);

}  // namespace app
