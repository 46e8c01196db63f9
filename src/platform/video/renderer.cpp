/*
 * Draws batches of textured quads and plain areas through an SDL renderer, either into a picture
 * kept on the device or straight into the window. The calls share one current target with its
 * clip, so DrawInto or DrawIntoWindow comes before the drawing calls. Asking for a size or reading
 * pixels back changes the target too. Present ends a frame: it centres a picture between bars, or
 * shows what the window already holds.
 */
#include "platform/video/renderer.h"

#include <SDL.h>

#include "platform/video/letterbox.h"
#include "platform/video/sdl_support.h"
#include "platform/video/window.h"

namespace platform {
namespace {

constexpr Pixel BAR_COLOR{0, 0, 0, 255};

void SetColor(SDL_Renderer* renderer, Pixel color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
}

}  // namespace

Texture::Texture(SDL_Texture* texture, PixelSize size)
    : _texture(texture, SDL_DestroyTexture), _size(size) {}

void Texture::Update(int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(_texture.get(), &area, bitmap.Data(), bitmap.Pitch());
}

// No flag asks for vertical sync, in step with _verticalSync starting as false. The logical size
// is copied once and sets the picture's shape from then on.
Renderer::Renderer(Window& window)
    : _renderer(SDL_CreateRenderer(window._window, -1, 0), SDL_DestroyRenderer),
      _logicalSize(window.LogicalSize()) {
    if (!_renderer) ThrowSdlError("cannot draw in the window");
}

Texture Renderer::CreateTexture(PixelSize size) {
    return NewTexture(size, SDL_TEXTUREACCESS_STATIC, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear);
}

Texture Renderer::CreatePicture(PixelSize size) {
    // It is copied to the window pixel for pixel, as it is.
    return NewTexture(size, SDL_TEXTUREACCESS_TARGET, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest);
}

Texture Renderer::NewTexture(PixelSize size, int access, int blending, int scaling) {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height);
    if (!texture) ThrowSdlError("cannot create a texture");
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blending));
    SDL_SetTextureScaleMode(texture, static_cast<SDL_ScaleMode>(scaling));
    return {texture, size};
}

// Measuring makes the window the target, so DrawInto must be called again before more is drawn
// into a picture.
PixelSize Renderer::PictureSize() {
    return Letterbox(_logicalSize, OutputSize()).size;
}

PixelSize Renderer::OutputSize() {
    // While a picture is drawn into, SDL gives its size instead.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    PixelSize output;
    SDL_GetRendererOutputSize(_renderer.get(), &output.width, &output.height);
    return output;
}

// A logical size of 1600x900 in a 1920x1200 window scales by min(1.2, 1.33) to 1920x1080, so there
// are bars and the result is false.
bool Renderer::FillsWindow() {
    const PixelSize output = OutputSize();
    return Letterbox(_logicalSize, output).size == output;
}

void Renderer::DrawInto(const Texture& picture) {
    if (SDL_SetRenderTarget(_renderer.get(), picture._texture.get()) != 0) {
        ThrowSdlError("cannot draw into the picture");
    }
    // Drops a clip that an earlier Clip may have left, and makes the whole picture drawable.
    SDL_RenderSetViewport(_renderer.get(), nullptr);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void Renderer::DrawIntoWindow() {
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    SDL_RenderSetViewport(_renderer.get(), nullptr);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

void Renderer::Clip(const PixelRect* area) {
    const SDL_Rect* clip = nullptr;
    SDL_Rect rect;
    if (area) {
        rect = {area->x, area->y, area->width, area->height};
        clip = &rect;
    }
    SDL_RenderSetClipRect(_renderer.get(), clip);
}

void Renderer::Fill(const PixelRect& area, Pixel color) {
    SDL_Renderer* renderer = _renderer.get();
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    // Without blending the alpha is written as well, so a clear colour erases the area instead of
    // leaving it as it was.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

void Renderer::DrawQuads(const Texture& texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const int count = static_cast<int>(vertices.size());
    // The indices are kept between calls and only grow; a smaller batch uses the front of them.
    // With 12 stored, two quads are covered, so first starts at 12 / 6 * 4 = 8, and a third quad
    // adds 8, 9, 10, 8, 10, 11.
    for (int first = static_cast<int>(_quadIndices.size()) / 6 * 4; first < count; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            _quadIndices.push_back(first + corner);
        }
    }

    // The cast needs the same layout, and this checks only the size: the fields must also keep the
    // order position, colour, texture coordinates.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(_renderer.get(), texture._texture.get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), count,
                       _quadIndices.data(), count / 4 * 6);
}

Bitmap Renderer::ReadPixels(const Texture& picture) {
    DrawInto(picture);
    return ReadTarget(picture.Size(), "cannot read the picture back");
}

Bitmap Renderer::ReadWindow() {
    DrawIntoWindow();
    return ReadTarget(OutputSize(), "cannot read the window back");
}

// SDL writes the whole target into the buffer, so size must be that of the current target, which
// the callers set first.
Bitmap Renderer::ReadTarget(PixelSize size, std::string_view failure) {
    Bitmap pixels(size);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Data(),
                             pixels.Pitch()) != 0) {
        ThrowSdlError(failure);
    }
    return pixels;
}

void Renderer::Present(const Texture* picture, bool verticalSync) {
    SDL_Renderer* renderer = _renderer.get();
    if (picture) {
        DrawIntoWindow();
        const Letterbox box(_logicalSize, OutputSize());
        const SDL_Rect shown{box.left, box.top, box.size.width, box.size.height};
        // The clear paints the bars and the copy then covers the middle. For a 1920x1080 box in a
        // 1920x1200 window, top is (1200 - 1080) / 2 = 60.
        SetColor(renderer, BAR_COLOR);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture->_texture.get(), nullptr, &shown);
    }

    if (verticalSync != _verticalSync) SDL_RenderSetVSync(renderer, verticalSync);
    _verticalSync = verticalSync;
    SDL_RenderPresent(renderer);
}

}  // namespace platform
