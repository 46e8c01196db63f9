/*
 * Checks that the includes of a source tree respect an order of layers, and of modules within a
 * layer. ReadOrder turns the order's text into an Order, and Check walks the tree and returns one
 * line of text per fault, or none. While the files are read, the checker also notes which modules
 * exist and which files reach up, and afterwards compares these notes with the order, so that
 * stale entries are found too.
 */
#include "layers/include_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

namespace layers {
namespace fs = std::filesystem;
namespace {

struct Fault {
    std::string path;
    int line = 0;  ///< 0 for a fault of a whole file or module.
    std::string text;

    bool operator<(const Fault& other) const {
        return std::tie(path, line, text) < std::tie(other.path, other.line, other.text);
    }
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string FirstPart(const fs::path& path) {
    return path.empty() ? "" : path.begin()->string();
}

/// A folder right under the layer, or a file right in it, without its extension.
std::string ModuleOf(const fs::path& path) {
    // The path must have at least two parts, the layer first. gameplay/board/cell.h gives board,
    // and gameplay/cell.h gives cell, so a header and its .cpp right in the layer form one module.
    auto part = std::next(path.begin());
    return std::next(part) == path.end() ? part->stem().string() : part->string();
}

// Made for a single run, as the faults and notes only grow.
class Checker {
public:
    Checker(const fs::path& root, const Order& order) : _root(root), _order(order) {}

    std::vector<std::string> Run() {
        for (const auto& entry : fs::recursive_directory_iterator(_root)) {
            const fs::path& path = entry.path();
            // Relative to the root, the first part of the path is the layer.
            if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
                CheckFile(path.lexically_relative(_root));
        }
        // Both checks read what CheckFile has noted, so they must follow the whole walk.
        CheckModules();
        CheckUpwardList();

        // The directory walk has no fixed order; sorting gives the same report each time.
        std::sort(_faults.begin(), _faults.end());
        std::vector<std::string> lines;
        for (const Fault& fault : _faults) {
            lines.push_back(fault.path + (fault.line ? ":" + std::to_string(fault.line) : "") +
                            ": " + fault.text);
        }
        return lines;
    }

private:
    /// -1 for a name that is no layer.
    int LayerIndex(const std::string& name) const {
        // The index is the height of the layer: the first one listed is the lowest.
        const auto found = std::ranges::find(_order.layers, name);
        return found == _order.layers.end() ? -1 : int(found - _order.layers.begin());
    }

    void Add(const fs::path& path, int line, std::string text) {
        _faults.push_back({path.generic_string(), line, std::move(text)});
    }

    /// The included file relative to the root, or empty for one from outside the tree.
    fs::path Resolve(const fs::path& file, const std::string& include, bool quoted) const {
        // Normalised first, so that a detour such as a/../b does not hide the layer.
        fs::path named = fs::path(include).lexically_normal();
        // A path that starts with a layer is taken from the root, with quotes or angle brackets,
        // and need not exist.
        if (LayerIndex(FirstPart(named)) >= 0) return named;
        if (!quoted) return {};
        // Otherwise a quoted name is looked up beside the including file: "../rules/b.h" in
        // gameplay/board/a.cpp gives gameplay/rules/b.h. A result outside the root or without a
        // file counts as foreign and is not checked.
        fs::path beside = (file.parent_path() / named).lexically_normal();
        if (FirstPart(beside) == ".." || !fs::exists(_root / beside)) return {};
        return beside;
    }

    void CheckFile(const fs::path& file) {
        const std::string layer = FirstPart(file);
        const int layerIndex = LayerIndex(layer);
        // A file right in the root has only one part to its path and so no layer. Leaving here
        // also keeps such a path from ModuleOf, which needs two.
        if (layerIndex < 0 || std::next(file.begin()) == file.end()) {
            Add(file, 0, "is in no layer of the order");
            return;
        }
        const auto modules = _order.modules.find(layer);
        if (modules != _order.modules.end()) _seenModules[layer].insert(ModuleOf(file));
        const auto upward = _order.upward.find(file.generic_string());

        // Works on single lines of text, without a preprocessor, so an include inside an inactive
        // #if counts as well. The first group tells quotes from angle brackets.
        static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
        std::ifstream stream(_root / file);
        std::string text;
        for (int number = 1; std::getline(stream, text); ++number) {
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) continue;
            const fs::path target = Resolve(file, match[2], match[1] == "\"");
            if (target.empty()) continue;
            const std::string targetLayer = FirstPart(target);
            const int targetIndex = LayerIndex(targetLayer);
            const std::string what = fmt::format("includes {}", target.generic_string());

            if (targetIndex > layerIndex) {
                // A header is refused even when it is listed, since it would pass the higher layer
                // on to whatever includes it.
                const bool listed = upward != _order.upward.end() && file.extension() == ".cpp";
                if (!listed) {
                    Add(file, number, fmt::format("{}, of the higher layer {}", what, targetLayer));
                } else if (targetIndex > LayerIndex(upward->second)) {
                    Add(file, number,
                        fmt::format("{}, above {}, the highest layer that it is listed to reach",
                                    what, upward->second));
                } else {
                    // Remembered so that CheckUpwardList can report entries that are no longer
                    // needed.
                    _reachingUp.insert(file.generic_string());
                }
            } else if (targetIndex == layerIndex && modules != _order.modules.end()) {
                const std::string from = ModuleOf(file);
                const std::string to = ModuleOf(target);
                const auto fromLine = modules->second.find(from);
                const auto toLine = modules->second.find(to);
                if (from != to && fromLine != modules->second.end() &&
                    toLine != modules->second.end() && toLine->second >= fromLine->second) {
                    Add(file, number,
                        fmt::format("{}, but the module {} does not stand below {}", what, to,
                                    from));
                }
            }
        }
    }

    void CheckModules() {
        for (const auto& [layer, lines] : _order.modules) {
            // For a layer in which no file was found this makes an empty set, and each of its
            // listed modules is then reported missing.
            const std::set<std::string>& seen = _seenModules[layer];
            for (const std::string& module : seen) {
                if (!lines.contains(module))
                    Add(fmt::format("{}/{}", layer, module), 0, "is not in the order");
            }
            for (const auto& [module, line] : lines) {
                if (!seen.contains(module))
                    Add(fmt::format("{}/{}", layer, module), 0, "is in the order, but missing");
            }
        }
    }

    void CheckUpwardList() {
        // Each entry gets at most one fault, from the first test that it fails.
        for (const auto& [file, reached] : _order.upward) {
            const fs::path path(file);
            if (path.extension() != ".cpp") {
                Add(path, 0, "is listed as reaching up, but only a .cpp file may");
            } else if (!fs::exists(_root / path)) {
                // An unknown layer has index -1 and so is caught here too, as not above the file's
                // own.
                Add(path, 0, "is listed as reaching up, but missing");
            } else if (LayerIndex(reached) <= LayerIndex(FirstPart(path))) {
                Add(path, 0, "is listed as reaching " + reached + ", which is not above its layer");
            } else if (!_reachingUp.contains(file)) {
                Add(path, 0, "is listed as reaching up, but includes nothing above its layer");
            }
        }
    }

    fs::path _root;
    // Only a reference, so the order must outlive the checker.
    const Order& _order;
    std::vector<Fault> _faults;
    std::map<std::string, std::set<std::string>> _seenModules;
    std::set<std::string> _reachingUp;
};

}  // namespace

// Reads sections headed by a name in brackets: layers, upward, or a layer whose modules follow.
// Anything out of place throws with the file and line number, so a caller does not get half an
// order.
Order ReadOrder(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    Order order;
    std::string section;
    std::string text;
    int modulesLine = 0;
    for (int number = 1; std::getline(stream, text); ++number) {
        // Cuts off a comment. Without a # the find gives npos, and substr then keeps the whole
        // line.
        const std::vector<std::string> words = Words(text.substr(0, text.find('#')));
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
        };
        if (words.empty()) continue;
        if (words.size() == 1 && words[0].starts_with('[') && words[0].ends_with(']')) {
            section = words[0].substr(1, words[0].size() - 2);
            // Places are counted afresh in each section, as modules are only compared within one
            // layer.
            modulesLine = 0;
            // A layer's own section is known only once the layer has been listed, so the layers
            // must come first.
            const bool known = section == "layers" || section == "upward" ||
                               std::ranges::find(order.layers, section) != order.layers.end();
            if (!known) fail("a section that is neither a section of the order nor a layer");
            // Makes the entry even if no module follows, which is enough to switch on the module
            // checks for that layer.
            if (section != "layers" && section != "upward") order.modules[section];
        } else if (section == "layers") {
            if (words.size() != 1) fail("a layer is one word");
            order.layers.push_back(words[0]);
        } else if (section == "upward") {
            if (words.size() != 2) fail("expected a file and the layer that it reaches");
            order.upward[words[0]] = words[1];
        } else if (!section.empty()) {
            for (const std::string& module : words) {
                // Modules on one line share a place, which keeps them from including each other. A
                // repeated name would have two places, so it is refused.
                if (!order.modules[section].emplace(module, modulesLine).second)
                    fail(module + " is placed twice");
            }
            // Blank lines and comments were skipped above and do not use up a place.
            ++modulesLine;
        } else {
            fail("a line before the first section");
        }
    }
    // Without layers each file would be reported as outside the order, so an empty one is refused
    // here.
    if (order.layers.empty()) throw std::runtime_error(file.string() + ": no layers");
    return order;
}

std::vector<std::string> Check(const fs::path& root, const Order& order) {
    return Checker(root, order).Run();
}

}  // namespace layers
