#include "support/picture_oracle.h"

#include <fmt/core.h>

#include "engine/input/screen.h"
#include "engine/render/display.h"
#include "engine/render/draw_queue.h"

namespace support {

std::string Difference(const platform::Bitmap& composed, const platform::Bitmap& whole) {
    if (composed.Size() != whole.Size()) return "the two differ in size";
    int count = 0;
    std::string first;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            if (composed.At(x, y) == whole.At(x, y)) continue;
            if (count++ == 0) first = fmt::format("({}, {})", x, y);
        }
    }
    return fmt::format("{} pixels differ, the first at {}", count, first);
}

void PictureOracle::Watch() {
    engine::Display::Get().KeepPresented();
}

std::optional<std::string> PictureOracle::Check() {
    engine::Display& display = engine::Display::Get();
    engine::DrawList whole(engine::Screen::Get().Size());
    engine::DrawQueue::Get().DrawWhole(whole);
    if (display.Picture() != whole) return "the list differs";
    if (display.LastPresented() && !(*display.LastPresented() == whole)) {
        return "the window was last sent another list";
    }
    const auto [composed, repainted] = display.ComposedAndWhole();
    if (repainted.IsEmpty()) {
        ++unpainted;
        return std::nullopt;
    }
    ++compared;
    inWindow += display.IsInWindow();
    if (composed != repainted) return Difference(composed, repainted);
    return std::nullopt;
}

}  // namespace support
