/*
 * Flies one icon in two stages: a tween sequence grows the icon and swaps it for particles, and
 * the first particle to reach the attractor ends the flight. `SetupVFX` comes first, as it sets
 * the places, the sprite and the completion, and then `JumpNFly2Target` or `Fly2Target` starts the
 * sequence. The arrival hands the item to its completion, through which the manager calls
 * `ResetForPool`. The sequence and the arrival run independently, so either may finish first.
 */
#include "presentation/effects/unit_particle_item.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "presentation/effects/ui_particle_attractor_handler.h"

namespace Game::Scripts::VFX {

using engine::Color;
using engine::Random;
using engine::SceneObject;
using engine::Sequence;
using engine::Vec3;
namespace tween = engine::tween;

void UnitParticleItem::OnCreate() {
    rectTransform = Owner().GetOrAdd<engine::AnchoredRect>();
    if (!canvasGroup) canvasGroup = Owner().GetOrAdd<engine::CanvasGroup>();
    // Bound once for the item's whole life, so a reused item needs no new binding.
    if (attractorHandler) {
        attractorHandler->AssignOnAttractedCallback(this, &UnitParticleItem::OnAttractedCallback);
    }
}

engine::Ref<SceneObject> UnitParticleItem::IconParticleParentTf() const {
    return iconParticle ? iconParticle->Owner().Parent()->Parent() : nullptr;
}

UnitParticleItem& UnitParticleItem::SetupVFX(Vec3 sourceScreenPos, Vec3 targetScreenPos,
                                             const engine::SpritePtr& iconSpr, Color /*trailColor*/,
                                             bool vanish, Completion completionCallback) {
    // An unseen flight is transparent, not inactive: its particles must still fly, because their
    // arrival is what completes it.
    const Color tint = vanish ? Color{0, 0, 0, 0} : Color{1, 1, 1, 1};
    if (iconParticle) {
        iconParticle->sprite = iconSpr;
        iconParticle->startColor = tint;
    }
    if (imgIconFx) {
        imgIconFx->SetSprite(iconSpr);
        imgIconFx->SetColor(tint);
    }
    onComplete = std::move(completionCallback);

    Owner().SetPosition(sourceScreenPos);
    Owner().SetLocalScale(1);
    // Placed after the item, whose own move would carry the attractor along if it is a child.
    attractorHandler->Owner().SetPosition(targetScreenPos);
    Hide();
    return *this;
}

UnitParticleItem& UnitParticleItem::JumpNFly2Target(float delay, float targetScale,
                                                    std::function<void()> callback) {
    // A call during a flight changes nothing, and its `callback` is dropped without being run.
    if (isFlying) return *this;
    // Picked once, because the icon's jump and the particles' burst must share the same point.
    const Vec3 hopPoint = PickHopPoint();
    Sequence flight = BeginFlight(delay, targetScale, hopPoint);
    flight.Append(GrowIcon(targetScale, 0.2f))
        .Join(tween::Jump(imgIconFx->Owner(), hopPoint, 50, 1, 0.4f).SetEase(flyEase));
    // After the delay the sequence takes 0.6 seconds: 0.4 for the jump, with the growth inside it,
    // 0.1 of pause and 0.1 for the burst's scaling.
    AppendBurst(flight, 0.1f);
    flight.OnComplete(std::move(callback));
    return *this;
}

UnitParticleItem& UnitParticleItem::Fly2Target(float delay, float targetScale) {
    if (isFlying) return *this;
    Sequence flight = BeginFlight(delay, targetScale, particleEffect->Owner().Position());
    flight.Append(GrowIcon(targetScale, 0.3f));
    AppendBurst(flight, 0.3f);
    return *this;
}

float UnitParticleItem::PickHopLength() const {
    const int segments = Random::Get().Int(1, maxSegment);
    // The random extra fills the gaps between whole segments: with the default length, 3 segments
    // and an extra of 4.5 give 34.5.
    return jmpSegmentLen * static_cast<float>(segments) + Random::Get().Float(0, jmpSegmentLen);
}

Vec3 UnitParticleItem::PickHopPoint() const {
    Vec3 hop{};
    hop.x = PickHopLength();
    hop.y = PickHopLength();
    // Each axis draws its sign separately, so the hop can go towards any of the four corners.
    if (Random::Get().Int(0, 2) == 1) hop.x = -hop.x;
    if (Random::Get().Int(0, 2) == 1) hop.y = -hop.y;
    return Owner().Position() + hop;
}

Sequence UnitParticleItem::BeginFlight(float delay, float targetScale, Vec3 burstPoint) {
    // Set before the delay begins, so a second start is refused during the wait too.
    isFlying = true;
    Owner().SetActive(true);

    // Not a tween of the object, which the first arrival would kill before its callback has run.
    Sequence flight(*this);
    // Kept for `StopVFX`, since the sequence belongs to the component and killing the object's
    // tweens doesn't reach it.
    _motion = flight;
    if (delay > 0) flight.AppendInterval(delay);
    flight.AppendCallback([this, targetScale, burstPoint] {
        Owner().SetActive(true);
        SceneObject& icon = imgIconFx->Owner();
        icon.SetLocalScale(0);
        icon.SetActive(true);
        icon.SetLocalPosition({});
        // The holder is still inactive here. It gets its place and scale now, so that the
        // particles start from the right point when `AppendBurst` enables it.
        IconParticleParentTf()->SetPosition(burstPoint);
        IconParticleParentTf()->SetLocalScale(targetScale);
        onSpawnCallback.Raise();
    });
    return flight;
}

engine::Tween UnitParticleItem::GrowIcon(float targetScale, float seconds) const {
    return tween::Scale(imgIconFx->Owner(), targetScale, seconds).SetEase(engine::Ease::InOutBack);
}

void UnitParticleItem::AppendBurst(Sequence& flight, float seconds) {
    flight.AppendInterval(0.1f)
        .AppendCallback([this] {
            // The icon and the particles change places in one step, so there is no gap between
            // them.
            IconParticleParentTf()->SetActive(true);
            imgIconFx->Owner().SetActive(false);
        })
        .Append(tween::Scale(*IconParticleParentTf(), 1, seconds));
}

// Only the first arrival of a burst finds a completion. The later ones find the field empty, so
// the item is returned once for each flight.
void UnitParticleItem::OnAttractedCallback() {
    isFlying = false;
    // Taken out first: it returns the item to the pool, which clears the field.
    if (const Completion complete = std::exchange(onComplete, nullptr)) complete(*this);
    if (iconParticle) iconParticle->Stop();
}

void UnitParticleItem::ResetForPool() {
    // The tweens go first, or one still running could overwrite the alpha and scale set below.
    EndFlight();
    onComplete = nullptr;
    if (canvasGroup) canvasGroup->SetAlpha(1);
    Owner().SetLocalScale(1);
    if (iconParticle) {
        iconParticle->sprite = nullptr;
        iconParticle->Stop();
    }
    if (imgIconFx) imgIconFx->SetSprite(nullptr);
    StartRoutine(HideSoon());
}

void UnitParticleItem::StopVFX() {
    _motion.Kill();
    EndFlight();
}

// Leaves `_motion` running, so an arrival before the sequence's end doesn't cost the starter its
// `callback`.
void UnitParticleItem::EndFlight() {
    tween::KillAll(Owner());
    if (rectTransform) tween::KillAll(*rectTransform);
    if (canvasGroup) tween::KillAll(*canvasGroup);
    isFlying = false;
    if (particleEffect && particleEffect->IsPlaying()) particleEffect->Stop();
}

engine::Routine UnitParticleItem::HideSoon() {
    co_await engine::Delay(0.2f);
    Hide();
}

void UnitParticleItem::Hide() {
    Owner().SetActive(false);
    // The holder must be off before the next burst, since enabling it is what starts the particles
    // and an active one would not be enabled afresh.
    if (const auto holder = IconParticleParentTf()) holder->SetActive(false);
}

}  // namespace Game::Scripts::VFX
