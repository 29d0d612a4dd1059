/*
 * Shows the stored earnings of the current restaurant and pays them either as they stand or
 * multiplied after an advertisement. Both ways end in `Collect`, which takes the amount from the
 * manager and then resets it there. The plain claim button is held back for `DeclineDelay` after
 * each showing.
 */
#include "progression/retention/OfflineEarningPanel.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/Rewards.h"
#include "progression/retention/OfflineEarningManager.h"

namespace game {

namespace {

RestaurantName Here() { return GameManager::Instance()->CurrentArea(); }

// This factor comes on top of the tripling already contained in the stored earnings: with the
// purchase, a base of 1000 is stored as 3000 and pays 9000 here.
int AdFactor() { return PlayerPrefsManager::IsOfflineEarningsPurchased() ? 3 : 2; }

void Collect(RestaurantName restaurant, int64_t factor) {
    const auto earnings = OfflineEarningManager::Instance();
    // The amount has to be read before `RewardCollected` sets it to zero. The 64-bit factor keeps
    // the product from overflowing an int.
    Rewards::GrantCoins(factor * earnings->GetOfflineEarnings(restaurant), 2 * Rewards::FlyingIcons);
    earnings->RewardCollected(restaurant);
}

}  // namespace

OfflineEarningPanel::OfflineEarningPanel() : GamePanel({.offerLabel = "OfflineEarnings", .nativeShare = 0.35f}) {}

void OfflineEarningPanel::OnShown() {
    SetLabel(rewardValue,
             UIManager::NumberToDisplayText(OfflineEarningManager::Instance()->GetOfflineEarnings(Here())));
    SetShown(claimButton, false);
    CallAfter(DeclineDelay, &OfflineEarningPanel::EnableClaimButton);
    SetShown(x3Box, PlayerPrefsManager::IsOfflineEarningsPurchased());
    SetLabel(x3Txt, fmt::format("x{}", AdFactor()));
}

void OfflineEarningPanel::EnableClaimButton() { SetShown(claimButton, true); }

void OfflineEarningPanel::OnGetClicked() {
    Collect(Here(), 1);
    AudioManager::Play(&AudioManager::coin);
    Hide();
    Rewards::ShowInterstitial("level_win");
}

void OfflineEarningPanel::OnMoreGetClicked() {
    AudioManager::Play(&AudioManager::coin);
    // The restaurant is fixed at the click, so the payment does not depend on which area is
    // current when the callback runs.
    Rewards::WatchAd("coin_mfzs", [panel = Ref(this), restaurant = Here()] {
        Collect(restaurant, AdFactor());
        Rewards::ReportMoneyFromAd();
        SetShown(panel, false);
    });
}

}  // namespace game
