/*
 * Both kinds of draw advance one generator through `Int`, so the order of calls decides what each
 * gets.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace engine {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::Int(int min, int end) {
    return min < end ? std::uniform_int_distribution(min, end - 1)(*_generator) : min;
}

float Random::Float(float min, float max) {
    // A float holds integers exactly up to 2^24, so both ends can be reached.
    constexpr int STEPS = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Int(0, STEPS + 1)) / STEPS);
}

}  // namespace engine
