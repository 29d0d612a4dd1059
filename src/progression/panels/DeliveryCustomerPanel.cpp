/*
 * Follows the delivery order while it fills and pays the player once the customer awaits payment.
 * `OnEnable` fixes the reward for this opening, `OnFrame` updates the progress and reveals both
 * buttons when payment is due, and `Collect` is the shared path for the plain and the doubled
 * reward. The `payments` counter ties an ad to the payment it was started for, so an order
 * collected in the meantime is not paid twice.
 */
#include "progression/panels/DeliveryCustomerPanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "player/FrontStackManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/panels/Rewards.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace game {

namespace {

constexpr float ShareOfFreeMoney = 1.1f;
constexpr int RewardStep = 100;

bool PaymentIsDue() {
    const auto customer = DeliveryCustomer::Instance();
    return customer && customer->AwaitsPayment();
}

}  // namespace

void DeliveryCustomerPanel::OnEnable() {
    const auto freeMoney = static_cast<float>(MetaManager::Instance()->CalculateFreeMoneyReward());
    // Adds a tenth and rounds down to a full hundred: 950 becomes 1045 and then 1000. A result
    // below 100 becomes 0.
    reward = ToInt(freeMoney * ShareOfFreeMoney) / RewardStep * RewardStep;
    SetLabel(rewardMoney, UIManager::NumberToDisplayText(reward));
    SetShown(getButton, false);
    SetShown(get2xButton, false);
    rvEventSent = false;
}

void DeliveryCustomerPanel::OnFrame() {
    const auto customer = DeliveryCustomer::Instance();
    if (!customer) return;

    const auto order = customer->vipRequestHandler;
    if (progressFill) progressFill->SetFill(order->OrderFillRatio());
    SetLabel(orderCount, fmt::format("{}/{}", order->FilledOrder(), order->OrderCount()));

    const bool due = customer->AwaitsPayment();
    SetShown(getButton, due);
    SetShown(get2xButton, due);
    // The exchange is evaluated only when payment is due, so the suggestion is reported once per
    // opening and not on every frame.
    if (due && !std::exchange(rvEventSent, true)) EventManager::RewardedAdSuggested("DeliveryCustomer");
}

void DeliveryCustomerPanel::OnGetButton(bool is2x) { Collect(is2x); }

bool DeliveryCustomerPanel::Collect(bool is2x) {
    // Checked again at the moment of payment, since the customer's state may have changed after
    // the button appeared.
    if (!PaymentIsDue()) return false;

    // Makes the count differ from the one remembered by an ad still playing, whose callback then
    // gives up.
    ++*payments;
    Rewards::GrantCoins(is2x ? 2 * reward : reward, Rewards::FlyingIcons);
    AudioManager::Play(&AudioManager::coin);
    SetActive(false);
    DeliveryCustomer::Instance()->CheckItOut();
    if (const auto carried = FrontStackManager::Instance()) carried->ClearStack();
    Rewards::ShowInterstitial("level_win");
    return true;
}

void DeliveryCustomerPanel::On2xGetButton() {
    if (!PaymentIsDue()) return;
    // Reward and count are copied now, because the panel may be reopened with another reward or
    // destroyed before the ad ends.
    Rewards::WatchAd("coin_mfzs", [panel = Ref(this), reward = reward, payments = payments, before = *payments] {
        if (*payments != before) return;
        if (!panel) {
            // Without a panel there is no checkout to run, but the watched ad is still paid at
            // double the remembered reward.
            Rewards::GrantCoins(2 * reward);
        } else if (!panel->Collect(true)) {
            // Nothing was granted, so no ad money may be reported.
            return;
        }
        Rewards::ReportMoneyFromAd();
    });
}

void DeliveryCustomerPanel::OnRewardAd() { OnGetButton(true); }

}  // namespace game
