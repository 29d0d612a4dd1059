/*
 * Shows what one restaurant earned offline, pays it out after a rewarded ad, and travels to that
 * restaurant. Enabling the card refreshes its labels and shows the banner, and disabling it closes
 * the banner. Collecting goes through a static callback that works from the restaurant rather than
 * the card, so the payment does not depend on the card still existing. Travel either closes the
 * map, when the player is already there, or loads the other area.
 */
#include "progression/panels/AreaReportPanel.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestAdsManager.h"
#include "player/CharacterMovement.h"
#include "progression/panels/Rewards.h"
#include "progression/retention/OfflineEarningManager.h"
#include "restaurant/building/Map.h"

namespace game {

namespace {

constexpr int GemLabelFrames = 5;

int EarningsOf(RestaurantName restaurant) { return OfflineEarningManager::Instance()->GetOfflineEarnings(restaurant); }

/// The first journey to a restaurant completes the one before it.
void CompletePredecessorOf(RestaurantName restaurant) {
    // The first restaurant has no predecessor to complete.
    if (restaurant == RestaurantName::Restaurant1) return;
    // Relies on the enumerators having consecutive values in the order of play.
    const auto previous = static_cast<RestaurantName>(static_cast<int>(restaurant) - 1);
    // Once the predecessor is marked, later journeys return here, so this interstitial is
    // requested once per completed restaurant.
    if (PlayerPrefsManager::GetRestaurantCompleted(previous)) return;
    PlayerPrefsManager::SetRestaurantCompleted(previous);
    Rewards::ShowInterstitial("activity_win");
}

}  // namespace

void AreaReportPanel::OnCreate() { map = GetInParent<Map>(); }

void AreaReportPanel::OnEnable() {
    UIUpdate();
    if (EarningsOf(areaName) > 0) EventManager::RewardedAdSuggested("OfflineEarningsInMap");
    KestAdsManager::Instance()->ShowBannerAd();
}

void AreaReportPanel::OnFrame() {
    // The gem count can change while the card is open, but rebuilding its text on every fifth
    // frame is enough.
    if (Time::FrameCount() % GemLabelFrames != 0) return;
    SetLabel(gemAmount, std::to_string(GameManager::Instance()->GemAmount()));
}

void AreaReportPanel::OnDisable() {
    if (const auto ads = KestAdsManager::Existing()) ads->CloseBannerAd();
}

void AreaReportPanel::UIUpdate() {
    const int earnings = EarningsOf(areaName);
    SetShown(collectButton, earnings > 0);
    SetLabel(incomeText, UIManager::NumberToDisplayText(earnings));
}

void AreaReportPanel::OnCollectClicked() {
    // The restaurant is captured by value, so the callback can still tell whose earnings to pay if
    // the card is destroyed during the ad.
    Rewards::WatchAd("double_mfzs", [card = Ref(this), restaurant = areaName] { OnRewardAd(card, restaurant); });
}

void AreaReportPanel::OnRewardAd(Ref<AreaReportPanel> card, RestaurantName restaurant) {
    // The amount is looked up afresh when the ad pays, not taken from the label, and it has to be
    // read before the earnings are marked as collected.
    Rewards::GrantCoins(EarningsOf(restaurant));
    OfflineEarningManager::Instance()->RewardCollected(restaurant);
    AudioManager::Play(&AudioManager::coin);
    if (!card) return;
    card->UIUpdate();
    if (card->map) card->map->CheckForIdle();
}

void AreaReportPanel::OnGoButtonClicked() {
    const auto loader = Loader::Instance();
    if (areaName == loader->CurrentArea()) {
        // The player is already in this restaurant, so nothing is loaded: movement is released and
        // the card and map are hidden.
        if (const auto player = CharacterMovement::Instance()) player->StopMovement(false);
        SetActive(false);
        SetShown(map, false);
    } else if (PlayerPrefsManager::GetRestaurantUnlocked(areaName) && loader->IsPlayable(areaName)) {
        AudioManager::Play(&AudioManager::click);
        CompletePredecessorOf(areaName);
        loader->LoadArea(areaName);
    }
}

}  // namespace game
