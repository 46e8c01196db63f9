/*
 * Adds typed bytes to the text while the field has focus, and copies the text to the label in each
 * update, with a `|` after it while focused.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {
namespace {

void EraseLastCharacter(std::string& text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so erasing C3 A9 takes
    // both.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::OnUpdate() {
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    const bool touchedElsewhere =
        std::ranges::any_of(Input::Get().Touches(), began) && !IsPressed();
    if (touchedElsewhere || !IsInteractable()) _focused = false;

    for (const char byte : Input::Get().TypedText()) {
        // Asked for each byte, since Enter ends the focus: what follows it in the same frame is
        // dropped.
        if (_focused) Type(byte);
    }
    if (label) {
        label->EditFormat([](TextFormat& format) { format.richText = false; });
        label->SetText(_focused ? text + '|' : text);
    }
}

void TextField::OnDisable() {
    Control::OnDisable();
    _focused = false;
}

void TextField::Type(char byte) {
    if (byte == Input::ENTER) {
        _focused = false;
    } else if (byte == Input::BACKSPACE) {
        EraseLastCharacter(text);
    } else {
        text += byte;
    }
}

}  // namespace engine
