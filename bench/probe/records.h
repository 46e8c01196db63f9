#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <istream>
#include <ostream>
#include <vector>

// What the runner, the probe and the floor hand to each other, as raw structs in a run's folder.

namespace bench {

inline constexpr int WINDOW_WIDTH = 540;
inline constexpr int WINDOW_HEIGHT = 960;
inline constexpr double FRAME_SECONDS = 1.0 / 60;

/// The variable that tells the probe the run's folder.
inline constexpr const char* FOLDER_VARIABLE = "SPILLWAY_PROBE_FOLDER";
/// A `Script`, and then its `Tap`s in order.
inline constexpr const char* SCRIPT_FILE = "script";
/// A `Frame` for each turn of the program's loop.
inline constexpr const char* FRAMES_FILE = "frames";
/// `DrawCall`s, each followed by its data.
inline constexpr const char* DRAWING_FILE = "drawing";
/// The program's /proc/self/status as it ends.
inline constexpr const char* STATUS_FILE = "status";

using Rgba = std::array<std::uint8_t, 4>;

/// Seconds from the first frame with a board, as is every time in a script.
struct Period {
    double from = 0;
    double to = 0;

    bool Contains(double time) const { return time >= from && time < to; }
};

struct Script {
    /// A frame has a board when it has a quad of this colour.
    Rgba cellColor{};
    /// The frames whose quads are kept for the floor.
    Period recorded;
    double quitTime = 0;
};

struct Tap {
    double time = 0;
    int x = 0;  ///< Pixels from the window's top left corner.
    int y = 0;
};

/// Runs from the program's first look at its events until it sleeps or looks again.
struct Frame {
    double start = 0;          ///< By `Now`.
    double seconds = 0;        ///< Without what the probe itself took.
    double deviceSeconds = 0;  ///< The part of it spent in SDL's drawing calls.
    double cpuAtStart = 0;     ///< Of the whole process, in all its threads.
    double shownAt = 0;        ///< By `Now`; 0 if nothing was drawn.
    int quads = 0;
    bool isFirstWithBoard = false;
    bool isRecorded = false;

    bool IsDrawn() const { return shownAt > 0; }
};

struct DrawCall {
    enum class Kind {
        NewTexture,  ///< Of `width` by `height`, in place of the last one.
        Pixels,      ///< For that area of the texture.
        Vertices,    ///< `width` of them, four to a quad.
        Present,
    };

    Kind kind = Kind::Present;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Seconds. The default clock is one that all processes share.
inline double Now(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

template <class T>
void Write(std::ostream& file, const T* values, std::size_t count = 1) {
    file.write(reinterpret_cast<const char*>(values), count * sizeof(T));
}

template <class T>
bool Read(std::istream& file, T* values, std::size_t count = 1) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(values), count * sizeof(T)));
}

template <class T>
std::vector<T> ReadRest(std::istream& file) {
    std::vector<T> values;
    for (T value; Read(file, &value);) {
        values.push_back(value);
    }
    return values;
}

}  // namespace bench
