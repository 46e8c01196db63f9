#include "engine/core/static.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void OnResetStatics(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    for (const auto& reset : Resets()) {
        reset();
    }
}

}  // namespace engine
