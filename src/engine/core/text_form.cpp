#include "engine/core/text_form.h"

#include <fmt/format.h>

namespace engine {

std::string VectorText(Vec3 value) {
    value += 0.0f;  // Turns a negative zero into zero.
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string GroupedText(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

}  // namespace engine
