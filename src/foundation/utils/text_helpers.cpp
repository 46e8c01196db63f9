/*
 * Builds markup tags for labels, joins numbers into one text and passes text to the device
 * clipboard.
 */
#include "foundation/utils/text_helpers.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/devices.h"

namespace GameUtils {

std::string GetTextMeshSpriteIcon(std::string iconName) {
    for (char& letter : iconName) {
        // Only ASCII capitals change, whatever the locale, so the bytes of other characters keep
        // their value.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return fmt::format("<sprite name={}>", iconName);
}

std::string GetTextMeshSpriteIcon(std::string iconName, float scaleRatio) {
    // The size tag wraps the finished sprite tag, whose name the inner call has lower-cased.
    return fmt::format("<size={}>{}</size>", scaleRatio,
                       GetTextMeshSpriteIcon(std::move(iconName)));
}

std::string DebugLog(std::span<const int> numbers) {
    std::string text;
    for (const int number : numbers) {
        text += fmt::format("{}-", number);
    }
    return text;
}

void CopyToClipboard(const std::string& text) {
    engine::Devices::Get().clipboard->SetText(text);
}

}  // namespace GameUtils
