// The least that an SDL program can do in the game's window, with the game's renderer.
//   bench_floor           shows one empty frame
//   bench_floor DRAWING   shows the frames that the probe kept, each as one batch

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
void ShowFrame(SDL_Renderer* renderer, Pace& pace, const Batch& batch) {
    pace.Begin();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_RenderClear(renderer);
    if (batch.texture) {
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), batch.vertices.size(),
                           batch.indices.data(), batch.indices.size());
    }
    SDL_RenderPresent(renderer);
    pace.Sleep();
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
    if (argc < 2) {
        ShowFrame(renderer, pace, batch);
    } else {
        for (std::ifstream file(argv[1], std::ios::binary); ReadFrame(file, renderer, batch);) {
            ShowFrame(renderer, pace, batch);
        }
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
