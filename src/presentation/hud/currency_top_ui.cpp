/*
 * Turns credits and payments into a running count on the label, with a coin flight beside it for a
 * credit. A credit is shown after the wallet has booked it and a payment before, so both work out
 * their two end numbers from the present balance. All counts share one tween id, so a new one
 * replaces the one before. The flight has its own callback and does not wait for the count.
 */
#include "presentation/hud/currency_top_ui.h"

#include "engine/core/text_form.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/wallet/user_game_currency_manager.h"
#include "presentation/effects/game_fx_manager.h"

using Core::Gameplay::Managers::GameController;
using Game::Scripts::Currency::InGameCurrencyType;
using Game::Scripts::Currency::UserGameCurrencyManager;
using Game::Scripts::VFX::GameFxManager;

void CurrencyTopUI::OnStart() {
    Write(Amount());
    Listen(this, GameController::OnGameBegin, &CurrencyTopUI::OnSetupLevel);
}

void CurrencyTopUI::OnSetupLevel() {
    // The burst's holder stays active after a coin has landed, so it is hidden again as a game
    // begins.
    gParticle->SetActive(false);
}

int CurrencyTopUI::Amount() const {
    return UserGameCurrencyManager::Instance()->GetAmount(InGameCurrencyType::Coin);
}

void CurrencyTopUI::AddCurrency(int addAmount, engine::Vec3 startPosition,
                                const Callback& onCompleteAnimation) {
    if (addAmount <= 0) {
        engine::log::Warning("AddCurrency: Amount should be positive");
        // The callback still runs, so that a caller waiting on it can go on.
        if (onCompleteAnimation) onCompleteAnimation();
        return;
    }
    const int balance = Amount();
    AnimationCollect(startPosition, onCompleteAnimation);
    // With 150 in the wallet after a credit of 50, the count runs from 100 to 150.
    AnimationSetValue(engine::SaturatingSubtract(balance, addAmount), balance);
}

bool CurrencyTopUI::UseCurrency(int useAmount) {
    if (useAmount <= 0) {
        engine::log::Warning("UseCurrency: Amount should be positive");
        return false;
    }
    const int balance = Amount();
    if (balance < useAmount) {
        engine::log::Warning("UseCurrency: Not enough currency. Current: {}, Required: {}", balance,
                             useAmount);
        return false;
    }
    // With 150 in the wallet, a payment of 50 counts from 150 to 100. If the wallet had paid
    // already, the 50 would come off twice.
    AnimationSetValue(balance, balance - useAmount);
    return true;
}

engine::Tween CurrencyTopUI::AnimationSetValue(int startValue, int value, float duration,
                                               const Callback& onCompleteAnimation) {
    // This has to come before the new tween is made: that one takes the same id and would be
    // killed too.
    engine::tween::KillById(*this);
    engine::log::Info("AnimationSetValue: {} -> {}", startValue, value);
    const auto write = [this](int count) { Write(count); };
    return engine::tween::FromTo(*this, startValue, value, duration, write)
        .SetId(*this)
        .OnComplete([this, value, onCompleteAnimation] {
            SetValue(value);
            if (onCompleteAnimation) onCompleteAnimation();
        })
        .OnKill([this, value] { SetValue(value); });
}

void CurrencyTopUI::SetValue(int value) {
    engine::log::Info("SetValue: {}", value);
    Write(value);
}

void CurrencyTopUI::Write(int value) {
    txtValue->SetText(engine::GroupedText(value));
}

void CurrencyTopUI::AnimationCollect(engine::Vec3 startPosition,
                                     const Callback& onCompleteAnimation) {
    const auto effects = GameFxManager::Instance();
    if (!effects) {
        engine::log::Error("GameFxManager not found! Cannot spawn currency VFX.");
        return OnCompleteCollectFly(onCompleteAnimation);
    }

    constexpr engine::Color TRAIL = engine::Color::Rgb(0xFFEB04);
    // The coin may land after the counter is gone, so the reference is tested on arrival; the
    // callback is then dropped.
    const auto arrive = [self = engine::Ref(this), onCompleteAnimation] {
        if (self) self->OnCompleteCollectFly(onCompleteAnimation);
    };
    const auto coin = effects->ShowUnitVFXParticle(startPosition, imgIcon->Owner().Position(),
                                                   imgIcon->GetSprite(), TRAIL, false, arrive);
    if (coin) coin->JumpNFly2Target(0, 1);
}

void CurrencyTopUI::OnCompleteCollectFly(const Callback& onCompleteAnimation) {
    gParticle->SetActive(true);
    particle->Play();
    if (onCompleteAnimation) onCompleteAnimation();
}
