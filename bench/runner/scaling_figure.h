#pragma once

#include "runner/figure.h"

namespace bench {

/// How the time for each cell to build and flood an open board grows with the board. It runs the
/// real scenes in this process, whole frames with no pixels drawn.
Figures MeasureScaling(int rounds);

}  // namespace bench
