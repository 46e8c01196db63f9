#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/bitmap.h"

namespace platform {

/// The text of an SVG file, which can be rasterised at any size.
class SvgImage {
public:
    /// Empty unless the text holds a whole `<svg>` element with a size or a view box.
    static std::optional<SvgImage> Parse(std::string_view text);

    float Width() const { return _width; }
    float Height() const { return _height; }

    /// The numbers that an attribute of the root element lists; none if it is absent.
    std::vector<float> Numbers(std::string_view attribute) const;

    /// Stretches the picture over exactly `size`. Empty on failure.
    Bitmap Rasterise(PixelSize size) const;

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    SvgImage() = default;

    bool ReadRoot(std::string_view text);
    bool ReadSize();

    std::vector<Attribute> _attributes;
    std::string _content;  ///< All that follows the root's opening tag.
    float _width = 0;
    float _height = 0;
};

}  // namespace platform
