// The least that an SDL program can do in the game's window, with the game's renderer.
//   bench_floor                            shows one empty frame
//   bench_floor DRAWING                    shows the frames that the probe kept, each as one batch
//   bench_floor DRAWING SECONDS SPIRAL...  paints the first of those once, and for so many seconds
//                                          shows that picture with each spiral turning on it
// A spiral is LEFT,TOP,WIDTH,HEIGHT, in pixels from the window's top left corner.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <SDL.h>

#include "probe/records.h"

namespace bench {
namespace {

struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

void ReadTexture(const DrawCall& call, SDL_Renderer* renderer, Batch& batch) {
    if (batch.texture) SDL_DestroyTexture(batch.texture);
    batch.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      call.width, call.height);
    SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(batch.texture, SDL_ScaleModeLinear);
}

void ReadPixels(const DrawCall& call, std::istream& file, Batch& batch) {
    std::vector<Rgba> pixels(static_cast<std::size_t>(call.width) * call.height);
    Read(file, pixels.data(), pixels.size());
    const SDL_Rect area{call.x, call.y, call.width, call.height};
    SDL_UpdateTexture(batch.texture, &area, pixels.data(), call.width * sizeof(Rgba));
}

void ReadVertices(const DrawCall& call, std::istream& file, Batch& batch) {
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.resize(first + call.width);
    Read(file, &batch.vertices[first], call.width);
    for (int quad = first; quad < first + call.width; quad += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            batch.indices.push_back(quad + corner);
        }
    }
}

/// Falls between two frames, so none of it is timed. False at the end of the file.
bool ReadFrame(std::istream& file, SDL_Renderer* renderer, Batch& batch) {
    batch.vertices.clear();
    batch.indices.clear();
    for (DrawCall call; Read(file, &call);) {
        switch (call.kind) {
            case DrawCall::Kind::NewTexture: ReadTexture(call, renderer, batch); break;
            case DrawCall::Kind::Pixels: ReadPixels(call, file, batch); break;
            case DrawCall::Kind::Vertices: ReadVertices(call, file, batch); break;
            case DrawCall::Kind::Present: return true;
        }
    }
    return false;
}

void Paint(SDL_Renderer* renderer, const Batch& batch) {
    SDL_RenderClear(renderer);
    if (batch.texture) {
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), batch.vertices.size(),
                           batch.indices.data(), batch.indices.size());
    }
}

/// Keeps to 60 frames a second as the game does: a frame is due a sixtieth after the last was due,
/// so that sleeping too long or too little does not change the rate.
class Pace {
public:
    /// The frame that was due has begun.
    void Begin() { _due = std::max(_due, Now() - FRAME_SECONDS / 2) + FRAME_SECONDS; }
    void Sleep() const {
        SDL_Delay(static_cast<Uint32>(std::lround(std::max(_due - Now(), 0.0) * 1000)));
    }

private:
    double _due = Now();  ///< When the next frame is.
};

/// It sleeps out the sixtieth of a second, so that it finds the machine as cold as the game does.
template <class Painting>
void ShowFrame(SDL_Renderer* renderer, Pace& pace, Painting paint) {
    pace.Begin();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    paint();
    SDL_RenderPresent(renderer);
    pace.Sleep();
}

/// A texture that is drawn into once, as the window is.
SDL_Texture* NewPicture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer, picture);
    return picture;
}

/// A whole picture of the board that is kept, and the spirals that turn on it, each cut from it.
struct Spinning {
    SDL_Texture* board = nullptr;
    std::vector<std::pair<SDL_Rect, SDL_Texture*>> spirals;
};

/// Falls before the first frame, so none of it is timed.
Spinning Prepare(SDL_Renderer* renderer, const Batch& batch, char** spirals, int count) {
    Spinning spinning{NewPicture(renderer, WINDOW_WIDTH, WINDOW_HEIGHT)};
    Paint(renderer, batch);
    SDL_SetTextureBlendMode(spinning.board, SDL_BLENDMODE_NONE);
    for (int spiral = 0; spiral < count; ++spiral) {
        SDL_Rect area{};
        std::sscanf(spirals[spiral], "%d,%d,%d,%d", &area.x, &area.y, &area.w, &area.h);
        spinning.spirals.emplace_back(area, NewPicture(renderer, area.w, area.h));
        SDL_RenderCopy(renderer, spinning.board, &area, nullptr);
        SDL_SetTextureBlendMode(spinning.spirals.back().second, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    return spinning;
}

void Paint(SDL_Renderer* renderer, const Spinning& spinning, double seconds) {
    SDL_RenderCopy(renderer, spinning.board, nullptr, nullptr);
    const double degrees = 360 * (seconds - std::floor(seconds));
    for (const auto& [area, spiral] : spinning.spirals) {
        SDL_RenderCopyEx(renderer, spiral, nullptr, &area, degrees, nullptr, SDL_FLIP_NONE);
    }
}

SDL_Renderer* OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Window* window = SDL_CreateWindow(
        "Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WINDOW_WIDTH, WINDOW_HEIGHT,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    SDL_Renderer* renderer = bench::OpenWindow();
    if (!renderer) {
        std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    bench::Batch batch;
    bench::Pace pace;
    const auto paintBatch = [&] { Paint(renderer, batch); };
    if (argc < 2) {
        bench::ShowFrame(renderer, pace, paintBatch);
    } else if (argc == 2) {
        for (std::ifstream file(argv[1], std::ios::binary); ReadFrame(file, renderer, batch);) {
            bench::ShowFrame(renderer, pace, paintBatch);
        }
    } else {
        std::ifstream file(argv[1], std::ios::binary);
        ReadFrame(file, renderer, batch);
        const bench::Spinning spinning = Prepare(renderer, batch, argv + 3, argc - 3);
        const double start = bench::Now();
        const double end = start + std::atof(argv[2]);
        for (double now = start; now < end; now = bench::Now()) {
            bench::ShowFrame(renderer, pace, [&] { Paint(renderer, spinning, now - start); });
        }
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
