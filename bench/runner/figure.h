#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

/// One line of the report.
struct Figure {
    std::string name;
    std::string unit;
    double measured = 0;
    double goal = 0;       ///< The most that it may be.
    std::string basis;     ///< Where the goal comes from.
    bool isLeast = false;  ///< The goal is the least that it may be.

    bool IsMet() const { return isLeast ? measured >= goal : measured <= goal; }
};

using Figures = std::vector<Figure>;

/// Measurements of one thing.
class Samples {
public:
    void Add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }

    double Median() const { return (At((Count() - 1) / 2) + At(Count() / 2)) / 2; }
    double Max() const { return At(Count() - 1); }

private:
    std::size_t Count() const {
        if (_values.empty()) throw std::runtime_error("nothing was measured");
        return _values.size();
    }
    double At(std::size_t rank) const { return _values[rank]; }

    std::vector<double> _values;  ///< Sorted.
};

}  // namespace bench
