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

Renderer::Renderer(Window& window)
    : _renderer(SDL_CreateRenderer(window._window, -1, 0), SDL_DestroyRenderer),
      _logicalSize(window.LogicalSize()) {
    if (!_renderer) ThrowSdlError("cannot draw in the window");
}

Texture Renderer::CreateTexture(PixelSize size) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (!texture) ThrowSdlError("cannot create a texture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, size};
}

PixelSize Renderer::BeginFrame(Pixel background) {
    SDL_Renderer* renderer = _renderer.get();
    PixelSize output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    const Letterbox box(_logicalSize, output);
    const SDL_Rect viewport{box.left, box.top, box.size.width, box.size.height};
    const bool hasBars = box.size != output;

    SDL_RenderSetViewport(renderer, &viewport);
    SetColor(renderer, hasBars ? BAR_COLOR : background);
    SDL_RenderClear(renderer);
    if (hasBars) {
        SetColor(renderer, background);
        SDL_RenderFillRect(renderer, nullptr);
    }
    _pictureSize = box.size;
    return _pictureSize;
}

void Renderer::DrawQuads(const Texture& texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const int count = static_cast<int>(vertices.size());
    for (int first = static_cast<int>(_quadIndices.size()) / 6 * 4; first < count; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            _quadIndices.push_back(first + corner);
        }
    }

    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(_renderer.get(), texture._texture.get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), count,
                       _quadIndices.data(), count / 4 * 6);
}

Bitmap Renderer::ReadPixels() {
    Bitmap picture(_pictureSize);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(),
                             picture.Pitch()) != 0) {
        ThrowSdlError("cannot read the picture back");
    }
    return picture;
}

void Renderer::Present(bool verticalSync) {
    if (verticalSync != _verticalSync) SDL_RenderSetVSync(_renderer.get(), verticalSync);
    _verticalSync = verticalSync;
    SDL_RenderPresent(_renderer.get());
}

}  // namespace platform
