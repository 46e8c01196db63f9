#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/video/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Window;

struct Vertex {
    float x = 0;  ///< Pixels from the top left corner of the picture.
    float y = 0;
    Pixel color;
    float u = 0;  ///< Fractions of the texture, from its top left corner.
    float v = 0;
};

/// An area of a picture in device pixels, from its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture on the graphics device: an atlas, sampled smoothly, or a picture that the renderer
/// draws into and keeps. It must not outlive its renderer.
class Texture {
public:
    PixelSize Size() const { return _size; }

    /// Overwrites the area whose top left corner is (x, y). What was already drawn is unaffected.
    void Update(int x, int y, const Bitmap& bitmap);

private:
    friend class Renderer;

    Texture(SDL_Texture* texture, PixelSize size);

    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
    PixelSize _size;
};

/// Draws into a window, which must outlive it.
class Renderer {
public:
    explicit Renderer(Window& window);

    /// Its pixels are undefined until they are updated.
    Texture CreateTexture(PixelSize size);
    /// A picture to draw into, which keeps what is drawn. Its pixels are undefined until drawn.
    Texture CreatePicture(PixelSize size);

    /// The size of the window's area between the bars, in device pixels. What follows draws into
    /// the window.
    PixelSize PictureSize();

    /// Whether the picture fills the window, with no bars beside it.
    bool FillsWindow();

    /// What follows draws into `picture`, with nothing clipped.
    void DrawInto(const Texture& picture);
    /// What follows draws into the window, with nothing clipped, to be shown by `Present` with no
    /// picture. Only for a picture that fills the window.
    void DrawIntoWindow();
    /// Leaves the picture outside `area` as it is, until it is called again; null clips nothing.
    void Clip(const PixelRect* area);
    /// Sets the area to a colour, as it is, blending nothing.
    void Fill(const PixelRect& area, Pixel color);
    /// One batch. Each four vertices are the corners of a quad, in order around it.
    void DrawQuads(const Texture& texture, std::span<const Vertex> vertices);

    /// What the picture holds. What follows draws into it.
    Bitmap ReadPixels(const Texture& picture);
    /// What was last drawn into the window. Only a window that nobody sees still holds it once it
    /// has been presented. What follows draws into the window.
    Bitmap ReadWindow();
    /// Shows the picture in the window between the bars, or with none what was drawn into the
    /// window. With `verticalSync` it waits for the screen's refresh.
    void Present(const Texture* picture, bool verticalSync);

private:
    /// With SDL's access, blend mode and scale mode, which this header leaves out.
    Texture NewTexture(PixelSize size, int access, int blending, int scaling);
    /// The window's size in device pixels. What follows draws into the window.
    PixelSize OutputSize();
    /// What the target that is drawn into holds, at its size.
    Bitmap ReadTarget(PixelSize size, std::string_view failure);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    PixelSize _logicalSize;
    std::vector<int> _quadIndices;
    bool _verticalSync = false;
};

}  // namespace platform
