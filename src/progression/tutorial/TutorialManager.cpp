/*
 * Drives a saved step counter as a polled state machine. `RunSteps` calls `ActOnStep` every half
 * second, which does the current step's work and then either waits or raises the counter. Waiting
 * steps are ended from outside, through `StepUp`, `FinishStep` or the enter and exit callbacks. A
 * waiting step is acted on again at each pass, so its effects must bear repeating.
 */
#include "progression/tutorial/TutorialManager.h"

#include "core/EventManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "progression/shop/VersionName.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/building/Block.h"

namespace game {

namespace {

constexpr char StepKey[] = "TutStep";
constexpr float PassSeconds = 0.5f;
constexpr float CashierDelay = 3;

// An unset condition counts as not met; calling an empty `std::function` would throw.
bool Holds(const std::function<bool()>& condition) { return condition && condition(); }

// Level 1 is the level without an upgrade. A missing player or upgrade component also answers
// false.
bool CapacityWasUpgraded() {
    const auto player = CharacterMovement::Instance();
    const auto upgrades = player ? player->Get<UpgradeManager>() : nullptr;
    return upgrades && upgrades->StackLevel() > 1;
}

void OfferSkin() { UIManager::Instance()->ShowSkinOfferPanel(VersionName::Version2, true); }

}  // namespace

void TutorialManager::OnCreate() {
    isActive = ClaimInstance();
    // A negative saved number is raised to 0 and written back.
    SetStep(std::max(Prefs::GetInt(StepKey), 0));
}

void TutorialManager::OnStart() {
    if (!isActive) return;
    Resume();
    Run(RunSteps());
}

void TutorialManager::SetStep(int value) {
    step = value;
    Prefs::SetInt(StepKey, step);
}

// Added in 64 bits, because adding 1 to the largest `int` would overflow.
void TutorialManager::StepUp() { SetStep(Saturate(int64_t{step} + 1)); }

void TutorialManager::FinishStep(int finished) {
    // A late or repeated call finds another step and so cannot skip one.
    if (step == finished) StepUp();
}

// Two steps are saved before their effect is felt, and a restart may have come in between.
void TutorialManager::Resume() {
    if (step <= TutorialStep::CollectGarbage) UIManager::Instance()->ShowUIButtons(false);
    // `RevealCashier` raises the step at once but unlocks three seconds later. A game closed in
    // between is saved as step 7 with the cashier still locked, so the unlock is repeated here.
    if (step > TutorialStep::RevealCashier) CallAfter(0, &TutorialManager::UnlockCashierBuilder);
    if (step == TutorialStep::SkinOffer) OfferSkin();
}

Routine TutorialManager::RunSteps() {
    while (isActive) {
        ActOnStep();
        co_await Seconds(PassSeconds);
    }
}

void TutorialManager::ActOnStep() {
    using namespace TutorialStep;
    // Steps without a case, such as `AwaitCustomer` and `SkinOffer`, do nothing here and wait to
    // be ended from outside.
    switch (step) {
        case ServeCustomer: SetShown(serveManuallyTutCollider, true); return Announce(3);
        case CollectGarbage:
            SetLabel(tutorialText, "Collect the garbage!");
            SetShown(firstBlockTutCollider, true);
            return Announce(4);
        case UseBin: SetShown(trashBinTutCollider, true); return Announce(5);
        case WashTable: SetShown(firstBlockWashTutCollider, true); return Announce(6);
        // The step is raised in the same pass, or the next one would start a second timer.
        case RevealCashier: CallAfter(CashierDelay, &TutorialManager::UnlockCashierBuilder); return StepUp();
        case AwaitUpgrades:
            if (!upgradePanelShouldShow && !Holds(upgradePanelTutIsDue)) return;
            UIManager::Instance()->ShowUIButtons(true);
            SetShown(upgradeHand, true);
            // Must come before `StepUp`, since `Announce` compares and records the current step.
            Announce(10);
            return StepUp();
        case FreeUpgrade:
            if (CapacityWasUpgraded()) StepUp();
            return;
        case UpgradeTaken: SetShown(upgradeHand, false); return StepUp();
        case AwaitSkin:
            if (!skinTutUnlocked && !Holds(skinTutIsDue)) return;
            OfferSkin();
            return StepUp();
        case PointAtShop: SetShown(skinHand, true); return StepUp();
    }
}

void TutorialManager::Announce(int reportedStep) {
    // Reports a step once, however many passes it lasts. On the first pass of step 3 the exchange
    // returns 1 and both events go out; on the second it returns 3 and nothing is sent. After a
    // restart it returns -1, so the waiting step is reported again.
    if (std::exchange(announcedStep, step) == step) return;
    // `ServeCustomer` is the first step announced, so there is no earlier one to complete.
    if (step != TutorialStep::ServeCustomer) EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(reportedStep);
}

void TutorialManager::UnlockCashierBuilder() {
    // Both the delayed call and `Resume` can lead here, so a cashier already unlocked or built is
    // left alone.
    if (cashier && !cashier->IsBuilderUnlocked() && !cashier->IsBuildingUnlocked()) cashier->UnlockBuilder(true);
}

void TutorialManager::OnPlayerEnter() {
    SetLabel(tutorialText, "");
    StepUp();
}

void TutorialManager::OnCustomerEnter(bool increaseStep) {
    if (increaseStep) StepUp();
}

void TutorialManager::ShowCleanBotUpgradeTut() {
    cleanBotUpgradeTutIsActive = true;
    SetShown(upgradeHand, true);
}

void TutorialManager::HideCleanBotUpgradeTut() {
    SetShown(upgradeHand, false);
    cleanBotUpgradeTutIsActive = false;
    SetCleanBotUpgradeTutDone(true);
}

}  // namespace game
