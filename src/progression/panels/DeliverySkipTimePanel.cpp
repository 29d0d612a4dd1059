/*
 * Offers an advertisement that ends the wait for the next delivery customer. The base class runs
 * `OnShown` on each showing, which holds back the way to decline for a second, while `OnFrame`
 * mirrors the HUD's countdown. `OnSkipTime` only asks for the advertisement; the timer is reset in
 * `OnRewardAd`, once the reward is granted.
 */
#include "progression/panels/DeliverySkipTimePanel.h"

#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/Rewards.h"
#include "restaurant/service/DeliveryCustomer.h"

namespace game {

DeliverySkipTimePanel::DeliverySkipTimePanel() : GamePanel({.offerLabel = "SkipDeliveryTimer", .nativeShare = 0.5f}) {}

void DeliverySkipTimePanel::OnShown() {
    SetShown(btnNoThanks, false);
    SetShown(UIManager::Instance()->deliveryTutBox, false);
    CallAfter(1, &DeliverySkipTimePanel::ActiveNoThanks);
}

void DeliverySkipTimePanel::OnFrame() {
    // The text is copied every frame rather than counted here, so the panel and the HUD can't
    // drift apart.
    if (const auto countdown = UIManager::Instance()->deliveryTimerText) SetLabel(timerText, countdown->text);
}

void DeliverySkipTimePanel::ActiveNoThanks() { SetShown(btnNoThanks, true); }

void DeliverySkipTimePanel::OnSkipTime() {
    Rewards::WatchAd("pass_mfzs", Callback<>(this, &DeliverySkipTimePanel::OnRewardAd));
}

void DeliverySkipTimePanel::OnRewardAd() {
    // The customer may be absent by the time the advertisement ends; the panel closes either way.
    if (const auto customer = DeliveryCustomer::Instance()) customer->ResetIntervalTimer();
    Hide();
}

}  // namespace game
