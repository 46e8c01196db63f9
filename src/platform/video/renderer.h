#pragma once

#include <memory>
#include <span>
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

/// A picture on the graphics device, sampled smoothly. It must not outlive its renderer.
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

    /// Clears the window and gives the size of the picture between the bars, in device pixels.
    PixelSize BeginFrame(Pixel background);

    /// One batch. Each four vertices are the corners of a quad, in order around it.
    void DrawQuads(const Texture& texture, std::span<const Vertex> vertices);

    /// The picture drawn since `BeginFrame`, which `Present` discards.
    Bitmap ReadPixels();
    /// With `verticalSync` it waits for the screen's refresh.
    void Present(bool verticalSync);

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    PixelSize _logicalSize;
    PixelSize _pictureSize;
    std::vector<int> _quadIndices;
    bool _verticalSync = false;
};

}  // namespace platform
