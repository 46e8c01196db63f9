/*
 * Turns text commands into calls on the driver and answers in JSON. `Serve` reads a line,
 * `Command` splits it into checked words, and `Execute` acts on them; for "state" it gathers an
 * observation and the pending output through the `ToJson` overloads. Bad input is thrown as an
 * exception, which `Serve` turns into an error reply before it reads on.
 */
#include "playtest/driver/protocol.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "playtest/driver/driver.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// Declared ahead, for the templates that come back to them.
Json ToJson(const CellState& cell);
Json ToJson(const WallState& wall);
Json ToJson(const WidgetState& widget);
Json ToJson(const LogLine& line);
Json ToJson(const Kestrin::Call& call);
Json ToJson(const Kestrin::Argument& argument);

// The fallback for what the library converts itself, such as integers, booleans and strings. The
// overloads for exact types and the narrower templates below win over it.
template <class T>
Json ToJson(const T& value) {
    return value;
}

/// In the float's own shortest form: 0.1, not 0.10000000149.
Json ToJson(float value) {
    // The `#` keeps the decimal point, so 2 is written as 2.0 and stays a real number. JSON has no
    // infinity or NaN, so those become null.
    return std::isfinite(value) ? Json::parse(fmt::format("{:#}", value)) : Json();
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    // An empty value becomes null, so its key stays in the reply.
    return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& values) {
    Json list = Json::array();
    for (const T& value : values) {
        list.push_back(ToJson(value));
    }
    return list;
}

Json ToJson(engine::Vec2 point) {
    return ToJson(std::vector{point.x, point.y});
}

Json ToJson(const Kestrin::Properties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) {
        // Creates the member as null. The pointer form of `any_cast` gives null unless the type
        // matches exactly, so at most one line below fills it, and a value of another type stays
        // null.
        Json& member = object[key];
        if (const auto* number = std::any_cast<int>(&value)) member = *number;
        if (const auto* real = std::any_cast<float>(&value)) member = ToJson(*real);
        if (const auto* flag = std::any_cast<bool>(&value)) member = *flag;
        if (const auto* text = std::any_cast<std::string>(&value)) member = *text;
    }
    return object;
}

Json ToJson(const Kestrin::Argument& argument) {
    return std::visit([](const auto& value) { return ToJson(value); }, argument);
}

Json ToJson(const Kestrin::Call& call) {
    // The library reads a list of pairs that each start with a string as an object. The replies
    // below rely on this too.
    return {{"call", call.name}, {"args", ToJson(call.arguments)}};
}

Json ToJson(const CellState& cell) {
    return {{"x", cell.x}, {"y", cell.y}, {"filled", cell.filled}};
}

Json ToJson(const WallState& wall) {
    return {{"name", wall.name},
            {"breakable", wall.breakable},
            {"broken", wall.broken},
            {"at", ToJson(wall.at)}};
}

Json ToJson(const WidgetState& widget) {
    const engine::Rect& rect = widget.rect;
    Json object{{"name", widget.name},
                {"rect", ToJson(std::vector{rect.min.x, rect.min.y, rect.max.x, rect.max.y})},
                {"at", ToJson(widget.at)}};
    // Unlike the null fields of the state, a widget's missing properties are left out altogether.
    if (widget.text) object["text"] = *widget.text;
    if (widget.enabled) object["enabled"] = *widget.enabled;
    if (widget.on) object["on"] = *widget.on;
    if (widget.value) object["value"] = ToJson(*widget.value);
    return object;
}

Json ToJson(const LogLine& line) {
    return {{"level", engine::log::NameOf(line.level)}, {"text", line.text}};
}

Json StateReply(Driver& driver) {
    const State state = State::Observe();
    // Taken after the observation, so that a line logged while observing still lands in this
    // reply. Taking empties the output: a second "state" straight after reports only what came
    // since.
    const Output output = driver.TakeOutput();
    return {{"frame", state.frame},
            {"scene", state.scene},
            {"level", ToJson(state.level)},
            {"movesLeft", ToJson(state.movesLeft)},
            {"timeLeft", ToJson(state.timeLeft)},
            {"coins", ToJson(state.coins)},
            {"gameOver", ToJson(state.gameOver)},
            {"endState", ToJson(state.endState)},
            {"spreading", ToJson(state.spreading)},
            {"blocked", ToJson(state.blocked)},
            {"cameraSize", ToJson(state.cameraSize)},
            {"cells", ToJson(state.cells)},
            {"walls", ToJson(state.walls)},
            {"widgets", ToJson(state.widgets)},
            {"log", ToJson(output.log)},
            {"sounds", ToJson(output.sounds)},
            {"analytics", ToJson(output.analytics)},
            {"pages", ToJson(output.pages)}};
}

/// One line of input, taken a word at a time. What is missing or left over throws.
class Command {
public:
    // A blank line leaves the verb empty, and `Execute` then refuses it as unknown.
    explicit Command(const std::string& line) : _words(line) { _words >> verb; }

    std::string verb;

    template <class Number>
    Number Next(std::string_view what) {
        std::string word;
        _words >> word;
        Number value{};
        const char* end = word.data() + word.size();
        const auto read = std::from_chars(word.data(), end, value);
        // The whole word has to be the number. For an int, "12x" and "1.5" stop before the end, a
        // missing word or an overflow sets the error code, and for a float "inf" and "nan" parse
        // but are not finite.
        if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) Reject(what);
        return value;
    }

    int Finger() { return Next<int>("a finger's number"); }
    // Braces evaluate from left to right, which ensures that x is read before y. Function
    // arguments would not promise that.
    engine::Vec2 Point() { return {Next<float>("an x"), Next<float>("a y")}; }

    std::string Rest(std::string_view what) {
        std::string rest;
        // Skips leading blanks but keeps those inside, so a path may contain spaces. If nothing is
        // left, `getline` fails and the command is refused.
        if (!std::getline(_words >> std::ws, rest)) Reject(what);
        return rest;
    }

    void End() {
        if (std::string extra; _words >> extra) Reject("nothing more");
    }

    [[noreturn]] void Reject(std::string_view expected) const {
        throw std::invalid_argument(fmt::format("'{}' expects {}", verb, expected));
    }

private:
    std::istringstream _words;
};

// Arguments are read and `End` is called before the driver is touched, so a malformed command such
// as "up 1 2" changes nothing. "quit" does nothing here but get its "ok", since `Serve` does the
// stopping.
Json Execute(Driver& driver, Command& command) {
    if (command.verb == "state") {
        command.End();
        return StateReply(driver);
    }

    if (command.verb == "frames") {
        const int count = command.Next<int>("a count");
        if (count < 0) command.Reject("a count");
        command.End();
        driver.RunFrames(count);
    } else if (command.verb == "down" || command.verb == "move") {
        const int finger = command.Finger();
        const engine::Vec2 point = command.Point();
        command.End();
        command.verb == "down" ? driver.Down(finger, point) : driver.Move(finger, point);
    } else if (command.verb == "up") {
        const int finger = command.Finger();
        command.End();
        driver.Up(finger);
    } else if (command.verb == "shot") {
        driver.SaveScreenshot(command.Rest("a path"));
    } else if (command.verb != "quit") {
        throw std::invalid_argument(fmt::format("unknown command '{}'", command.verb));
    }
    return {{"ok", true}};
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& replies) {
    for (std::string line; std::getline(commands, line);) {
        Command command(line);
        Json reply;
        try {
            reply = Execute(driver, command);
        } catch (const std::exception& error) {
            reply = {{"error", error.what()}};
        }
        // Without an indent the reply stays on one line, as newlines within strings are escaped.
        // Invalid UTF-8 is replaced, because throwing here would be outside the `try` and end the
        // session. `endl` flushes, so a caller that waits for the answer gets it.
        replies << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        // Checked after the reply is written, so "quit" is answered too.
        if (command.verb == "quit") return;
    }
}

}  // namespace playtest
