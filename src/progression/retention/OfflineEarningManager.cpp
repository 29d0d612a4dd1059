/*
 * Turns the time since each unlocked restaurant was last collected into coins, capped at
 * `MaxOfflineMin` minutes and scaled by area progress. The sums are kept per restaurant until the
 * next calculation. Collecting sets the sum to zero and saves the present time, from which the
 * next calculation counts.
 */
#include "progression/retention/OfflineEarningManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"

namespace game {

namespace {

constexpr float PanelThreshold = 0.2f;
constexpr int UnlockFactor = 3;

/// 0 until the restaurant starts earning.
SavedValue<int64_t> LastCollection(RestaurantName name) { return fmt::format("{0}_OELastTimestamp", name); }

size_t Index(RestaurantName name) { return static_cast<size_t>(name); }

}  // namespace

void OfflineEarningManager::CalculateOfflineEarning() {
    const int64_t now = UIHelper::GetCurrentTimestamp();
    for (const RestaurantName name : AllRestaurants) {
        if (!PlayerPrefsManager::GetRestaurantUnlocked(name)) continue;

        const SavedValue<int64_t> collected = LastCollection(name);
        // The first calculation for a restaurant only starts its clock, and so yields 0 minutes.
        if (collected.Get() == 0) collected.Set(now);
        // The clamp bounds both ends: a saved time ahead of the clock counts as 0 minutes, and one
        // 300 minutes old as 90.
        const int64_t minutes = (now - std::clamp(collected.Get(), now - MaxOfflineMin * 60, now)) / 60;

        // 45 minutes at a maximum of 5000 give 2500. Half progress makes that 1250, and the
        // purchase 3750.
        const float full =
            static_cast<float>(minutes) * static_cast<float>(MaxOfflineMoney[Index(name)]) / MaxOfflineMin;
        const int earnings = ToInt(full * PlayerPrefsManager::Instance()->GetAreaProgressAmount01(name));
        offlineEarnings[Index(name)] = earnings * (PlayerPrefsManager::IsOfflineEarningsPurchased() ? UnlockFactor : 1);
    }
}

int OfflineEarningManager::GetOfflineEarnings(RestaurantName name) const { return offlineEarnings.at(Index(name)); }

void OfflineEarningManager::RewardCollected(RestaurantName name) {
    offlineEarnings.at(Index(name)) = 0;
    LastCollection(name).Set(UIHelper::GetCurrentTimestamp());
}

bool OfflineEarningManager::ShowableOEPanel() {
    CalculateOfflineEarning();
    const RestaurantName here = GameManager::Instance()->CurrentArea();
    // Measured against the untripled maximum: for 5000 the earnings must exceed 1000, which the
    // purchase reaches in a third of the time.
    return static_cast<float>(GetOfflineEarnings(here)) >
           PanelThreshold * static_cast<float>(MaxOfflineMoney.at(Index(here)));
}

Routine OfflineEarningManager::_ShowOfflineEarningPanel() {
    co_await NextFrame();
    // Without a UI manager the second test is not reached, so nothing is recalculated.
    if (const auto hud = UIManager::Instance(); hud && ShowableOEPanel()) hud->ShowOfflineEarningPanel();
}

}  // namespace game
