#pragma once

#include "foundation/mono_singleton.h"
#include "gameplay/progress/user_game_level_datas.h"

namespace Game::Scripts::LevelSystem {

/// Reads the statistics once, and holds them for everyone else.
class UserGameLevelDataController : public MonoSingleton<UserGameLevelDataController> {
public:
    UserGameLevelDatas datas;

    void Init() override {
        MonoSingleton::Init();
        datas = UserGameLevelDatas::LoadDataInstance();
    }
};

}  // namespace Game::Scripts::LevelSystem
