#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

/// The coin counter. It never changes the wallet and does not follow it either: it shows the
/// balance that it starts with, then the credits and payments that it is told of.
class CurrencyTopUI : public MonoSingleton<CurrencyTopUI> {
public:
    using Callback = std::function<void()>;

    static constexpr float COUNT_DURATION = 0.5f;

    /// Where the flying coins go, and what they look like.
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Label> txtValue;
    /// The burst that greets the flying coins, and its holder.
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::SceneObject> gParticle;

    engine::Ref<engine::Image> ImgIcon() const { return imgIcon; }
    /// The wallet's balance.
    int Amount() const;
    bool IsCanUse(int amount) const { return Amount() >= amount; }

    /// Shows a credit that the wallet holds already. The callback runs when the first coin has
    /// flown in from the world position, or at once if none can fly.
    void AddCurrency(int addAmount, engine::Vec3 startPosition,
                     const Callback& onCompleteAnimation = nullptr);
    /// Shows a payment that the wallet has yet to make. False if it could not make it.
    bool UseCurrency(int useAmount);

    /// Replaces the count under way.
    virtual engine::Tween AnimationSetValue(int startValue, int value, float duration,
                                            const Callback& onCompleteAnimation);
    engine::Tween AnimationSetValue(int startValue, int value, float duration = COUNT_DURATION) {
        return AnimationSetValue(startValue, value, duration, nullptr);
    }
    virtual void SetValue(int value);

    void AnimationCollect(engine::Vec3 startPosition,
                          const Callback& onCompleteAnimation = nullptr);
    void OnCompleteCollectFly(const Callback& onCompleteAnimation = nullptr);
    void OnSetupLevel();

protected:
    void OnStart() override;

private:
    void Write(int value);
};
