/*
 * Prices the next level of a fixture, takes payment in coins or by a watched advertisement, and
 * draws the menu. Coins only answer yes or no, and the caller raises the level; the advertisement
 * runs the upgrade itself.
 */
#include "restaurant/building/UpgradeOffer.h"

#include <fmt/format.h>

#include <utility>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestAdsManager.h"

namespace game {

// At level 2 of 3 the price is entry 1. `price` reads the member `level`, which must stay declared
// before it, because `current` has been moved from.
UpgradeOffer::UpgradeOffer(FixtureLevel current, const std::vector<int>& prices)
    : level(std::move(current)), price(level.IsMaximum() ? NoPrice : prices.at(level.Value() - 1)) {}

bool UpgradeOffer::IsAffordable() const {
    // The maximum is tested first, since `NoPrice` is negative and any balance from zero up would
    // cover it.
    return !level.IsMaximum() && GameManager::Instance()->CoinAmount() >= static_cast<float>(price);
}

bool UpgradeOffer::PayWithCoins() const {
    AudioManager::Play(&AudioManager::click);
    if (!IsAffordable()) return false;
    GameManager::Instance()->DecreaseCoinAmount(price);
    return true;
}

void UpgradeOffer::PayWithAd(const Callback<>& upgrade) const {
    AudioManager::Play(&AudioManager::click);
    KestAdsManager::Instance()->ShowRewardedVideoAd("home_mfzs", [upgrade, saved = level] {
        if (upgrade) return upgrade();
        saved.Raise();
    });
}

void UpgradeOffer::Draw(const Widgets& widgets, const std::string& costText) const {
    SetLabel(widgets.cost, costText);
    SetLabel(widgets.level, fmt::format("{}/{}", level.Value(), level.Maximum()));
    SetShown(widgets.adButton, !level.IsMaximum());
    if (widgets.fill) widgets.fill->SetFill(static_cast<float>(level.Value()) / static_cast<float>(level.Maximum()));
    if (!widgets.coinButton) return;

    const bool affordable = IsAffordable();
    widgets.coinButton->interactable = affordable;
    if (const auto face = widgets.coinButton->Get<Image>())
        face->sprite = affordable ? widgets.enabled : widgets.disabled;
}

}  // namespace game
