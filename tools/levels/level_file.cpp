/*
 * Builds a level file's JSON from a solved level. The walls, listed once each, are first spread
 * over the two cells they touch, and then each cell is written with its own edges. Enums go out as
 * their numbers, so the values of CellStatus, Edge and Difficulty are part of the format. Keys
 * keep the order in which they are added.
 */
#include "levels/level_file.h"

#include <map>

#include <nlohmann/json.hpp>

namespace levels {
namespace {

using Json = nlohmann::ordered_json;

enum class CellStatus { Empty = 0, Water = 1, Portal = 2 };
enum class Edge { Open = 0, Breakable = 1, Unbreakable = 2 };

struct Edges {
    Edge bottom = Edge::Open;
    Edge top = Edge::Open;
    Edge left = Edge::Open;
    Edge right = Edge::Open;
};

// Edges along the board's outline stay Open, since the level does not list the outline among its
// walls.
std::map<Position, Edges> EdgesByCell(const Level& level) {
    std::map<Position, Edges> edges;
    for (const Wall& wall : level.walls) {
        const Edge edge = wall.breakable ? Edge::Breakable : Edge::Unbreakable;
        if (wall.side == Wall::Side::Right) {
            edges[wall.cell].right = edges[wall.Beyond()].left = edge;
        } else {
            edges[wall.cell].top = edges[wall.Beyond()].bottom = edge;
        }
    }
    return edges;
}

CellStatus StatusOf(const Cell& cell) {
    // Water comes first: a cell with both water and exits counts as Water.
    if (cell.water) return CellStatus::Water;
    return cell.exits.empty() ? CellStatus::Empty : CellStatus::Portal;
}

Json CellJson(const Cell& cell, const Edges& edges) {
    Json json = {
        {"x", cell.position.x},
        {"y", cell.position.y},
        {"cellStatus", StatusOf(cell)},
        // In a level file "T" faces the row below and "D" the row above.
        {"edges", {{"T", edges.bottom}, {"D", edges.top}, {"L", edges.left}, {"R", edges.right}}},
    };
    for (const Position exit : cell.exits) {
        // The first push_back turns a null into an array, so a cell without exits has no such key.
        json["portalNeighborID"].push_back({{"x", exit.x}, {"y", exit.y}});
    }
    return json;
}

}  // namespace

std::string LevelFileText(const SolvedLevel& solved) {
    const Level& level = solved.level;
    Json json = {
        {"moveCount", level.moves},
        {"minMove", solved.solution.size()},
        {"difficulty", level.difficulty},
        {"duration", level.seconds},
        {"size", {{"x", level.frame.width}, {"y", level.frame.height}}},
        {"cameraOffset", {{"x", level.frame.cameraX}, {"y", level.frame.cameraY}, {"z", 0}}},
    };
    // Only the camera is written, because the hint shares the grid in "size".
    if (const auto& hint = level.hintFrame) {
        json["hintCameraOffset"] = {{"x", hint->cameraX}, {"y", hint->cameraY}};
    }
    // Not const, because the lookup below adds an entry, open on all sides, for a cell that no
    // wall touches.
    std::map<Position, Edges> edges = EdgesByCell(level);
    for (const Cell& cell : level.cells) {
        json["cells"].push_back({{"cell", CellJson(cell, edges[cell.position])}});
    }
    return json.dump() + '\n';
}

}  // namespace levels
