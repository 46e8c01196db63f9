#pragma once

#include <filesystem>
#include <memory>

#include "platform/video/bitmap.h"

namespace platform {

/// A white picture of one character, with a clear margin. Empty for a blank.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;  ///< Pixels from the pen to the bitmap's left edge.
    int top = 0;   ///< Pixels from the baseline up to the bitmap's top edge.
};

/// The game's font among those of the system. Throws, saying what to install, if it is missing.
std::filesystem::path FindGameFont();

/// A font file. Its measures are fractions of the font size.
class Font {
public:
    /// Throws if the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float LineHeight() const;
    float CapitalHeight() const;
    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    GlyphImage Rasterise(char32_t character, float pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace platform
