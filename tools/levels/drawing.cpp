/*
 * Parses a drawing into a level, and notes the lines that later faults are blamed on. The board is
 * read before the header above it, because a frame in the header is checked against the board's
 * columns and rows. The first empty line divides the two parts, and each header line then writes
 * into the Drawing that already holds the board.
 */
#include "levels/drawing.h"

#include <algorithm>
#include <locale>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "levels/board_reader.h"
#include "levels/framing.h"

namespace levels {
namespace {

/// The lines of `text`, without their trailing blanks or the empty lines at the end.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        // For a line of blanks the search gives npos, and npos + 1 wraps to 0, which leaves an
        // empty line. Dropping '\r' makes Windows line ends read like any others.
        lines.push_back(line.substr(0, line.find_last_not_of(" \r") + 1));
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

/// Whether `text` holds exactly these values, separated by blanks.
template <class... Values>
bool Scan(const std::string& text, Values&... values) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // The last read must run into the end of the text, so for a single whole number "12" passes,
    // while "12x", "12.5" and "12 5" fail.
    return (stream >> ... >> values) && stream.eof();
}

int ReadCount(const std::string& text, int line) {
    int count = 0;
    // A number too large for an int fails in Scan, and so gets the same message as 0 or a word.
    if (Scan(text, count) && count > 0) return count;
    throw DrawingError(line, fmt::format("'{}' is not a whole number above 0", text));
}

Difficulty ReadDifficulty(const std::string& text, int line) {
    const auto name = std::ranges::find(DIFFICULTY_NAMES, text);
    if (name == DIFFICULTY_NAMES.end()) {
        throw DrawingError(line, "the difficulty is Easy, Hard or SuperHard");
    }
    // The index becomes the enum's value, so DIFFICULTY_NAMES must keep the order of Difficulty:
    // "SuperHard" at index 2 gives 2.
    return static_cast<Difficulty>(name - DIFFICULTY_NAMES.begin());
}

Frame ReadFrame(const std::string& text, int line, const Level& level) {
    Frame frame;
    if (!Scan(text, frame.width, frame.height, frame.cameraX, frame.cameraY)) {
        throw DrawingError(line, "a frame is a width, a height and the camera's x and y");
    }
    if (frame.width < level.columns || frame.height < level.rows) {
        throw DrawingError(line, fmt::format("the frame is too small for a board of {} by {}",
                                             level.columns, level.rows));
    }
    return frame;
}

/// Reads one "key: value" line into `drawing`, and returns its key.
std::string ReadHeaderLine(const std::string& text, int line, Drawing& drawing) {
    // Only the first ": " splits, so "picture: a: b" has the value "a: b". A key with nothing
    // after it fails here, since its trailing blank was already cut.
    const auto colon = text.find(": ");
    if (colon == std::string::npos) throw DrawingError(line, "expected 'key: value'");
    std::string key = text.substr(0, colon);
    const std::string value = text.substr(colon + 2);

    Level& level = drawing.level;
    if (key == "picture") {
        level.picture = value;
    } else if (key == "difficulty") {
        level.difficulty = ReadDifficulty(value, line);
    } else if (key == "moves") {
        level.moves = ReadCount(value, line);
        drawing.movesLine = line;
    } else if (key == "seconds") {
        level.seconds = ReadCount(value, line);
    } else if (key == "frame") {
        const Frame hint = ReadFrame(value, line, level);
        level.hintFrame = hint;
        // Replaces the fitted frame that ReadDrawing set: the grid is now the drawing's own, with
        // the board centred in it.
        level.frame = CentredFrame(hint.width, hint.height, level.columns, level.rows);
    } else {
        throw DrawingError(line, fmt::format("unknown key '{}'", key));
    }
    return key;
}

}  // namespace

Drawing ReadDrawing(std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    const int lineCount = static_cast<int>(lines.size());
    const auto gap = std::ranges::find(lines, "");
    if (gap == lines.end()) {
        throw DrawingError(std::max(lineCount, 1), "expected an empty line and then the board");
    }
    const int gapLine = static_cast<int>(gap - lines.begin()) + 1;

    Drawing drawing{.level = ReadBoard({gap + 1, lines.end()}, gapLine + 1),
                    .bottomRowLine = lineCount - 1};
    drawing.level.frame = FitFrame(drawing.level.columns, drawing.level.rows);

    std::set<std::string> keys;
    for (int line = 1; line < gapLine; ++line) {
        const std::string key = ReadHeaderLine(lines[line - 1], line, drawing);
        if (!keys.insert(key).second) {
            throw DrawingError(line, fmt::format("'{}' is given twice", key));
        }
    }
    // A frame may be left out, as the fitted one then stands.
    for (const char* key : {"picture", "difficulty", "moves", "seconds"}) {
        if (!keys.contains(key)) throw DrawingError(gapLine, fmt::format("'{}' is missing", key));
    }
    return drawing;
}

}  // namespace levels
