/*
 * Finds the game's font in the system's font folders, measures it and draws single characters as
 * trimmed white pictures. A font keeps two faces of the same file: the measuring face stays at one
 * large size, so the const methods turn its whole-pixel measures into fractions, while Rasterise
 * resizes the drawing face as needed. Rasterise derives the pen offsets of the drawn line from the
 * metrics, and Trimmed shifts them by the rows and columns it cuts away.
 */
#include "platform/video/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/video/sdl_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The library measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int MEASURING_SIZE = 1000;
/// It also takes sizes in whole points. At this resolution a point is an eighth of a pixel.
constexpr int POINTS_PER_PIXEL = 8;
// A point is 1/72 inch, so 72 / 8 = 9 dots per inch makes it 9/72 = 1/8 pixel. The division is
// exact only if POINTS_PER_PIXEL divides 72.
constexpr int DPI = 72 / POINTS_PER_PIXEL;

// White under zero alpha, so that smooth sampling at a letter's edge mixes in white rather than a
// dark fringe.
constexpr Pixel CLEAR_WHITE{255, 255, 255, 0};

std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::vector<fs::path> FontFolders() {
    std::istringstream list(
        Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share") + ':' +
        Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share"));
    std::vector<fs::path> folders;
    for (std::string folder; std::getline(list, folder, ':');) {
        folders.push_back(fs::path(folder) / "fonts");
    }
    return folders;
}

struct GlyphMetrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

GlyphMetrics MetricsOf(TTF_Font* face, char32_t character) {
    GlyphMetrics metrics;
    TTF_GlyphMetrics32(face, character, &metrics.left, nullptr, nullptr, &metrics.top,
                       &metrics.advance);
    return metrics;
}

float Fraction(int measured) {
    return static_cast<float>(measured) / MEASURING_SIZE;
}

/// Cuts a glyph down to its ink and a margin of one pixel.
GlyphImage Trimmed(const GlyphImage& glyph) {
    const Bitmap& line = glyph.bitmap;
    int left = line.Width();
    int top = line.Height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            if (line.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    // Ink in columns 4 to 9 gives a width of 9 - 4 + 3 = 8: six of ink and a clear one on either
    // side. The offsets move to match: a line at left 0 yields 0 + 4 - 1 = 3.
    Bitmap ink({right - left + 3, bottom - top + 3}, CLEAR_WHITE);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            ink.At(x - left + 1, y - top + 1).a = line.At(x, y).a;
        }
    }
    return {std::move(ink), glyph.left + left - 1, glyph.top - top + 1};
}

}  // namespace

fs::path FindGameFont() {
    const std::vector<fs::path> folders = FontFolders();
    std::error_code error;
    for (const fs::path& folder : folders) {
        fs::path packaged = folder / "opentype/dosis/Dosis-ExtraBold.otf";
        if (fs::exists(packaged, error)) return packaged;
    }
    for (const fs::path& folder : folders) {
        // With an error code, a folder that is missing or cannot be read ends the walk instead of
        // throwing, and the next folder is tried.
        for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error)) {
            if (entry->path().stem() == "Dosis-ExtraBold") return entry->path();
        }
    }
    throw std::runtime_error(
        "the font Dosis ExtraBold is not installed (its Debian package is fonts-dosis)");
}

/// Changing a face's size empties its caches, so measuring has a face of its own.
struct Font::Faces {
    Faces() {
        if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
    }
    // Runs also when the constructor of Font throws halfway, since _faces is complete by then; a
    // face not yet opened is null, which the library accepts. Both must close before TTF_Quit.
    ~Faces() {
        TTF_CloseFont(drawing);
        TTF_CloseFont(measuring);
        TTF_Quit();
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    int drawingPoints = 0;
};

Font::Font(const fs::path& file) : _faces(std::make_unique<Faces>()) {
    for (TTF_Font** face : {&_faces->measuring, &_faces->drawing}) {
        *face = TTF_OpenFont(file.c_str(), MEASURING_SIZE);
        if (!*face) ThrowSdlError(fmt::format("cannot read the font {}", file.string()));
        // Hinted letters would change shape as they grow.
        TTF_SetFontHinting(*face, TTF_HINTING_NONE);
    }
}

// Defined here, where Faces is a complete type, as unique_ptr needs to delete it.
Font::~Font() = default;

float Font::LineHeight() const {
    return Fraction(TTF_FontLineSkip(_faces->measuring));
}

float Font::CapitalHeight() const {
    return Fraction(MetricsOf(_faces->measuring, U'H').top);
}

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(_faces->measuring, character) != 0;
}

float Font::Advance(char32_t character) const {
    return Fraction(MetricsOf(_faces->measuring, character).advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    return Fraction(TTF_GetFontKerningSizeGlyphs32(_faces->measuring, left, right));
}

GlyphImage Font::Rasterise(char32_t character, float pixelSize) {
    TTF_Font* face = _faces->drawing;
    // A size of 20.3 gives 162.4, rounded to 162 points, or 20.25 pixels. The result is at least
    // 8, so the initial drawingPoints of 0 makes the first call set the size.
    const int points = static_cast<int>(std::lround(std::max(pixelSize, 1.0f) * POINTS_PER_PIXEL));
    if (points != _faces->drawingPoints) {
        if (TTF_SetFontSizeDPI(face, points, DPI, DPI) != 0) return {};
        _faces->drawingPoints = points;
    }
    // The library draws a whole line, which it widens for ink left of the pen or above the ascent.
    const GlyphMetrics metrics = MetricsOf(face, character);
    // With metrics.left at -2 the line's picture starts at -2; with 3 it starts at the pen, and
    // Trimmed removes the clear columns.
    return Trimmed({TakeSurface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})),
                    std::min(metrics.left, 0), std::max(metrics.top, TTF_FontAscent(face))});
}

}  // namespace platform
