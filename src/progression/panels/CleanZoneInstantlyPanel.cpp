/*
 * A watched ad marks the zone for instant cleaning, while declining asks for an interstitial
 * instead; both paths end by hiding the panel.
 */
#include "progression/panels/CleanZoneInstantlyPanel.h"

#include "progression/panels/Rewards.h"
#include "restaurant/cleaning/DirtyZone.h"

namespace game {

CleanZoneInstantlyPanel::CleanZoneInstantlyPanel()
    : GamePanel({.offerLabel = "CleanZoneInstantly", .nativeShare = 0.5f}) {}

void CleanZoneInstantlyPanel::CleanInstantly() {
    Rewards::WatchAd("box_mfzs", Callback<>(this, &CleanZoneInstantlyPanel::OnAdReward));
}

void CleanZoneInstantlyPanel::OnAdReward() {
    // The zone may be gone by the time the ad pays; the panel still closes.
    if (dirtyZone) dirtyZone->SetInstantClean(true);
    Hide();
}

void CleanZoneInstantlyPanel::CloseSelf() {
    Rewards::ShowInterstitial("level_fail");
    Hide();
}

}  // namespace game
