/*
 * Runs one offer, chosen by `shopType`: a boost earned by watching advertisements, or coins that
 * are doubled for an advertisement. The direct reward button comes up after a delay. For the
 * special offer, showing and hiding the panel also keeps the bridge module's open flag and last
 * show time up to date.
 */
#include "progression/shop/OfferPanel.h"

#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestGameModule.h"
#include "progression/panels/Rewards.h"
#include "progression/shop/StoreItem.h"

namespace game {

namespace {

/// Null for anything but a boost.
const StoreItem* BoostOf(ShopType type) {
    switch (type) {
        case ShopType::Skateboard: return &StoreItem::Skateboard;
        case ShopType::DoubleCapacity: return &StoreItem::DoubleCapacity;
        case ShopType::Cleanbot: return &StoreItem::Cleanbot;
        default: return nullptr;
    }
}

void Pay(int coins) {
    Rewards::GrantCoins(coins);
    if (const auto hud = UIManager::Instance(); hud && hud->gameCanvas) {
        hud->UICollectEffect(hud->gameCanvas->Owner(), hud->moneyPrefab, hud->moneyIcon, Rewards::FlyingIcons);
    }
}

}  // namespace

OfferPanel::OfferPanel() : GamePanel({.nativeShare = 0.4f}) {}

void OfferPanel::OnShown() {
    const auto module = KestGameModule::Instance();
    // Raised here and lowered in `OnHidden`, both for the special offer alone, so a boost's panel
    // leaves the flag as it was.
    if (module && shopType == ShopType::SpecialOffer) module->isSpecialOfferOpen = true;
}

void OfferPanel::OnStart() {
    UpdateLabel();
    SetShown(directRewardButton, false);
    CallAfter(DeclineDelay, &OfferPanel::ShowDirectReward);
}

void OfferPanel::OnHidden() {
    const auto module = KestGameModule::Instance();
    if (!module || shopType != ShopType::SpecialOffer) return;
    module->isSpecialOfferOpen = false;
    module->lastSpecialOfferShowTime = Time::Wall();
}

void OfferPanel::UpdateLabel() {
    if (const StoreItem* boost = BoostOf(shopType)) SetLabel(adCountTxt, boost->ProgressText());
    if (shopType == ShopType::SpecialOffer) SetLabel(adCountTxt, "双倍领取");
}

void OfferPanel::ShowDirectReward() { SetShown(directRewardButton, true); }

void OfferPanel::GetReward() {
    AudioManager::Play(&AudioManager::coin);
    const StoreItem* boost = BoostOf(shopType);
    Rewards::WatchAd(boost ? boost->placement : "错误ad", [panel = Ref(this), boost] {
        // Counted before the panel is checked, so the advertisement still counts if the panel is
        // gone by then.
        if (boost) boost->CountAd();
        if (!panel) return;
        // Redrawn after the count, so a boost that needs two advertisements goes from "0/2" to
        // "1/2".
        panel->UpdateLabel();
        panel->Hide();
    });
}

void OfferPanel::GetDoubleReward() {
    AudioManager::Play(&AudioManager::coin);
    Rewards::WatchAd("double_mfzs", [panel = Ref(this)] {
        // Pays 2 * 1000 = 2000 coins, whether or not the panel still exists.
        Pay(2 * DirectReward);
        Rewards::ReportMoneyFromAd();
        SetShown(panel, false);
    });
}

void OfferPanel::GetDirectReward() {
    AudioManager::Play(&AudioManager::coin);
    Pay(DirectReward);
    Rewards::ShowInterstitial("level_win");
    Hide();
}

}  // namespace game
