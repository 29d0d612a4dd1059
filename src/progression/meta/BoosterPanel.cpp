/*
 * Offers one pickup's reward for an advertisement. `Init` fills the panel and queues it, `OnShown`
 * checks that the offer still stands, and the advertisement's reply pays through `Pay`. The offer
 * is shared with that reply, so a reward can be paid after the panel has moved on to another
 * pickup or is gone.
 */
#include "progression/meta/BoosterPanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "progression/meta/MetaManager.h"
#include "progression/panels/Rewards.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

const char* PlacementOf(BoosterType type) {
    switch (type) {
        case BoosterType::Skateboard: return "fast_mfzs";
        case BoosterType::Stack2X: return "buff_mfzs";
        case BoosterType::FreeMoney: return "coin_mfzs";
        case BoosterType::LessTrash: return "box_mfzs";
        default: return "";
    }
}

}  // namespace

BoosterPanel::BoosterPanel() : GamePanel({.role = Role::Plain, .nativeShare = 0.5f}) {}

void BoosterPanel::Init(Ref<Object> boosterObject, BoosterType type, int freeMoneyValue) {
    if (Owner()->ActiveSelf()) return;

    // A pickup that is opened again is still one offer, however many advertisements were asked for.
    if (!boosterObject || offer->boosterObject != boosterObject) {
        // A fresh object replaces the old offer instead of overwriting it, because a pending reply
        // may still hold the old one. Offers without a pickup can't be told apart, so each gets
        // its own.
        offer = std::make_shared<Offer>(Offer{boosterObject, type, freeMoneyValue});
    }
    Describe();
    if (const auto hud = UIManager::Instance(); !hud->IsQueued(Owner())) hud->AddToPopupQ({Owner(), false});
    SetShown(closePanel, false);
    // Reopening restarts the delay; a call left from the last opening would show the close control
    // too early.
    CancelDelayedCalls();
    CallAfter(DeclineDelay, &BoosterPanel::ActiveClosePanel);
}

void BoosterPanel::Describe() {
    const auto row = std::ranges::find(boosters, offer->boosterType, &BoosterItem::Type);
    if (row == boosters.end()) return;

    const bool isMoney = offer->boosterType == BoosterType::FreeMoney;
    SetLabel(title, row->Title);
    SetLabel(description, isMoney ? fmt::format("+{}", offer->freeMoneyValue) : row->Description);
    if (icon) icon->sprite = row->Icon;
    SetShown(icon2Min, !isMoney);
}

void BoosterPanel::ActiveClosePanel() { SetShown(closePanel, true); }

void BoosterPanel::OnShown() {
    // The panel may have waited in the queue while night began or an earlier advertisement paid
    // this offer.
    if (MetaManager::Instance()->NightMode() || offer->paid) return Hide();
    // Whole minutes only: 150 seconds shows as 2.
    SetLabel(activeTime, fmt::format("{} 分钟", RemoteConfigManager::Instance()->BoostersActiveTime() / 60));
    EventManager::RewardedAdSuggested(ToString(offer->boosterType));
}

void BoosterPanel::OnActiveButtonClicked() {
    if (MetaManager::Instance()->NightMode()) return Hide();
    Rewards::WatchAd(PlacementOf(offer->boosterType), [panel = Ref(this), offered = offer] {
        Pay(*offered);
        // A late reply must not close the panel over a newer offer.
        if (panel && panel->offer == offered) panel->Hide();
    });
}

void BoosterPanel::Pay(Offer& offer) {
    // Several advertisements may be asked for one offer, and only the first reply pays.
    if (std::exchange(offer.paid, true)) return;

    if (offer.boosterType == BoosterType::FreeMoney) {
        Rewards::GrantCoins(offer.freeMoneyValue, Rewards::FlyingIcons);
        MetaManager::Instance()->ResetFreeMoney();
        Rewards::ReportMoneyFromAd();
    } else if (offer.boosterType != BoosterType::NightBooster) {
        MetaManager::Instance()->StartBooster(offer.boosterType);
    }
    AudioManager::Play(&AudioManager::newItem2);
    Destroy(offer.boosterObject);
}

void BoosterPanel::CloseSelf() {
    Rewards::ShowInterstitial("level_fail");
    Hide();
}

}  // namespace game
