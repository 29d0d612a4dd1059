/*
 * Opens and closes panels, in one of several ways. Some are merely shown or hidden. Others are
 * shown at once and then entered in the popup queue as already open, and the rest are entered
 * hidden, for the queue to show in their turn. Scene panels are single objects that are filled
 * with their data before they are queued, while templates give a new copy for each request.
 */
#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "platform/bridge/KestGameModule.h"
#include "platform/bridge/KestMessage.h"
#include "platform/sdk/PayManager.h"
#include "progression/panels/CleanZoneInstantlyPanel.h"
#include "progression/retention/DailyQuestPanel.h"
#include "progression/retention/DailyRewardManager.h"
#include "progression/shop/FreeRewardPanel.h"
#include "progression/shop/ShopManager.h"
#include "progression/shop/SkinOfferPanel.h"

namespace game {

// Shows the panel before asking the queue, so it opens even when the queue drops the entry. The
// `true` tells the queue that it is already visible.
void UIManager::OpenAndQueue(Ref<Object> panel) {
    if (!panel) return;
    panel->SetActive(true);
    AddToPopupQ({panel, true});
}

// A copy that starts shown is created even while the queue refuses entries, since it needs no turn
// to become visible.
void UIManager::QueueCopy(const Template& source, Ref<Object> parent, bool isShown) {
    // A hidden copy that the queue refuses would never be shown or destroyed.
    if (!source || (!isShown && QueueRefusesEntries())) return;
    AddToPopupQ({Instantiate(source, parent), isShown});
}

void UIManager::ShowShop() { QueueCopy(shopPrefab, panels, true); }
void UIManager::ShowStore() { QueueCopy(storePrefab, panels, true); }
void UIManager::ShowDailyQuestPanel() { OpenAndQueue(OwnerOf(questPanel)); }
void UIManager::ShowDeliveryTimeSkipPanel() { OpenAndQueue(skipDeliveryTimePanel); }
// Shown without an entry: the queue does not know of this panel, and opening it does not close the
// banner.
void UIManager::ShowNightClubPanel() { SetShown(nightClubPanel, true); }
void UIManager::OnAllSceneButtonClicked() { SetShown(allScenesPanel, true); }
void UIManager::ShowDebugPanel() { SetShown(denugPanel, true); }
// Only hides the panel; an entry made by `ShowUpgradePopup` is not removed here.
void UIManager::HideUpgradePopup() { SetShown(upgradePanel, false); }

void UIManager::ShowUpgradePopup() {
    AudioManager::Play(&AudioManager::click);
    OpenAndQueue(upgradePanel);
}

void UIManager::OnSettingsButtonClicked() {
    AudioManager::Play(&AudioManager::click);
    OpenAndQueue(settingsPanel);
}

void UIManager::OpenMap(bool show) {
    AudioManager::Play(&AudioManager::click);
    SetShown(taxiPanel, show);
    AddToPopupQ({taxiPanel, true});
    SetShown(mapTutBox, false);
}

void UIManager::ShowDeliveryCustomerPanel(bool show) {
    if (show) {
        OpenAndQueue(deliveryCustomerPanel);
    } else {
        SetShown(deliveryCustomerPanel, false);
    }
}

void UIManager::ShowSpecialOfferCircle(ShowSpecialOffer /*message*/) {
    // The refusal must be tested here as well, because `QueueCopy` lets a copy that starts shown
    // through regardless.
    if (KestGameModule::Instance()->isSpecialOfferOpen || QueueRefusesEntries()) return;
    QueueCopy(specialOfferPanel, CanvasObject(), true);
}

void UIManager::OnPreExitGame(PreExitGame /*message*/) {
    const auto pay = Orvo::PayManager::Instance();
    // The exit of the payment SDK goes first where it is supported. Without the manager or that
    // support, the game's own panel takes its place.
    if (pay && pay->IsSupportExit()) {
        pay->OpenExitGame();
    } else {
        SetShown(KestQuitGamePanel, true);
    }
}

// The copy starts hidden, so while the queue refuses entries this request creates nothing and is
// lost.
void UIManager::ShowPurchaseSkateboardPopup() { QueueCopy(skateboardPurchasePanel, CanvasObject(), false); }
void UIManager::ShowPurchaseDoubleCapacityPopup() { QueueCopy(doubleCapacityPurchasePanel, CanvasObject(), false); }
void UIManager::ShowPurchaseCleanBotPopup() { QueueCopy(cleanBotPurchasePanel, CanvasObject(), false); }

void UIManager::ShowTicketPanel() {
    QueueCopy(ticketPanel, CanvasObject(), false);
    AudioManager::Play(&AudioManager::newItem2);
}

void UIManager::OpenAreaCompleteRewardPanel(int value) {
    if (!freeRewardPanel) return;
    // The amount has to be in place before the entry, since the queue opens the panel later
    // without passing any data.
    freeRewardPanel->InitRewardAmount(value);
    AddToPopupQ({freeRewardPanel->Owner(), false});
}

void UIManager::ShowOfflineEarningPanel() {
    if (offlineEarningPanel) AddToPopupQ({offlineEarningPanel, false});
}

void UIManager::ShowDirtyZoneInstantCleanPanel(Ref<DirtyZone> dirtyZone) {
    if (!dirtyZoneInstantCleanPanel) return;
    // There is one panel for all zones, so a later request replaces the zone of one that has not
    // opened yet.
    dirtyZoneInstantCleanPanel->dirtyZone = dirtyZone;
    AddToPopupQ({dirtyZoneInstantCleanPanel->Owner(), false});
}

void UIManager::OpenDailyRewardPanel() {
    if (const auto rewards = DailyRewardManager::Instance()) rewards->OpenRewardPopup();
}

// Goes through the waiting list, so a request made while the shop is open is kept until the queue
// accepts it.
void UIManager::ShowDayFinishPanel() { QueueWhenAllowed(dayFinishPanel); }
void UIManager::ShowDayStartPanel() { QueueWhenAllowed(dayStartPanel); }
void UIManager::ShowCleanBotPanel() { QueueWhenAllowed(cleanBotPanel); }

void UIManager::ShowRestaurant2SkinOffer() { ShowSkinOfferPanel(VersionName::Version4, false); }
void UIManager::ShowRestaurant3SkinOffer() { ShowSkinOfferPanel(VersionName::Version6, false); }
void UIManager::ShowRestaurant4SkinOffer() { ShowSkinOfferPanel(VersionName::Version8, false); }

void UIManager::ShowSkinOfferPanel(VersionName skinVersion, bool isTutorial) {
    if (!skinOfferPanel) return;
    // Fills the panel now, a second before it is queued.
    skinOfferPanel->Init(ShopManager::Instance()->GetItem(skinVersion), isTutorial);
    // The queue is asked only when the second is over. If it refuses then, the tutorial's offer
    // joins the waiting list and the ordinary one is dropped.
    CallAfter(1, isTutorial ? &UIManager::ShowTutorialSkinOffer : &UIManager::ShowSkinOffer);
}

void UIManager::ShowSkinOffer() { AddToPopupQ({OwnerOf(skinOfferPanel), false}); }
void UIManager::ShowTutorialSkinOffer() { QueueWhenAllowed(OwnerOf(skinOfferPanel)); }

}  // namespace game
