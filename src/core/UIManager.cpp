/*
 * Runs the HUD: hint markers, level progress, button groups, the zoom icon and the booster timer.
 * OnStart prepares the panels and then starts two routines, one that refreshes the hints every
 * second and one for popups. The refresh also advances two counters, so these count its passes,
 * and when they exceed the tuned limits they set flags for the special offer and the rating
 * prompt. Widgets may be absent from a scene, so they are checked before use.
 */
#include "core/UIManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestEventMgr.h"
#include "player/ZoomManager.h"
#include "progression/meta/BoosterType.h"
#include "progression/panels/UIShake.h"
#include "progression/retention/DailyQuestPanel.h"
#include "progression/retention/RateUsManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradePanel.h"
#include "restaurant/producers/TimeBasedProducer.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "tuning/RemoteConfigManager.h"

namespace game {
namespace {

/// Where the special offer's counter is put once the offer has had its turn.
constexpr int SpecialOfferSpent = -10000;

// A missing box gives an empty animator, so OnStart needs no checks of its own.
Ref<Animator> AnimatorBeside(Ref<UIShake> box) { return box ? box->Get<Animator>() : Ref<Animator>(); }

}  // namespace

void UIManager::OnEnable() {
    // Each listener added here has its counterpart in OnDisable; the two lists must stay in step,
    // or events would reach a disabled manager.
    KestEventMgr::AddListener<&UIManager::ShowSpecialOfferCircle>(this);
    KestEventMgr::AddListener<&UIManager::OnPreExitGame>(this);
}

void UIManager::OnDisable() {
    KestEventMgr::RemoveListener<&UIManager::ShowSpecialOfferCircle>(this);
    KestEventMgr::RemoveListener<&UIManager::OnPreExitGame>(this);
}

void UIManager::OnStart() {
    // Must come before UpdateLevelProgress, which looks up the progress of this area.
    currentArea = Loader::Instance()->CurrentArea();
    UIHelper::Init();
    if (upgradePanel) upgradePanelManager = upgradePanel->Get<UpgradePanel>();
    if (upgradePanelManager) upgradePanelManager->InstantiateRows();
    if (questPanel) questPanel->InstantiateRows();
    UpdateLevelProgress();
    moneyBoxAnim = AnimatorBeside(moneyBox);
    gemBoxAnim = AnimatorBeside(gemBox);
    Run(RefreshHud());

    if (PlayerPrefsManager::IsFirstGameOpen() && characterSelectionPanel) Instantiate(characterSelectionPanel, panels);
    // Cleared even when there was no panel to show, so a later start does not offer the choice.
    PlayerPrefsManager::SetIsFirstGameOpen(false);

    Run(ProcessPopups());
    if (PlayerPrefsManager::IsSpecialOfferPopupShown()) specialOfferShowCounter = SpecialOfferSpent;
}

Routine UIManager::RefreshHud() {
    for (;;) {
        // The wait comes first, so the hints get their first update a second after the start.
        co_await Seconds(1);
        UpdateShopHint();
        SetShown(mapHint, NewRestaurantOpened());
        // When either test fails, the marker is left as it was, not hidden.
        if (updateHint && upgradeHintImage) upgradeHintImage->SetActive(CanAffordAnUpgrade());
        CountTowardsSpecialOffer();
        CountTowardsRating();
    }
}

bool UIManager::NewRestaurantOpened() {
    // One restaurant that is unlocked but not yet started is enough.
    return std::ranges::any_of(AllRestaurants, [](RestaurantName name) {
        return PlayerPrefsManager::GetRestaurantUnlocked(name) && !PlayerPrefsManager::GetRestaurantStarted(name);
    });
}

bool UIManager::CanAffordAnUpgrade() const {
    const auto anyAffordable = [coins = GameManager::Instance()->CoinAmount()](std::initializer_list<int> costs) {
        // The maximum level has a negative cost.
        return std::ranges::any_of(costs, [coins](int cost) { return cost > 0 && coins >= static_cast<float>(cost); });
    };
    // Either manager may be missing, and its upgrades then count as not affordable. With 60 coins,
    // costs of -1, 50 and 80 answer true because of the 50.
    const auto player = upgradePanelManager ? upgradePanelManager->playerUpgradeManager : nullptr;
    const auto cleaners = CleanersUpgradeManager::Instance();
    return (player && anyAffordable({player->StackCost(), player->SpeedCost(), player->ProfitCost()})) ||
           (cleaners && anyAffordable({cleaners->StackCost(), cleaners->SpeedCost(), cleaners->WashCost()}));
}

void UIManager::CountTowardsSpecialOffer() {
    // The counter moves on even after the offer has been shown. The limit must be exceeded:
    // counting from 0 with a limit of 60, the offer is due on pass 61.
    const bool isDue = ++specialOfferShowCounter > RemoteConfigManager::Instance()->SpecialOfferPopupTriggerTime();
    if (!isDue || PlayerPrefsManager::IsSpecialOfferPopupShown()) return;
    // At one step a second, the way back to 0 takes more than two and three quarter hours; the
    // saved flag then still stops a second turn.
    specialOfferShowCounter = SpecialOfferSpent;
    PlayerPrefsManager::SetIsSpecialOfferPopupShown(true);
}

void UIManager::CountTowardsRating() {
    const auto rateUs = RateUsManager::Instance();
    // Once a rating counts as submitted, the counter stands still.
    if (!rateUs || rateUs->RateSubmited()) return;

    const auto tuning = RemoteConfigManager::Instance();
    ++rateUsPanelCounter;
    // Repeated on every pass beyond the first limit, whereas the second step below is guarded by
    // its own flag.
    if (rateUsPanelCounter > tuning->RateUsFirstTrigger()) rateUs->SetFirstRateUsShowDone(true);
    if (rateUsPanelCounter > tuning->RateUsSecondTrigger() && !rateUs->SecondRateUsShowDone()) {
        rateUs->SetSecondRateUsShowDone(true);
        // Ends the counting, as the check at the top returns from the next pass on.
        rateUs->SetRateSubmited(true);
    }
}

// Up to one decimal with or without a suffix, where UIHelper's function of the same name allows
// two and none.
std::string UIManager::NumberToDisplayText(double num) { return UIHelper::ShortNumberText(num, 1, 1); }

void UIManager::ShowUIButtons(bool show) {
    SetShown(leftButtons, show);
    SetShown(rightButtons, show);
}

void UIManager::UpdateLevelProgress() {
    const auto prefs = PlayerPrefsManager::Instance();
    // The bar waits for the flying stars.
    if (levelProgressImage) Tween::Fill(levelProgressImage, prefs->GetAreaProgressAmount01(currentArea), 0.5f).Delay(1);
    // The label shows the new figures at once; only the bar is delayed.
    SetLabel(levelProgressText, fmt::format("{}/{}", prefs->GetRestaurantCurrentProgress(currentArea),
                                            prefs->GetAreaMaxProgress(currentArea)));
}

void UIManager::UpdateShopHint() {
    // The shop is asked only when there is a marker to set.
    if (shopHint) shopHint->SetActive(ShopManager::Instance()->ShopHasBuyableItems());
}

void UIManager::ResetDailyRewardTimer() { SetShown(dailyRewardTimer, true); }

void UIManager::OnZoomBtnClicked() { ZoomManager::Instance()->ToggleZoom(); }

void UIManager::ChangeZoomIcon(bool isZoomedOut) {
    // The icon stands for what the next press does, not for the present state.
    if (zoomImage) zoomImage->sprite = isZoomedOut ? zoomIn : zoomOut;
}

void UIManager::OnVipCustomerButtonClicked() {
    // The delivery customer goes in ahead of the producer, and either is passed over when it is
    // missing.
    for (const Ref<Object>& sight : {OwnerOf(DeliveryCustomer::Instance()), OwnerOf(TimeBasedProducer::Instance())}) {
        if (sight) ZoomManager::Instance()->zoomArray.push_back(sight);
    }
}

void UIManager::ShowBoosterTimer(BoosterType type, bool active) {
    // The night booster has a display of its own, while the other types share one box. This comes
    // before the icon check, so the timer also works without an icon.
    SetShown(type == BoosterType::NightBooster ? OwnerOf(daylightTimerText) : boosterTimerBox, active);
    if (!boosterIcon) return;
    switch (type) {
        case BoosterType::NightBooster: boosterIcon->sprite = nightBoosterSprite; break;
        case BoosterType::Skateboard: boosterIcon->sprite = playerSpeedSprite; break;
        case BoosterType::Stack2X: boosterIcon->sprite = unlimitedStackSprite; break;
        case BoosterType::LessTrash: boosterIcon->sprite = lessTrashSprite; break;
        // Other types keep the icon that was set last.
        default: break;
    }
}

}  // namespace game
