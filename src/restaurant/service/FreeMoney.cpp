/*
 * Pays out a gift and, if it is a lasting one, saves that it was taken, so that `OnStart` hides it
 * in later sessions.
 */
#include "restaurant/service/FreeMoney.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"

namespace game {

// An object "Gift" in the scene "Town" gives "Town_FreeMoney_Got_Gift". Renaming either one makes
// the gift available again.
SavedValue<bool> FreeMoney::Flag() const { return {Scenes::CurrentName() + "_FreeMoney_Got_" + Owner()->name}; }

void FreeMoney::OnStart() {
    if (saveData) SetShown(builder, !Flag().Get());
    SetLabel(title, fmt::format("+{}", amount));
}

void FreeMoney::RewardAction() {
    constexpr int FlyingIcons = 10;
    if (rewardType == CurrencyType::Gem) {
        UIManager::Instance()->UIGemEffect(FlyingIcons);
        GameManager::Instance()->AddGem(amount, false);
    } else {
        UIManager::Instance()->UIIncomeEffect(FlyingIcons);
        GameManager::Instance()->AddToCoin(amount, true, 0);
    }
    AudioManager::Play(&AudioManager::coin);
    if (saveData) Flag().Set(true);
    // Raised last, when the payment and the flag are settled.
    FreeMoneyRewardEvent.Raise();
}

}  // namespace game
