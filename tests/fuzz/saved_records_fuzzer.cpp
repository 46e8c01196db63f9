// Any stored text is read as a record that can be used and saved again, or is kept as it was.

#include <string>

#include "foundation/saved_record.h"
#include "fuzz/fuzzer.h"
#include "gameplay/progress/user_game_level_datas.h"
#include "gameplay/wallet/user_game_currency_datas.h"
#include "presentation/tutorial/user_tutorial_data.h"

namespace fuzz {
namespace {

using Game::Scripts::Currency::InGameCurrencyType;
using Game::Scripts::Currency::UserGameCurrencyDatas;
using Game::Scripts::LevelSystem::UserGameLevelDatas;
using Game::Scripts::Tutorial::UserTutorialData;

// The balance comes from the stored text, so 50 may or may not be covered after adding 10. Neither
// outcome is checked, only that the record still saves and reads back.
void Use(UserGameCurrencyDatas& wallet) {
    wallet.AddOrUnlock(InGameCurrencyType::Coin, 10);
    wallet.Use(InGameCurrencyType::Coin, 50);
}

void Use(UserGameLevelDatas& statistics) {
    statistics.JoinGame(1, 0);
    statistics.LoseGame(1);
    // The stored count can be any number the text held, so this must hold after odd input too.
    Require(statistics.GetLoseAttemp(1) >= 0, "losses are never negative");
}

void Use(UserTutorialData& tutorial) {
    tutorial.CompleteTutorialStep("Zoom");
    Require(tutorial.IsCompleteTutorialStep("Zoom"), "a completed step is listed");
}

template <class Record>
void Load(std::string_view text) {
    int errors = 0;
    // Lines of every level are counted, so an unreadable record must log exactly one line in all.
    const engine::log::Redirect log([&](auto, auto) { ++errors; });
    // The loader is not handed these settings, so they must exist before the call and last until
    // the kept copy is read.
    engine::Settings settings;
    settings.SetString("Record", std::string(text));

    std::optional<Record> record = LoadSavedRecord<Record>("Record");
    if (!record) {
        Require(errors == 1, "an unreadable record is logged");
        // The fallback keeps a missing copy from passing as an empty text.
        Require(settings.GetString("Record.unreadable", "lost") == text, "it is kept");
        return;
    }
    Use(*record);
    const std::string saved = engine::ToJson(*record);
    // Comparing the two texts needs no equality between records.
    Require(engine::ToJson(engine::FromJson<Record>(saved)) == saved, "what is saved reads back");
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    fuzz::Load<fuzz::UserGameCurrencyDatas>(text);
    fuzz::Load<fuzz::UserGameLevelDatas>(text);
    fuzz::Load<fuzz::UserTutorialData>(text);
    return 0;
}
