/*
 * Turns each analytics call into a name and an ordered list of arguments, writes them to the log
 * as one line, and raises them as an event. The public methods only pack their arguments; Record
 * does the rest. Text writes each kind of value, and Listed joins the results. For example,
 * OnGameStarted(3, std::nullopt) logs [Kestrin] OnGameStarted(3, null).
 */
#include "services/analytics/kestrin.h"

#include "engine/core/text_form.h"
#include "engine/log/log.h"

namespace {

template <class Items, class Writer>
std::string Listed(const Items& items, Writer textOf) {
    std::string list;
    for (const auto& item : items) {
        // The separator depends on the text so far, so an item must write at least one character
        // or the comma after a leading empty item is lost.
        if (!list.empty()) list += ", ";
        list += textOf(item);
    }
    return list;
}

/// Writes arguments, and the values of properties, for the log.
struct Text {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool value) const { return std::string(engine::BoolText(value)); }
    std::string operator()(int value) const { return fmt::format("{}", value); }
    std::string operator()(float value) const { return fmt::format("{}", value); }
    // Quotes set the text "3" apart from the number 3; quotes inside the value are not escaped.
    std::string operator()(const std::string& value) const { return '"' + value + '"'; }

    std::string operator()(const Kestrin::Properties& properties) const {
        const auto entry = [this](const auto& each) {
            return each.first + ": " + OfProperty(each.second);
        };
        return '{' + Listed(properties, entry) + '}';
    }

    // any_cast matches the exact type, so 1.5f is written as a number, while 1.5 (a double) or a
    // bare string literal gives "?". This affects only the log: listeners still receive the
    // original value.
    std::string OfProperty(const std::any& value) const {
        if (const auto* flag = std::any_cast<bool>(&value)) return (*this)(*flag);
        if (const auto* whole = std::any_cast<int>(&value)) return (*this)(*whole);
        if (const auto* number = std::any_cast<float>(&value)) return (*this)(*number);
        if (const auto* text = std::any_cast<std::string>(&value)) return (*this)(*text);
        return "?";
    }
};

// Keeps an absent value distinct from an empty one: missing properties are logged as null, an
// empty set as {}.
template <class T>
Kestrin::Argument OrNull(const std::optional<T>& value) {
    if (value) return *value;
    return nullptr;
}

void Record(std::string name, std::vector<Kestrin::Argument> arguments) {
    const auto textOf = [](const Kestrin::Argument& each) { return std::visit(Text(), each); };
    engine::log::Info("[Kestrin] {}({})", name, Listed(arguments, textOf));
    // Must follow the log line, because the name and the arguments are moved away here.
    Kestrin::onEventRecorded.Raise({std::move(name), std::move(arguments)});
}

}  // namespace

void Kestrin::OnGameStarted(int levelNumber, const std::optional<Properties>& eventProperties) {
    Record("OnGameStarted", {levelNumber, OrNull(eventProperties)});
}

void Kestrin::OnGameFinished(bool levelComplete, float score, int levelNumber,
                             const Properties& eventProperties) {
    Record("OnGameFinished", {levelComplete, score, levelNumber, eventProperties});
}

// The event carries values without names, so a listener can tell movesLeft from level only by
// position; keep the order.
void Kestrin::TrackMovesLeft(int movesLeft, int level, const Properties& eventProperties) {
    Record("TrackMovesLeft", {movesLeft, level, eventProperties});
}

// The views are copied into strings, because they may refer to text that is gone by the time a
// listener uses a kept event.
void Kestrin::OnCurrencyGiven(std::string_view currency, int currencyAmount,
                              std::string_view itemType, std::string_view itemId) {
    Record("OnCurrencyGiven",
           {std::string(currency), currencyAmount, std::string(itemType), std::string(itemId)});
}

void Kestrin::OnCurrencyTaken(std::string_view currency, int currencyAmount,
                              std::string_view itemType, std::string_view itemId) {
    Record("OnCurrencyTaken",
           {std::string(currency), currencyAmount, std::string(itemType), std::string(itemId)});
}

void Kestrin::OnIAPPurchase(std::string_view currency, int amount, std::string_view itemType,
                            std::string_view itemId, std::string_view cartType) {
    Record("OnIAPPurchase", {std::string(currency), amount, std::string(itemType),
                             std::string(itemId), std::string(cartType)});
}

void Kestrin::OnPowerUpUsed(std::string_view powerUpName, int level,
                            const Properties& eventProperties,
                            const std::optional<std::string>& eventType) {
    // With no properties and no type, a call for "hammer" at level 4 logs OnPowerUpUsed("hammer",
    // 4, {}, null).
    Record("OnPowerUpUsed", {std::string(powerUpName), level, eventProperties, OrNull(eventType)});
}
