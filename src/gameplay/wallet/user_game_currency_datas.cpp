/*
 * Keeps an amount for each currency type in a list that is searched from the front. Use and Add
 * change an entry that exists and silently skip a type without one, while AddOrUnlock creates it
 * first, which is how a new player gets the starting coins. None of these methods writes to the
 * store.
 */
#include "gameplay/wallet/user_game_currency_datas.h"

#include <algorithm>

#include "engine/store/record.h"

namespace Game::Scripts::Currency {

std::string NameOf(InGameCurrencyType type) {
    switch (type) {
        case InGameCurrencyType::None: return "None";
        case InGameCurrencyType::Coin: return "Coin";
    }
    // A type without a case above gives its number as text, so 7 becomes "7".
    return std::to_string(static_cast<int>(type));
}

void UserGameCurrencySaveData::Use(int usage) {
    amount = engine::SaturatingSubtract(amount, usage);
}

void UserGameCurrencySaveData::Add(int usage) {
    amount = engine::SaturatingAdd(amount, usage);
}

void UserGameCurrencySaveData::Describe(engine::RecordFields& fields) {
    fields.Add("type", type);
    fields.Add("amount", amount);
}

void UserGameCurrencyDatas::Describe(engine::RecordFields& fields) {
    fields.Add("boosterDatas", boosterDatas);
}

UserGameCurrencySaveData* UserGameCurrencyDatas::GetBoosterSaveData(InGameCurrencyType type) {
    const auto found = std::ranges::find(boosterDatas, type, &UserGameCurrencySaveData::type);
    // The pointer leads into the vector, so unlocking another type may invalidate it.
    return found != boosterDatas.end() ? &*found : nullptr;
}

bool UserGameCurrencyDatas::IsCanUse(InGameCurrencyType type, int usage) {
    const UserGameCurrencySaveData* entry = GetBoosterSaveData(type);
    // A type without an entry refuses even a usage of 0, although GetAmount reports it as 0.
    return entry && entry->IsCanUse(usage);
}

int UserGameCurrencyDatas::GetAmount(InGameCurrencyType type) {
    const UserGameCurrencySaveData* entry = GetBoosterSaveData(type);
    return entry ? entry->GetAmount() : 0;
}

void UserGameCurrencyDatas::Use(InGameCurrencyType type, int usage) {
    if (UserGameCurrencySaveData* entry = GetBoosterSaveData(type)) entry->Use(usage);
}

void UserGameCurrencyDatas::Add(InGameCurrencyType type, int usage) {
    if (UserGameCurrencySaveData* entry = GetBoosterSaveData(type)) entry->Add(usage);
}

void UserGameCurrencyDatas::AddOrUnlock(InGameCurrencyType type, int usage) {
    // The entry starts at 0 and Add does the sum in both cases, so 50 on top of 100 gives 150, not
    // a reset.
    if (!GetBoosterSaveData(type)) boosterDatas.emplace_back(type, 0);
    Add(type, usage);
}

void UserGameCurrencyDatas::InitNewUser() {
    // This adds rather than sets, so a second call would grant the starting coins again.
    AddOrUnlock(InGameCurrencyType::Coin, UserStartCurrencyConfig::StartCoin);
}

}  // namespace Game::Scripts::Currency
