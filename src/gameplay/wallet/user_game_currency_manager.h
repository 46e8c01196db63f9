#pragma once

#include <optional>
#include <string_view>

#include "engine/core/static.h"
#include "engine/events/event.h"
#include "foundation/mono_singleton.h"
#include "gameplay/wallet/user_game_currency_datas.h"

namespace Game::Scripts::Currency {

/// The coin wallet. Every change is announced, then written to the store.
class UserGameCurrencyManager : public MonoSingleton<UserGameCurrencyManager> {
public:
    /// Empty until it is loaded, which happens once a run.
    static inline engine::Static<std::optional<UserGameCurrencyDatas>> datas;

    /// With the currency and the amount as it was passed.
    static inline engine::Event<InGameCurrencyType, int> OnCurrencyAmountChange;
    /// With the currency's name, the amount (negative when spent), the item type and the label.
    static inline engine::Event<std::string_view, int, std::string_view, std::string_view>
        onLogChangeCurrency;

    /// Before the load: the stored record if there is one, else a new player's, not yet stored.
    UserGameCurrencyDatas& Datas();
    void LoadData();
    void SaveData();

    UserGameCurrencySaveData* GetBoosterSaveData(InGameCurrencyType type);
    bool IsCanUse(InGameCurrencyType type, int usage);
    int GetAmount(InGameCurrencyType type);

    /// Does not test the balance: ask `IsCanUse` first.
    void Use(InGameCurrencyType type, int usage, std::string_view itemType,
             std::string_view itemTranscId);
    void Add(InGameCurrencyType type, int usage, std::string_view itemType,
             std::string_view itemTranscId);
    void AddOrUnlock(InGameCurrencyType type, int usage, std::string_view itemType,
                     std::string_view itemTranscId);

protected:
    void OnCreate() override;

private:
    static constexpr std::string_view KEY = "UserGameCurrencyDatas";

    void AnnounceAndSave(InGameCurrencyType type, int usage, int signedAmount,
                         std::string_view itemType, std::string_view itemTranscId);
};

}  // namespace Game::Scripts::Currency
