#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/events/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UIParticleAttractorHandler;

namespace engine {
class AnchoredRect;
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace engine

namespace Game::Scripts::VFX {

/// One flight: an icon pops out and bursts into particles, which are pulled to a target. The first
/// to arrive ends the flight. `GameFxManager` owns the items and reuses them.
class UnitParticleItem : public engine::Component {
public:
    using Completion = std::function<void(UnitParticleItem&)>;

    /// A flight has shown its icon.
    static inline engine::Event<> onSpawnCallback;

    engine::Ref<engine::Image> imgIconFx;
    /// Must play as it is enabled, and stand two levels below its holder.
    engine::Ref<engine::ParticleSystem> iconParticle;
    engine::Ref<engine::ParticleSystem> particleEffect;
    engine::Ref<UIParticleAttractorHandler> attractorHandler;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// A hop is from 1 to `maxSegment` times this long, on each axis.
    float jmpSegmentLen = 10;
    int maxSegment = 6;
    engine::Ease flyEase = engine::Ease::OutQuad;

    /// The holder, whose activation starts the icon particles. Empty if there are none.
    engine::Ref<engine::SceneObject> IconParticleParentTf() const;

    /// Prepares a flight between two world positions, and leaves the item hidden. With `vanish` it
    /// flies unseen. There is no trail to colour.
    UnitParticleItem& SetupVFX(engine::Vec3 sourceScreenPos, engine::Vec3 targetScreenPos,
                               const engine::SpritePtr& iconSpr, engine::Color trailColor,
                               bool vanish, Completion completionCallback);

    /// Starts the flight with a random hop, unless one is under way. `callback` runs just after the
    /// burst, whether or not a particle has arrived.
    UnitParticleItem& JumpNFly2Target(float delay, float targetScale,
                                      std::function<void()> callback = nullptr);
    /// The same without the hop.
    UnitParticleItem& Fly2Target(float delay, float targetScale);

    void OnAttractedCallback();
    /// Forgets the flight, and hides the item once its last particles have had time to arrive.
    void ResetForPool();
    /// Stops the motion too, which `ResetForPool` lets run to its end.
    void StopVFX();

protected:
    void OnCreate() override;
    void OnDestroy() override { StopVFX(); }

private:
    float PickHopLength() const;
    engine::Vec3 PickHopPoint() const;
    /// A sequence that has the icon ready to grow, and the particles ready at `burstPoint`.
    engine::Sequence BeginFlight(float delay, float targetScale, engine::Vec3 burstPoint);
    engine::Tween GrowIcon(float targetScale, float seconds) const;
    void AppendBurst(engine::Sequence& flight, float seconds);
    void EndFlight();
    engine::Routine HideSoon();
    void Hide();

    engine::Ref<engine::AnchoredRect> rectTransform;
    Completion onComplete;
    bool isFlying = false;
    engine::Tween _motion;
};

}  // namespace Game::Scripts::VFX
