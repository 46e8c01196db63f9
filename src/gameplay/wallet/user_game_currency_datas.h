#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RecordFields;
}

namespace Game::Scripts::Currency {

enum class InGameCurrencyType { None = -1, Coin = 0 };

/// The member's name, or the digits of a value that has none.
std::string NameOf(InGameCurrencyType type);

struct UserStartCurrencyConfig {
    static constexpr int StartCoin = 10;
};

/// Why a balance changed, as the analytics hear it.
struct InGameCurrencySourceItemType {
    static constexpr std::string_view LevelEnd = "LevelEnd";
    static constexpr std::string_view Revive = "Revive";
};

/// One currency's balance. It stops at the limits of an `int` and never wraps.
struct UserGameCurrencySaveData {
    UserGameCurrencySaveData() = default;
    UserGameCurrencySaveData(InGameCurrencyType t, int starter) : type(t), amount(starter) {}

    InGameCurrencyType type = InGameCurrencyType::Coin;
    int amount = 0;

    bool IsCanUse(int usage) const { return amount >= usage; }
    void Use(int usage);
    void Add(int usage);
    int GetAmount() const { return amount; }

    void Describe(engine::RecordFields& fields);
};

/// The saved wallet. A currency with no entry has a balance of 0 that only `AddOrUnlock` changes.
class UserGameCurrencyDatas {
public:
    std::vector<UserGameCurrencySaveData> boosterDatas;

    /// Null when the currency has no entry. Good until one is added.
    UserGameCurrencySaveData* GetBoosterSaveData(InGameCurrencyType type);

    bool IsCanUse(InGameCurrencyType type, int usage);
    int GetAmount(InGameCurrencyType type);
    void Use(InGameCurrencyType type, int usage);
    void Add(InGameCurrencyType type, int usage);
    void AddOrUnlock(InGameCurrencyType type, int usage);
    void InitNewUser();

    void Describe(engine::RecordFields& fields);
};

}  // namespace Game::Scripts::Currency
