/*
 * Registers a window with the game module and opens its advertisements when it is enabled, then
 * undoes both when it is disabled. `traits` decides which steps apply, and `announced` links the
 * two halves, so that `OnDisable` closes advertisements only for a showing that got as far as
 * opening them.
 */
#include "progression/panels/GamePanel.h"

#include "core/EventManager.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/KestGameModule.h"
#include "progression/panels/Rewards.h"

namespace game {

void GamePanel::OnEnable() {
    if (const auto module = KestGameModule::Instance()) {
        if (traits.role != Role::Plain) module->SecondaryPopupHashSet.Add(Owner());
        if (traits.role == Role::FullScreen) module->InitFullPopupHashSet.Add(Owner());
    }
    // This comes after the registration because `OnShown` may hide the panel again: the nested
    // `OnDisable` then finds the entries to remove, and the check below stops the rest.
    OnShown();
    if (!ActiveAndEnabled()) return;

    announced = true;
    if (traits.offerLabel) EventManager::RewardedAdSuggested(traits.offerLabel);
    if (traits.nativeShare > 0) KestAdsManager::Instance()->ShowAds_Portrait(traits.nativeShare);
    if (traits.role == Role::FullScreen) KestAdsManager::Instance()->ShowBannerAd();
}

void GamePanel::OnDisable() {
    if (const auto module = KestGameModule::Instance()) {
        // Removed whatever the role, so neither set keeps an object that is no longer shown.
        module->SecondaryPopupHashSet.Remove(Owner());
        module->InitFullPopupHashSet.Remove(Owner());
    }
    OnHidden();
    if (!std::exchange(announced, false)) return;

    if (traits.nativeShare > 0 && traits.closesNativeAd) Rewards::CloseNativeAd();
    // `Existing` is checked for null because this also runs while the scene is being unloaded.
    if (const auto ads = KestAdsManager::Existing(); ads && traits.role == Role::FullScreen) ads->CloseBannerAd();
}

}  // namespace game
