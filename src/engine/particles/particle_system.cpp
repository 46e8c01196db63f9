#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/particles/particle_attractor.h"
#include "engine/particles/particle_player.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using Children = ParticleSystem::Children;

template <class Visit>
void ForSystemsBelow(const SceneObject& object, const Visit& visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* system = object.Child(i).Get<ParticleSystem>()) visit(*system);
        ForSystemsBelow(object.Child(i), visit);
    }
}

void PassDown(const SceneObject& object, Children children,
              void (ParticleSystem::*call)(Children)) {
    if (children == Children::Skip) return;
    ForSystemsBelow(object, [call](ParticleSystem& each) { (each.*call)(Children::Skip); });
}

float Pick(ParticleEffect::Range range) {
    return range.min == range.max ? range.min : Random::Get().Float(range.min, range.max);
}

Color PickColor(const std::vector<Color>& palette) {
    return palette.empty() ? Color{}
                           : palette[Random::Get().Int(0, static_cast<int>(palette.size()))];
}

}  // namespace

void ParticleSystem::Play(Children children) {
    PassDown(Owner(), children, &ParticleSystem::Play);
    if (_emitting || !IsActiveAndEnabled()) return;
    _playing = _emitting = true;
    _time = _owed = 0;
    ParticlePlayer::Get().Add(*this);
}

void ParticleSystem::Stop(Children children) {
    PassDown(Owner(), children, &ParticleSystem::Stop);
    _playing = _emitting = false;
}

void ParticleSystem::StopAndClear(Children children) {
    PassDown(Owner(), children, &ParticleSystem::StopAndClear);
    Stop(Children::Skip);
    if (!_particles.empty()) Changed();
    _particles.clear();
    _arrivals = 0;
}

bool ParticleSystem::IsFinished(Children children) const {
    bool finished = !_emitting && _particles.empty();
    if (finished && children == Children::Include) {
        ForSystemsBelow(Owner(), [&finished](const ParticleSystem& each) {
            finished = finished && each.IsFinished(Children::Skip);
        });
    }
    return finished;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    OnParentChanged();
    Changed();
    if (playsOnEnable) Play(Children::Skip);
}

void ParticleSystem::OnDisable() {
    StopAndClear(Children::Skip);
    Changed();
    Drawable::OnDisable();
}

void ParticleSystem::OnParentChanged() {
    _inCanvas = Owner().FindInParents<Canvas>() != nullptr;
}

void ParticleSystem::Step(float seconds) {
    // Its particles move, and the last of them go.
    if (!_particles.empty() || _emitting) Changed();
    MoveParticles(seconds);
    Particle* const gone = std::remove_if(_particles.begin(), _particles.end(),
                                          [](const Particle& p) { return p.age >= p.lifetime; });
    _arrivals = static_cast<std::size_t>(_particles.end() - gone);
    _particles.erase(gone, _particles.end());
    if (_emitting) EmitDue(seconds);
    if (IsFinished(Children::Skip)) _playing = false;

    // Counted down in a field, so that a handler that clears the system hears of no more of them.
    while (_arrivals > 0 && RunningAttractor()) {
        --_arrivals;
        attractor->onArrival.Raise();
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    const float kept = std::exp(-effect.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept - Vec2(0, effect.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = _time;
    _time += seconds;

    bool burstsRemain = false;
    for (const ParticleEffect::Burst& burst : effect.bursts) {
        if (burst.time >= from && burst.time < _time) Emit(burst.count);
        burstsRemain = burstsRemain || burst.time >= _time;
    }

    _owed +=
        effect.rate * (effect.loops ? seconds : std::clamp(effect.duration - from, 0.0f, seconds));
    const int due = SaturatingCast<int>(_owed);
    _owed -= due;
    Emit(due);

    if (_time < effect.duration || burstsRemain) return;
    _time = 0;
    _emitting = effect.loops;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    _emittedSprite = sprite;
    Changed();
    const Vec2 reach = effect.area * 0.5f;
    for (int i = 0; i < count; ++i) {
        // One draw a statement: the order of a call's arguments differs between compilers.
        Particle& particle = _particles.emplace_back();
        particle.position.x = Pick({-reach.x, reach.x});
        particle.position.y = Pick({-reach.y, reach.y});
        particle.velocity = Transform::From({}, Pick(effect.direction)).xAxis;
        particle.velocity *= Pick(effect.speed);
        particle.rotation = Pick(effect.rotation);
        particle.spin = Pick(effect.spin);
        particle.size = Pick(effect.size);
        particle.lifetime = Pick(effect.lifetime);
        particle.color = startColor * PickColor(effect.palette);
    }
}

void ParticleSystem::Changed() {
    MarkChanged();
    if (_inCanvas || WasInCanvas()) MarkItsCanvas(Owner());
}

ParticleAttractor* ParticleSystem::RunningAttractor() const {
    return attractor && attractor->IsActiveAndEnabled() ? attractor.Get() : nullptr;
}

void ParticleSystem::Draw(DrawList& list, const Transform& worldToScreen) {
    DrawInCanvas(list, {.warp = worldToScreen});
}

void ParticleSystem::DrawInCanvas(DrawList& list, const Look& look) {
    const Transform& toWorld = Owner().WorldTransform();
    const Transform toScreen = look.warp * toWorld;
    const ParticleAttractor* puller = RunningAttractor();
    const Vec2 goal = puller ? toWorld.InversePoint(puller->Owner().Position()) : Vec2{};

    for (const Particle& particle : _particles) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 position = Lerp(particle.position, goal, puller ? puller->Pull(life) : 0);
        const Transform placed = toScreen * Transform::From(position, particle.rotation);
        const float width = particle.size * Lerp(1.0f, effect.endScale, life);
        const Rect shape = Rect::Around({}, {width, width * effect.heightOverWidth});
        Color color = particle.color * look.tint;
        if (effect.fadeShare > 0) color.a *= Clamp01((1 - life) / effect.fadeShare);

        if (solid) {
            list.AddSolid(placed, shape, color);
        } else {
            list.AddSprite(_emittedSprite, placed, shape, color);
        }
    }
}

}  // namespace engine
