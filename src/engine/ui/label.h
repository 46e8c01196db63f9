#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Sets a text in its rectangle, with the tags that `ParseRichText` reads.
class Label : public Graphic {
public:
    std::string text;
    TextFormat format;

protected:
    void DrawInCanvas(DrawList& list, const Look& look) override;

private:
    TextLayout _layout;
};

}  // namespace engine
