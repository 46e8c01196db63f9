/*
 * Holds one wallet record in static storage and passes balance questions and changes on to it.
 * Callers reach the record through Datas(), which loads or creates it when it is still empty, so
 * they need not wait for OnCreate. A change runs in a fixed order: the record is altered, both
 * events are raised, and then the whole record is written as JSON under KEY.
 */
#include "gameplay/wallet/user_game_currency_manager.h"

#include <string>

#include "engine/core/text_form.h"
#include "foundation/saved_record.h"

namespace Game::Scripts::Currency {

namespace log = engine::log;

void UserGameCurrencyManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (IsRegistered()) LoadData();
}

UserGameCurrencyDatas& UserGameCurrencyManager::Datas() {
    // A new player's record handed out here would be saved over the stored one.
    if (!*datas && engine::Settings::Get().HasKey(KEY)) LoadData();
    // Reached when nothing is stored under KEY. The new record stays in memory until something
    // calls SaveData.
    if (!*datas) datas->emplace().InitNewUser();
    return **datas;
}

void UserGameCurrencyManager::LoadData() {
    // Datas() may have filled the record before OnCreate runs. Loading again would put the stored
    // balances over the current ones.
    if (*datas) return;

    const bool isStored = engine::Settings::Get().HasKey(KEY);
    log::Info("LoadData: {}", engine::BoolText(isStored));
    *datas = LoadSavedRecord<UserGameCurrencyDatas>(KEY);
    // The record is set by now, so the Datas() call below does not come back into LoadData.
    if (*datas) {
        // Without an entry every reward would be dropped.
        Datas().AddOrUnlock(InGameCurrencyType::Coin, 0);
        log::Info("Data exist{}", GetAmount(InGameCurrencyType::Coin));
        return;
    }

    if (!isStored) log::Info("Data not exist");
    // Must come before SaveData, which fetches the record through Datas() and would find it empty.
    datas->emplace().InitNewUser();
    SaveData();
}

void UserGameCurrencyManager::SaveData() {
    const std::string json = engine::ToJson(Datas());
    engine::Settings::Get().SetString(KEY, json);
    log::Info("SaveData: {}", json);
}

// A change made through the pointer raises no event and reaches the store at the next SaveData.
UserGameCurrencySaveData* UserGameCurrencyManager::GetBoosterSaveData(InGameCurrencyType type) {
    return Datas().GetBoosterSaveData(type);
}

bool UserGameCurrencyManager::IsCanUse(InGameCurrencyType type, int usage) {
    return Datas().IsCanUse(type, usage);
}

int UserGameCurrencyManager::GetAmount(InGameCurrencyType type) {
    return Datas().GetAmount(type);
}

void UserGameCurrencyManager::Use(InGameCurrencyType type, int usage, std::string_view itemType,
                                  std::string_view itemTranscId) {
    Datas().Use(type, usage);
    // The log event shows spending as negative: a usage of 30 is logged as -30, while
    // OnCurrencyAmountChange still receives 30.
    AnnounceAndSave(type, usage, usage > 0 ? -usage : usage, itemType, itemTranscId);
}

void UserGameCurrencyManager::Add(InGameCurrencyType type, int usage, std::string_view itemType,
                                  std::string_view itemTranscId) {
    Datas().Add(type, usage);
    AnnounceAndSave(type, usage, usage, itemType, itemTranscId);
}

void UserGameCurrencyManager::AddOrUnlock(InGameCurrencyType type, int usage,
                                          std::string_view itemType,
                                          std::string_view itemTranscId) {
    Datas().AddOrUnlock(type, usage);
    AnnounceAndSave(type, usage, usage, itemType, itemTranscId);
}

// Call it after the balance has changed, so that a listener asking GetAmount gets the new value.
void UserGameCurrencyManager::AnnounceAndSave(InGameCurrencyType type, int usage, int signedAmount,
                                              std::string_view itemType,
                                              std::string_view itemTranscId) {
    OnCurrencyAmountChange.Raise(type, usage);
    // The name is a temporary string. A listener that keeps it beyond this call has to copy it.
    onLogChangeCurrency.Raise(NameOf(type), signedAmount, itemType, itemTranscId);
    SaveData();
}

}  // namespace Game::Scripts::Currency
