// A library that is preloaded into the game and the floor alike. It stands between a program and
// SDL, times its frames, plays a script's taps, and keeps what was drawn.

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "probe/records.h"

namespace bench {
namespace {

using Kind = DrawCall::Kind;

// The folder variable must be set in the environment, since a string cannot be built from the null
// that `getenv` gives otherwise.
std::string PathOf(const char* file) {
    return std::string(std::getenv(FOLDER_VARIABLE)) + '/' + file;
}

class Probe {
public:
    // Each tap becomes a press and a release with the same time. A tap at 1.5 s puts two entries
    // of 1.5 in the queue, and two successive polls hand them out.
    Probe() {
        std::ifstream file(PathOf(SCRIPT_FILE), std::ios::binary);
        Read(file, &_script);
        for (const Tap& tap : ReadRest<Tap>(file)) {
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                const SDL_MouseButtonEvent click{
                    .type = type, .button = SDL_BUTTON_LEFT, .x = tap.x, .y = tap.y};
                _events.push_back({tap.time, {.button = click}});
            }
        }
        // The quit stands last and only the front of the queue is ever looked at, so a tap timed
        // after it would hold it back.
        _events.push_back({_script.quitTime, {.type = SDL_QUIT}});
    }

    // Runs as the process exits, because the one instance is a global, so the peak memory in the
    // copied status covers nearly the whole run.
    ~Probe() { std::ofstream(PathOf(STATUS_FILE)) << std::ifstream("/proc/self/status").rdbuf(); }

    /// Gives the script's next event, if one is due.
    std::optional<SDL_Event> BeginPoll() {
        // Only the first poll of a series starts a frame. Later ones belong to it until
        // `EndPolling` clears the flag.
        if (!std::exchange(_isPolling, true)) BeginFrame();
        // Nothing is due before a board has been seen. Due times are held against the frame's
        // start, not the present moment: a frame that begins 1.49 s after the board leaves a tap
        // of 1.5 s to the next frame, however long its polling takes.
        if (!_boardAt || _events.empty() || _frame.start - *_boardAt < _events.front().first) {
            return std::nullopt;
        }
        const SDL_Event event = _events.front().second;
        _events.pop_front();
        return event;
    }

    void EndPolling() { _isPolling = false; }

    // Both a sleep and the start of the next frame call this. The first to come writes the record,
    // and the flag turns the other into a no-op.
    void EndFrame() {
        if (!std::exchange(_isInFrame, false)) return;
        // Added, not assigned, because the total already holds the probe's own time as a negative
        // number. With 1 ms spent keeping data in a frame of 5 ms, -1 + 5 leaves 4 ms.
        _frame.seconds += Now() - _frame.start;
        Write(_frames, &_frame);
    }

    /// Makes one of SDL's drawing calls.
    template <class Function, class... Arguments>
    auto Draw(Function* function, Arguments... arguments) {
        // The destructor adds the time after the call has returned, which also lets this serve
        // functions that return nothing.
        const Stopwatch stopwatch{_frame.deviceSeconds, 1};
        return function(arguments...);
    }

    // Textures and pixels are kept in every frame, recorded or not, because a recorded frame may
    // draw from what was uploaded long before it.
    void NoteTexture(int width, int height) {
        Keep({.kind = Kind::NewTexture, .width = width, .height = height});
    }

    /// The game's rows have no gaps between them.
    void NotePixels(const SDL_Rect& area, const Rgba* pixels) {
        const Stopwatch stopwatch{_frame.seconds, -1};
        Keep({Kind::Pixels, area.x, area.y, area.w, area.h});
        Write(_drawing, pixels, static_cast<std::size_t>(area.w) * area.h);
    }

    void NoteVertices(std::span<const SDL_Vertex> vertices) {
        const Stopwatch stopwatch{_frame.seconds, -1};
        const auto isOfCell = [this](const SDL_Vertex& vertex) {
            return std::bit_cast<Rgba>(vertex.color) == _script.cellColor;
        };
        _frame.quads += static_cast<int>(vertices.size()) / 4;
        // Once a board has been found the colours are no longer searched. The origin is the start
        // of this frame, so the first frame with a board lies at time 0.
        if (!_boardAt && std::ranges::any_of(vertices, isOfCell)) {
            _boardAt = _frame.start;
            _frame.isFirstWithBoard = true;
        }
        // This was settled when the frame began, before its board could be seen, so the first
        // frame with a board is itself not recorded.
        if (!_frame.isRecorded) return;
        Keep({.kind = Kind::Vertices, .width = static_cast<int>(vertices.size())});
        Write(_drawing, vertices.data(), vertices.size());
    }

    // Pixels of unrecorded frames have no `Present` after them. The floor therefore applies them
    // while it reads on to the next recorded frame.
    void NoteShown() {
        _frame.shownAt = Now();
        if (_frame.isRecorded) Keep({Kind::Present});
    }

private:
    /// Adds the length of its life, times `sign`, to `total`.
    struct Stopwatch {
        double& total;
        int sign;
        double start = Now();

        ~Stopwatch() { total += sign * (Now() - start); }
    };

    // Closes a frame that never slept. The start is read after the old record is written, so that
    // writing counts towards neither frame.
    void BeginFrame() {
        EndFrame();
        _isInFrame = true;
        _frame = {.cpuAtStart = Now(CLOCK_PROCESS_CPUTIME_ID)};
        _frame.start = Now();
        // Decided once for the whole frame, so that its vertices and its `Present` are either both
        // kept or both left out.
        _frame.isRecorded = _boardAt && _script.recorded.Contains(_frame.start - *_boardAt);
    }

    void Keep(const DrawCall& call) { Write(_drawing, &call); }

    Script _script;
    // Seconds from the first board, with the event that is due then, soonest first.
    std::deque<std::pair<double, SDL_Event>> _events;
    std::ofstream _frames{PathOf(FRAMES_FILE), std::ios::binary};
    std::ofstream _drawing{PathOf(DRAWING_FILE), std::ios::binary};
    Frame _frame;
    std::optional<double> _boardAt;
    bool _isInFrame = false;
    bool _isPolling = false;
};

Probe probe;
/// Other threads sleep too, and so may a driver in the middle of a frame.
thread_local bool sleepEndsFrame = false;

/// The function that one of those below stands in for.
template <class Function>
Function* Real(Function* /*ours*/, const char* name) {
    // `RTLD_NEXT` searches the libraries loaded after this one. An ordinary lookup could find the
    // function below and make it call itself. The first parameter only supplies the type.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace bench

using bench::probe;
using bench::Real;

int SDL_PollEvent(SDL_Event* event) {
    static const auto real = Real(SDL_PollEvent, __func__);
    // A scripted event is handed over without asking SDL, so real events wait until no scripted
    // one is due.
    if (const auto scripted = probe.BeginPoll()) {
        *event = *scripted;
        return 1;
    }
    const int found = real(event);
    // An empty queue ends the series of polls, and from here a sleep on this thread means that the
    // frame is over.
    if (!found) probe.EndPolling();
    bench::sleepEndsFrame = !found;
    return found;
}

// The frame is closed before the sleep, so the sleep is not part of its length.
int nanosleep(const timespec* wanted, timespec* left) {
    static const auto real = Real(nanosleep, __func__);
    if (bench::sleepEndsFrame) probe.EndFrame();
    return real(wanted, left);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    static const auto real = Real(SDL_CreateTexture, __func__);
    // A picture that is drawn into is the program's own business; the floor keeps only the atlas.
    if (access != SDL_TEXTUREACCESS_TARGET) probe.NoteTexture(w, h);
    return probe.Draw(real, renderer, format, access, w, h);
}

// The rectangle is read here, so callers must pass one, although SDL takes null for the whole
// texture.
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    static const auto real = Real(SDL_UpdateTexture, __func__);
    probe.NotePixels(*rect, static_cast<const bench::Rgba*>(pixels));
    return probe.Draw(real, texture, rect, pixels, pitch);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    static const auto real = Real(SDL_RenderGeometry, __func__);
    // The indices are not kept. The floor rebuilds them as two triangles for every four vertices.
    probe.NoteVertices({vertices, vertices + vertexCount});
    return probe.Draw(real, renderer, texture, vertices, vertexCount, indices, indexCount);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = Real(SDL_RenderPresent, __func__);
    // A driver may sleep while it presents, which must not end the frame. The flag goes back up
    // afterwards, for a program that sleeps without polling again.
    bench::sleepEndsFrame = false;
    probe.Draw(real, renderer);
    bench::sleepEndsFrame = true;
    probe.NoteShown();
}

// The rest of the drawing calls that the game makes, timed as SDL's.

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    // This call and those below only add to the frame's device time. Nothing of them is kept for
    // the floor.
    static const auto real = Real(SDL_SetRenderTarget, __func__);
    return probe.Draw(real, renderer, texture);
}

int SDL_RenderSetViewport(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto real = Real(SDL_RenderSetViewport, __func__);
    return probe.Draw(real, renderer, rect);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto real = Real(SDL_RenderSetClipRect, __func__);
    return probe.Draw(real, renderer, rect);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    static const auto real = Real(SDL_RenderClear, __func__);
    return probe.Draw(real, renderer);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto real = Real(SDL_RenderFillRect, __func__);
    return probe.Draw(real, renderer, rect);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                   const SDL_Rect* target) {
    static const auto real = Real(SDL_RenderCopy, __func__);
    return probe.Draw(real, renderer, texture, source, target);
}
