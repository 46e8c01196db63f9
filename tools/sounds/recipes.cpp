/*
 * Parses a text table into recipes, each a named list of timed notes. ReadRecipes takes the table
 * line by line: a line either opens a new recipe or, with "+" as its name, adds another phrase to
 * the latest one. The rest of the line goes to ReadPhrase, which turns note names into frequencies
 * and milliseconds into seconds. Errors thrown on the way gain their line number in ReadRecipes
 * and end the whole read.
 */
#include "sounds/recipes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace sounds {
namespace {

constexpr double MIDDLE_C = 261.6256;
constexpr double LATEST_START_MS = 3000;

/// There are no sharps or flats, which keeps every clip in one key.
double FrequencyOf(const std::string& note) {
    // A letter's position is its distance from C in semitones, the dashes standing for the missing
    // sharps. A is at 9, so A4 gives 261.6256 * 2^(9/12), about 440 Hz.
    constexpr std::string_view SEMITONES = "C-D-EF-G-A-B";
    const std::size_t semitone = SEMITONES.find(note[0]);
    if (note.size() != 2 || note[0] < 'A' || note[0] > 'G' || note[1] < '2' || note[1] > '7') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note from C2 to B7", note));
    }
    return MIDDLE_C * std::exp2(note[1] - '4' + static_cast<double>(semitone) / 12);
}

void ReadPhrase(std::istream& line, Recipe& recipe) {
    std::string name;
    double start = 0;
    double step = 0;
    double gain = 0;
    std::string note;
    if (!(line >> name >> start >> step >> gain >> note) || start < 0 || step < 0 || gain <= 0) {
        throw std::runtime_error("expected an instrument, a start, a step, a gain and notes");
    }
    const Instrument* instrument = FindInstrument(name);
    if (!instrument) throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
    // The first note is already read, so a phrase has at least one. A step of 0 stacks the notes
    // into a chord.
    do {
        if (start > LATEST_START_MS) throw std::runtime_error("the clip is too long to preload");
        recipe.notes.push_back({instrument, start / 1000, FrequencyOf(note), gain});
        start += step;
    } while (line >> note);
}

void BeginRecipe(const std::string& name, std::vector<Recipe>& recipes) {
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
        throw std::runtime_error(fmt::format("\"{}\" is not a clip's name", name));
    }
    if (std::ranges::find(recipes, name, &Recipe::name) != recipes.end()) {
        throw std::runtime_error(fmt::format("\"{}\" has a recipe already", name));
    }
    recipes.push_back({name});
}

}  // namespace

std::vector<Recipe> ReadRecipes(std::istream& table) {
    std::vector<Recipe> recipes;
    std::string text;
    for (int number = 1; std::getline(table, text); ++number) {
        std::istringstream line(text);
        std::string name;
        if (!(line >> name) || name.starts_with('#')) continue;
        try {
            // A "+" before any recipe also goes to BeginRecipe, which rejects it as a name, so
            // back() below has a recipe to return.
            if (name != "+" || recipes.empty()) BeginRecipe(name, recipes);
            ReadPhrase(line, recipes.back());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return recipes;
}

}  // namespace sounds
