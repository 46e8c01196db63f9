#pragma once

#include "engine/scene/component.h"

/// The boot scene's one job: to show a few frames, then load the game scene.
class LoadingScene : public engine::Component {
public:
    static constexpr const char* GAME_SCENE = "SampleScene";

protected:
    void OnStart() override;

private:
    static engine::Routine Boot();
};
