#pragma once

#include "engine/scene/component.h"

namespace Game::Scripts::NextFeatures {

/// Announces a feature at the start of every play of the level that reveals it.
class GameNextFeatureHandler : public engine::Component {
protected:
    void OnEnable() override;

private:
    void OnGameStart();
};

}  // namespace Game::Scripts::NextFeatures
