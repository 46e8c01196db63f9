/*
 * Reads progress from the running game's settings and wallet, and prints it for test messages.
 */
#include "playtest/trials/progress.h"

#include "engine/store/settings.h"
#include "gameplay/progress/game_level_manager.h"
#include "gameplay/wallet/user_game_currency_manager.h"

namespace playtest {

Progress Progress::Observe() {
    using namespace Game::Scripts;

    // A store with no level yet counts as level 1, like a new player's. The wallet must be loaded
    // by now.
    return {engine::Settings::Get().GetInt(LevelSystem::GameLevelManager::KEY_CURRENT_LEVEL, 1),
            Currency::UserGameCurrencyManager::datas->value().GetAmount(
                Currency::InGameCurrencyType::Coin)};
}

std::ostream& operator<<(std::ostream& stream, const Progress& progress) {
    return stream << "level " << progress.level << " with " << progress.coins << " coins";
}

}  // namespace playtest
