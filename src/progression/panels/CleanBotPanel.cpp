/*
 * Offers the cleaning robot for an ad and, after a delay, one alternative that depends on how
 * dusty the floor is. `OnShown` makes that choice, and each of the three buttons ends by hiding
 * the panel, the robot's once its ad has paid. Accepting either kind of cleaning first gives the
 * upgrade tutorial its chance to appear.
 */
#include "progression/panels/CleanBotPanel.h"

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "progression/panels/Rewards.h"
#include "progression/tutorial/TutorialManager.h"
#include "restaurant/cleaning/DustyFloorManager.h"

namespace game {

CleanBotPanel::CleanBotPanel() : GamePanel({.offerLabel = "CleanBot", .nativeShare = 0.4f}) {}

void CleanBotPanel::OnShown() {
    constexpr float NearlyFull = 0.95f;
    const auto dust = DustyFloorManager::Instance();
    SetShown(btnManual, false);
    SetShown(btnNoThanks, false);
    // Whole minutes by integer division, so 150 seconds reads as 2.
    SetLabel(activeTimeText, fmt::format("{} 分钟", dust->AIActiveTime() / 60));

    // Above 0.95 the floor is declared dirty and washing by hand is the only alternative; at 0.95
    // or below the player may decline.
    const bool mustClean = dust->CurrentDustProgress() > NearlyFull;
    if (mustClean) dust->SetFloorIsDirty(true);
    // A call left over from an earlier opening could otherwise reveal the other button beside the
    // one chosen now.
    CancelDelayedCalls();
    CallAfter(DeclineDelay, mustClean ? &CleanBotPanel::ActiveBtnManual : &CleanBotPanel::ActiveNoThanks);
}

void CleanBotPanel::OnHidden() {
    if (const auto player = CharacterMovement::Instance()) player->StopMovement(false);
}

void CleanBotPanel::ActiveBtnManual() { SetShown(btnManual, true); }
void CleanBotPanel::ActiveNoThanks() { SetShown(btnNoThanks, true); }

void CleanBotPanel::OnAutomatic() {
    Rewards::WatchAd("dj_mfzs", [panel = Ref(this)] { OnRewardAd(panel); });
}

// Static, with the panel passed as a reference that may have gone empty: the robot starts even if
// the panel did not outlast the ad.
void CleanBotPanel::OnRewardAd(Ref<CleanBotPanel> panel) {
    CheckForTut();
    if (const auto dust = DustyFloorManager::Instance()) dust->OnActiveAI(true);
    SetShown(panel, false);
}

void CleanBotPanel::OnManual() {
    CheckForTut();
    DustyFloorManager::Instance()->OnActiveManually();
    Hide();
}

void CleanBotPanel::OnNoThanks() {
    Rewards::ShowInterstitial("level_fail");
    Hide();
}

void CleanBotPanel::CheckForTut() {
    const auto tutorial = TutorialManager::Instance();
    if (tutorial && !TutorialManager::CleanBotUpgradeTutDone()) tutorial->ShowCleanBotUpgradeTut();
}

}  // namespace game
