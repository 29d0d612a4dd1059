/*
 * Runs a two-tab store whose items are paid for with watched advertisements. A click handler hands
 * its item to `WatchFor`, whose callback counts the advertisement and then redraws the shelves
 * through `Refresh`. `Refresh` also runs when the popup is shown and on each `UpdateShop` message,
 * which it hears only between `OnShown` and `OnHidden`. The coin total is polled in `OnFrame`
 * instead.
 */
#include "progression/shop/StorePopup.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestEventMgr.h"
#include "platform/bridge/KestMessage.h"
#include "progression/panels/Rewards.h"
#include "progression/shop/StoreItem.h"

namespace game {

namespace {

// Frames between two writes of the coin label: at 60 frames a second it is renewed six times a
// second.
constexpr int StoreCoinLabelFrames = 10;

void SlideTab(Ref<UIRect> button, bool open) {
    if (!button) return;
    // Each step reads x again and writes it back, so that the slide changes only the height.
    Tween::Float(
        button, [button] { return button->AnchoredPosition().y; },
        [button](float y) {
            button->SetAnchoredPosition({button->AnchoredPosition().x, y});
        },
        open ? StorePopup::OpenTabHeight : StorePopup::ClosedTabHeight, StorePopup::ButtonMoveDuration);
}

}  // namespace

StorePopup::StorePopup() : GamePanel({.role = Role::FullScreen}) {}

void StorePopup::OnShown() {
    Refresh();
    KestEventMgr::AddListener<&StorePopup::OnUpdateShop>(this);
}

void StorePopup::OnStart() {
    OnBtnTabClicked(1);
    Rewards::ShowInterstitial("game_fail");
}

void StorePopup::OnFrame() {
    if (Time::FrameCount() % StoreCoinLabelFrames != 0) return;
    SetLabel(txtMoneyAmount, UIManager::NumberToDisplayText(GameManager::Instance()->CoinAmount()));
}

void StorePopup::OnHidden() { KestEventMgr::RemoveListener<&StorePopup::OnUpdateShop>(this); }

void StorePopup::OnUpdateShop(UpdateShop) { Refresh(); }

void StorePopup::Refresh() {
    const struct {
        const StoreItem& item;
        Ref<Object> card;
        Ref<Text> label;
    } shelves[] = {
        {StoreItem::Money1, money1, money1Price},
        {StoreItem::Money2, money2, money2Price},
        {StoreItem::Money3, money3, money3Price},
        {StoreItem::Skateboard, boosterSkateboard, skateboardPrice},
        {StoreItem::DoubleCapacity, boosterDoubleCapacity, doubleCapacityPrice},
        {StoreItem::Cleanbot, boosterCleanbot, cleanbotPrice},
        {StoreItem::OfflineEarning, boosterOfflineEarning, offlineIncomePrice},
    };
    for (const auto& [item, card, label] : shelves) {
        SetLabel(label, item.ProgressText());
        SetShown(card, item.IsOnOffer());
    }
}

void StorePopup::OnBtnTabClicked(int num) {
    // Any other number would close both tabs and hide both pages.
    if (num != 1 && num != 2) return;
    SlideTab(btnTab1, num == 1);
    SlideTab(btnTab2, num == 2);
    SetShown(tab1, num == 1);
    SetShown(tab2, num == 2);
}

void StorePopup::WatchFor(const StoreItem& item, Ref<Object> coinSource) {
    // The item is captured by copy and the popup as a `Ref`, since the popup can be closed before
    // the advertisement ends.
    Rewards::WatchAd(item.placement, [store = Ref(this), item, coinSource] {
        // Counted before the check on the popup, so that an advertisement still counts if the
        // store was closed meanwhile.
        const bool earned = item.CountAd();
        if (!store) return;
        // Coins fly only when the item was earned. With a threshold of 2, the first advertisement
        // changes just the label. Boosts pass no `coinSource`, so nothing flies for them.
        if (const auto hud = UIManager::Instance(); hud && earned && coinSource) {
            hud->UICollectEffect(coinSource, hud->moneyPrefab, store->moneyIcon, Rewards::FlyingIcons);
        }
        store->Refresh();
    });
}

void StorePopup::OnBtnMoney1Click() { WatchFor(StoreItem::Money1, moneyIcons[0]); }
void StorePopup::OnBtnMoney2Click() { WatchFor(StoreItem::Money2, moneyIcons[1]); }
void StorePopup::OnBtnMoney3Click() { WatchFor(StoreItem::Money3, moneyIcons[2]); }
void StorePopup::OnBtnSkateboardClick() { WatchFor(StoreItem::Skateboard); }
void StorePopup::OnBtnDoubleCapacityClick() { WatchFor(StoreItem::DoubleCapacity); }
void StorePopup::OnBtnCleanBotClick() { WatchFor(StoreItem::Cleanbot); }
void StorePopup::OnBtnOfflineEarningClick() { WatchFor(StoreItem::OfflineEarning); }

}  // namespace game
