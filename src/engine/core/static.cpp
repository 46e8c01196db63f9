#include "engine/core/static.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Reset {
    std::uint64_t number;
    std::function<void()> step;
};

/// Never destroyed: a `Static` held in a static object made before the first `Static` (a
/// constant-initialised `std::optional`) is destroyed after any list made on first use.
std::vector<Reset>& Resets() {
    static auto* const resets = new std::vector<Reset>;
    return *resets;
}

}  // namespace

std::uint64_t OnResetStatics(std::function<void()> reset) {
    static std::uint64_t last = 0;
    Resets().push_back({++last, std::move(reset)});
    return last;
}

void ForgetReset(std::uint64_t reset) {
    std::erase_if(Resets(), [reset](const Reset& each) { return each.number == reset; });
}

void ResetStatics() {
    // By number, in which the list is sorted, since a step may add or forget others.
    std::uint64_t done = 0;
    while (true) {
        const auto& resets = Resets();
        const auto next = std::upper_bound(
            resets.begin(), resets.end(), done,
            [](std::uint64_t number, const Reset& each) { return number < each.number; });
        if (next == resets.end()) return;
        done = next->number;
        const std::function<void()> step = next->step;
        step();
    }
}

}  // namespace engine
