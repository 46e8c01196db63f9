/*
 * Writes vectors and whole numbers as text.
 */
#include "engine/core/text_form.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

std::string VectorText(Vec3 value) {
    value += 0.0f;  // Turns a negative zero into zero.
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string GroupedText(std::int64_t value) {
    return GroupDigits(std::to_string(value), ",");
}

std::string GroupDigits(std::string number, std::string_view separator) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Without a fraction the search gives `npos`, which `min` turns into the length.
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    // Going leftwards keeps the places still to come unshifted: "-1234567" gets separators at 5,
    // then 2.
    for (; end > first + 3; end -= 3) {
        number.insert(end - 3, separator);
    }
    return number;
}

}  // namespace engine
