#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/small_vector.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_item.h"

namespace engine {

class ParticleAttractor;

/// Plays a `ParticleEffect`. Its particles move, turn and scale with its object. Under a canvas it
/// is drawn in its place among the widgets, and elsewhere in the world like a sprite.
///
/// Switching it or its object off stops and clears it.
class ParticleSystem : public Drawable, public CanvasItem {
public:
    /// Whether a call also concerns the systems below this one's object.
    enum class Children { Include, Skip };

    // These are read afresh in each frame in which particles fly, each of which draws the system
    // again: they need no setters.
    ParticleEffect effect;
    /// Read when particles are emitted, so those in flight outlast a change of either.
    SpritePtr sprite;
    Color startColor;
    /// Plain rectangles in place of the sprite.
    bool solid = false;
    bool playsOnEnable = false;
    Ref<ParticleAttractor> attractor;

    /// Emits from the effect's start, beginning with this frame's particle step. Does nothing to a
    /// system that is emitting already, or switched off.
    void Play(Children children = Children::Include);
    /// Emits no more. The particles in flight live on.
    void Stop(Children children = Children::Include);
    /// Stops, and removes the particles in flight.
    void StopAndClear(Children children = Children::Include);

    /// From `Play` until it is stopped or its last particle is gone.
    bool IsPlaying() const { return _playing; }
    /// It has no live particles and will emit no more.
    bool IsFinished(Children children = Children::Include) const;
    std::size_t ParticleCount() const { return _particles.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    /// A move of an object above it may take it into a canvas or out of one.
    void OnPlacementChanged() override {
        OnParentChanged();
        Changed();
    }

    Stage DrawStage() const override { return _inCanvas ? Stage::None : Stage::World; }
    void Draw(DrawList& list, const Transform& worldToScreen) override;
    void DrawInCanvas(DrawList& list, const Look& look) override;

private:
    friend class ParticlePlayer;

    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float rotation = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void Step(float seconds);
    /// Its particles came, went or moved.
    void Changed();
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    ParticleAttractor* RunningAttractor() const;

    /// Most often one, as for a splash: kept in place, it is moved and drawn without touching other
    /// memory.
    SmallVector<Particle> _particles;
    SpritePtr _emittedSprite;
    float _time = 0;            ///< Into the effect's current round.
    float _owed = 0;            ///< The fraction of a particle that the rate has built up.
    std::size_t _arrivals = 0;  ///< Still to be announced in this step.
    bool _playing = false;
    bool _emitting = false;
    bool _inCanvas = false;
    bool _listed = false;  ///< By the `ParticlePlayer`.
};

}  // namespace engine
