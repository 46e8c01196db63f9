#include "levels/solver.h"

#include <algorithm>
#include <set>

// Water enters each chamber once: through a gate, which costs a move, or through a portal, which
// is free. A wall broken between two dry chambers could as well have been broken after the water
// came. So the best play is the cheapest tree of one-way passages that reaches every chamber from
// the starting water, which the Chu-Liu/Edmonds algorithm finds without any search.

namespace levels {
namespace {

struct Edge {
    int from = 0;
    int to = 0;
    int cost = 0;
};

/// The nodes of one loop among the `parents` of `nodes`; empty if they all lead back to `root`.
std::set<int> FindLoop(const std::set<int>& nodes, const std::vector<int>& parents, int root) {
    for (int node : nodes) {
        for (std::size_t step = 0; step < nodes.size() && node != root; ++step) {
            node = parents[node];
        }
        if (node == root) continue;
        std::set<int> loop;
        while (loop.insert(node).second) {
            node = parents[node];
        }
        return loop;
    }
    return {};
}

/// The cost of the cheapest tree from `root` to all the nodes numbered below it, if there is one.
std::optional<int> CheapestTree(std::vector<Edge> edges, int root) {
    std::set<int> nodes;
    for (int node = 0; node < root; ++node) {
        nodes.insert(node);
    }
    std::vector<int> parents(root);
    int total = 0;
    while (true) {
        std::erase_if(edges, [](const Edge& edge) { return edge.from == edge.to; });
        std::ranges::sort(edges, {}, &Edge::cost);

        // Every node pays for its cheapest way in; its other ways then cost only the difference.
        for (const int node : nodes) {
            const auto cheapest = std::ranges::find(edges, node, &Edge::to);
            if (cheapest == edges.end()) return std::nullopt;
            const int paid = cheapest->cost;
            total += paid;
            parents[node] = cheapest->from;
            for (Edge& edge : edges) {
                if (edge.to == node) edge.cost -= paid;
            }
        }

        // Nodes that chose each other still need a way in from outside, so they become one node.
        const std::set<int> loop = FindLoop(nodes, parents, root);
        if (loop.empty()) return total;
        const int merged = *loop.begin();
        for (Edge& edge : edges) {
            if (loop.contains(edge.from)) edge.from = merged;
            if (loop.contains(edge.to)) edge.to = merged;
        }
        std::erase_if(nodes, [&](int node) { return node != merged && loop.contains(node); });
    }
}

std::optional<int> MovesNeeded(const Chambers& chambers, const Chambers::Water& water) {
    const int source = chambers.Count();
    std::vector<Edge> edges;
    for (int chamber = 0; chamber < chambers.Count(); ++chamber) {
        if (water[chamber]) edges.push_back({source, chamber, 0});
    }
    for (const Chambers::Passage& portal : chambers.Portals()) {
        edges.push_back({portal.from, portal.to, 0});
    }
    for (const Chambers::Gate& gate : chambers.Gates()) {
        edges.push_back({gate.from, gate.to, 1});
    }
    return CheapestTree(edges, source);
}

}  // namespace

std::optional<std::vector<Wall>> Solve(const Chambers& chambers) {
    Chambers::Water water = chambers.StartingWater();
    const std::optional<int> optimum = MovesNeeded(chambers, water);
    if (!optimum) return std::nullopt;

    std::vector<Wall> solution;
    for (int left = *optimum; left > 0; --left) {
        for (const Chambers::Gate& gate : chambers.Frontier(water)) {
            Chambers::Water after = water;
            chambers.Flood(after, gate.to);
            if (MovesNeeded(chambers, after) != left - 1) continue;
            solution.push_back(gate.wall);
            water = after;
            break;
        }
    }
    return solution;
}

}  // namespace levels
