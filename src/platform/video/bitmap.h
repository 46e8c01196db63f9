#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Its first row is the top one.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    PixelSize Size() const { return _size; }
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    bool IsEmpty() const { return _pixels.empty(); }
    /// Bytes from one row to the next.
    int Pitch() const { return _size.width * static_cast<int>(sizeof(Pixel)); }

    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    /// The bytes of a PNG file. Throws if the bitmap is empty.
    std::vector<std::uint8_t> EncodePng() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * _size.width + x;
    }

    PixelSize _size;
    std::vector<Pixel> _pixels;
};

}  // namespace platform
