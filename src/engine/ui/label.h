#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Sets a text in its rectangle, with the tags that `ParseRichText` reads.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format) { Change(_format, format); }
    /// Changes some of the format: `edit` is given a copy to change.
    template <std::invocable<TextFormat&> Edit>
    Label& EditFormat(Edit edit) {
        TextFormat format = _format;
        edit(format);
        SetFormat(format);
        return *this;
    }

protected:
    void DrawInCanvas(DrawList& list, const Look& look) override;
    bool Moves() const override { return _layout.Moves(); }

private:
    std::string _text;
    TextFormat _format;
    TextLayout _layout;
};

}  // namespace engine
