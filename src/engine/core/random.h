#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/service.h"

namespace engine {

/// The game's one random generator. The same seed gives the same run.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// From `min` up to but not including `end`; `min`, without a draw, when that range is empty.
    int Int(int min, int end);
    /// From `min` to `max`, both included.
    float Float(float min, float max);

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

}  // namespace engine
