#include "engine/particles/particle_player.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"

namespace engine {

void ParticlePlayer::Add(ParticleSystem& system) {
    if (!std::exchange(system._listed, true)) _systems.emplace_back(system);
}

void ParticlePlayer::Step() {
    const float seconds = Clock::Get().Delta();
    // By index, since an arrival's handler may play further systems.
    for (std::size_t i = 0, count = _systems.size(); i < count; ++i) {
        if (ParticleSystem* system = _systems[i].Get()) {
            log::Guarded([system, seconds] { system->Step(seconds); });
        }
    }

    std::erase_if(_systems, [](const Ref<ParticleSystem>& system) {
        if (system) system->_listed = !system->IsFinished(ParticleSystem::Children::Skip);
        return !system || !system->_listed;
    });
}

}  // namespace engine
