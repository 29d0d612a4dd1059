/*
 * Fills the HUD with the reward and offer windows. Windows held ready are built at once,
 * deactivated, attached under the HUD's panels and stored in its fields; the shop, the store and
 * the purchase offers are stored as functions that build a new window on each call. The daily
 * reward manager gets its two popups in the same way. Skin offers are bound in a step deferred
 * through the site.
 */
#include "content/screens/rewards/RewardPanels.h"

#include "content/scenes/Manager.h"
#include "content/screens/Screens.h"
#include "core/UIManager.h"
#include "progression/meta/BoosterPanel.h"
#include "progression/panels/CleanZoneInstantlyPanel.h"
#include "progression/retention/ClaimedRewardPopup.h"
#include "progression/retention/DailyQuestPanel.h"
#include "progression/retention/DailyRewardManager.h"
#include "progression/retention/DailyRewardPopup.h"
#include "progression/shop/FreeRewardPanel.h"
#include "progression/shop/SkinOfferPanel.h"
#include "restaurant/building/Block.h"

namespace content {

namespace {

// Deactivates a panel while it is still detached, so it is already dormant when it joins the HUD.
Ref<Object> Closed(Ref<Object> panel) {
    panel->SetActive(false);
    return panel;
}

/// A later restaurant's skin comes with its first assistant: that is hired once, and long before any investor could
/// keep the offer out of the queue.
void BindSkinOffer(Site& site) {
    void (UIManager::*offer)() = nullptr;
    switch (site.plan.restaurant) {
        case RestaurantName::Restaurant2: offer = &UIManager::ShowRestaurant2SkinOffer; break;
        case RestaurantName::Restaurant3: offer = &UIManager::ShowRestaurant3SkinOffer; break;
        case RestaurantName::Restaurant4: offer = &UIManager::ShowRestaurant4SkinOffer; break;
        // Leaving here for other restaurants means that `offer` is always set when it is bound
        // below.
        default: return;
    }
    // The first assistant in the plan decides which block is used, so the plan of these
    // restaurants must have at least one.
    site.BlockOf(site.PiecesOfKind("assistant").at(0)->name)->onBuildingUnlocked.Add(site.hud, offer);
}

}  // namespace

void AddRewardPanels(Site& site) {
    const Ref<UIManager> hud = site.hud;
    const auto add = [&](Ref<Object> panel) { return hud->panels->Attach(Closed(panel)); };

    hud->deliveryCustomerPanel = add(MakeDeliveryPanel());
    // It has no backdrop, so every other panel must cover it.
    hud->deliveryCustomerPanel->SetSiblingIndex(0);
    hud->questPanel = add(MakeQuestPanel())->Get<DailyQuestPanel>();
    hud->skipDeliveryTimePanel = add(MakeDeliverySkipPanel());
    hud->boosterPanel = add(MakeBoosterPanel())->Get<BoosterPanel>();
    hud->skinOfferPanel = add(MakeSkinOfferPanel())->Get<SkinOfferPanel>();
    hud->dirtyZoneInstantCleanPanel = add(MakeInstantCleanPanel())->Get<CleanZoneInstantlyPanel>();
    hud->cleanBotPanel = add(MakeCleanBotPanel());
    hud->dayFinishPanel = add(MakeDayFinishPanel());
    hud->dayStartPanel = add(MakeNewDayPanel());
    hud->offlineEarningPanel = add(MakeOfflineEarningPanel());
    hud->freeRewardPanel = add(MakeFreeRewardPanel())->Get<FreeRewardPanel>();
    // The only panel that isn't kept in a field here; it is just attached to the HUD.
    add(MakeRateUsPanel());

    const auto calendar = AddManager<DailyRewardManager>(site.root, "DailyRewardManager");
    calendar->dailyRewardPopup = add(MakeCalendar(site.catalogues.dailyGifts))->Get<DailyRewardPopup>();
    calendar->claimedRewardPopup = add(MakeClaimedRewardPanel())->Get<ClaimedRewardPopup>();

    hud->shopPrefab = MakeShop;
    hud->storePrefab = MakeStore;
    hud->specialOfferPanel = MakeSpecialOffer;
    // Closed is called inside the function, so each newly made window starts inactive too.
    hud->ticketPanel = [] { return Closed(MakeTicketPanel()); };
    hud->skateboardPurchasePanel = [] { return Closed(MakeBoostOffer(ShopType::Skateboard)); };
    hud->doubleCapacityPurchasePanel = [] { return Closed(MakeBoostOffer(ShopType::DoubleCapacity)); };
    hud->cleanBotPurchasePanel = [] { return Closed(MakeBoostOffer(ShopType::Cleanbot)); };

    // The lambda holds a reference to the site, which must still exist when the deferred step
    // runs.
    site.Later([&site] { BindSkinOffer(site); });
}

}  // namespace content
