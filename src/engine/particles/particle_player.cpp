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
    // The list is taken out, since an arrival's handler may play further systems. The two lists
    // trade places, so neither is allocated again as long as the number of systems holds.
    std::swap(_systems, _stepping);
    for (const Ref<ParticleSystem>& listed : _stepping) {
        ParticleSystem* system = listed.Get();
        if (!system) continue;
        log::Guarded([system, seconds] { system->Step(seconds); });
        system->_listed = false;
        if (!system->IsFinished(ParticleSystem::Children::Skip)) Add(*system);
    }
    _stepping.clear();
}

}  // namespace engine
