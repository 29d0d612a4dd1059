/*
 * Gives the vacuum scenes their shared steps: swapping the visible vacuum size and paying coins.
 */
#include "player/adscenes/VideoAdSteps.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float PayoutDelay = 0.5f;
constexpr float LabelDelay = 0.3f;

Routine _GenerateMoney() {
    co_await Seconds(PayoutDelay);
    UIManager::Instance()->UIVideoMoneyEffect();
    GameManager::Instance()->AddToCoin(VideoPayout, true, LabelDelay);
}

}  // namespace

void ShowVacuumLevel(std::span<const VacuumLevel> levels, int level) {
    // Level 3 hides sizes 1 and 2 and shows 3; higher sizes are left as they are.
    for (int i = 1; i <= level; ++i) {
        SetShown(levels[i - 1].collider, i == level);
        SetShown(levels[i - 1].model, i == level);
    }
}

void PayForMoneyItem() {
    UIManager::Instance()->UIIncomeEffect(1);
    const auto game = GameManager::Instance();
    game->SetCoinAmount(game->CoinAmount() + GameManager::MoneyValue());
    game->SaveCoinAmount();
}

void PayOut(Ref<ParticleSystem> moneyVFX) {
    moneyVFX->Play();
    // The payout runs on the game manager, so a vacuum that stops its own routines doesn't cancel
    // it.
    GameManager::Instance()->Run(_GenerateMoney());
}

}  // namespace game
