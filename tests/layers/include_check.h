#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Checks the includes of a source tree against its written order: the layers bottom up, the
// modules of some layers bottom up, and the few files that may include above their own layer.
// The file that holds the order is described at its top.

namespace layers {

struct Order {
    std::vector<std::string> layers;
    /// For each layer that orders its modules: the line of each module, from 0 at the bottom.
    std::map<std::string, std::map<std::string, int>> modules;
    /// Each file that may reach up, with the highest layer that it may reach.
    std::map<std::string, std::string> upward;
};

/// Throws `std::runtime_error` on a file that is not one.
Order ReadOrder(const std::filesystem::path& file);

/// Every fault, as "path:line: what is wrong" with paths relative to `root`, or "path: ..." for a
/// fault of a whole file or module. Sorted by path and line.
std::vector<std::string> Check(const std::filesystem::path& root, const Order& order);

}  // namespace layers
