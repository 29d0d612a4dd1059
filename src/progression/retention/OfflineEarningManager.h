#pragma once

#include <array>

#include "core/Instanced.h"
#include "core/RestaurantName.h"

namespace game {

/// What each unlocked restaurant has earned since it was last collected. It stands in the loader scene.
class OfflineEarningManager final : public Instanced<OfflineEarningManager> {
public:
    /// By `RestaurantName`.
    static constexpr std::array<int, 6> MaxOfflineMoney{5000, 25000, 100000, 500000, 2000, 2000};
    static constexpr int MaxOfflineMin = 90;

    void CalculateOfflineEarning();
    /// As last calculated.
    int GetOfflineEarnings(RestaurantName name) const;
    void RewardCollected(RestaurantName name);
    /// Calculates anew, and answers whether the current restaurant's earnings are worth a panel.
    bool ShowableOEPanel();
    Routine _ShowOfflineEarningPanel();
    void ShowOfflineEarningPanel() { Run(_ShowOfflineEarningPanel()); }

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override { CalculateOfflineEarning(); }

    std::array<int, MaxOfflineMoney.size()> offlineEarnings{};
};

}  // namespace game
