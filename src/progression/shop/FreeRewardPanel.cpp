/*
 * Shows a coin reward and pays it once. The amount is set first, the collect button grants it, and
 * a second later the panel destroys its object and has the unlocked area shown.
 */
#include "progression/shop/FreeRewardPanel.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/Rewards.h"

namespace game {

void FreeRewardPanel::InitRewardAmount(int amount) {
    rewardAmount = amount;
    SetLabel(txtRewardAmount, std::to_string(amount));
}

void FreeRewardPanel::OnStart() { AudioManager::Play(&AudioManager::newItem2); }

void FreeRewardPanel::OnCollectButtonClicked() {
    // The exchange also disables the button, so another click before the panel goes pays nothing.
    if (!std::exchange(buttonCollect->interactable, false)) return;

    // Without a HUD the flying icons are skipped, but the coins are still granted.
    if (const auto hud = UIManager::Instance(); hud && hud->gameCanvas) {
        hud->UIIncomeEffect(Vec2(hud->gameCanvas->Owner()->ToLocal(buttonCollect->Position())), Rewards::FlyingIcons);
    }
    Rewards::GrantCoins(rewardAmount);
    AudioManager::Play(&AudioManager::coin);
    CallAfter(1, &FreeRewardPanel::Destroy);
}

void FreeRewardPanel::Destroy() {
    engine::Destroy(Owner());
    GameManager::Instance()->ShowUnlockedArea();
}

}  // namespace game
