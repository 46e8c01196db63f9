#pragma once

#include <span>
#include <string>

namespace GameUtils {

/// The tag that shows an icon inside a label.
std::string GetTextMeshSpriteIcon(std::string iconName);
std::string GetTextMeshSpriteIcon(std::string iconName, float scaleRatio);

/// "1-2-3-". It logs nothing itself.
std::string DebugLog(std::span<const int> numbers);

void CopyToClipboard(const std::string& text);

}  // namespace GameUtils
