#pragma once

#include <functional>

#include "core/Instanced.h"
#include "core/SavedValue.h"

namespace game {

class Block;

/// The steps of the tutorial, as they are saved. Every later number counts as finished.
namespace TutorialStep {
enum : int {
    AwaitCustomer,
    ServeCustomer,
    AwaitGarbage,
    CollectGarbage,
    UseBin,
    WashTable,
    RevealCashier,
    AwaitUpgrades,
    FreeUpgrade,
    UpgradeTaken,
    AwaitSkin,
    SkinOffer,
    PointAtShop,
    Finished,
};
}  // namespace TutorialStep

/// Leads a new player through the first restaurant, one saved step at a time. A scene may lack it, and then nothing is
/// held back. It must wake before the first customer does.
///
/// The four triggers and the two hands start hidden. The scene ends the first three steps, through `TutorialCollider`s
/// or `StepUp`.
class TutorialManager final : public Instanced<TutorialManager> {
public:
    Ref<Object> firstBlockTutCollider;
    Ref<Object> firstBlockWashTutCollider;
    Ref<Object> trashBinTutCollider;
    Ref<Object> serveManuallyTutCollider;
    Ref<Block> cashier;
    Ref<Text> tutorialText;
    Ref<Object> skinHand;
    Ref<Object> upgradeHand;
    /// The lasting conditions behind `ShowUpgradePanelTut` and `SkinTutorialCanBeShown`, such as "the cashier is
    /// built". Each is asked while its step waits, so that a restart cannot lose the event.
    std::function<bool()> upgradePanelTutIsDue;
    std::function<bool()> skinTutIsDue;

    int Step() const { return step; }
    void SetStep(int value);
    bool IsActive() const { return isActive; }
    void StepUp();
    /// Does nothing in any other step.
    void FinishStep(int finished);

    void OnPlayerEnter();
    void OnPlayerExit() {}
    void OnCustomerEnter(bool increaseStep);
    void OnCustomerExit(bool increaseStep) { OnCustomerEnter(increaseStep); }
    void ShowUpgradePanelTut() { upgradePanelShouldShow = true; }
    void SkinTutorialCanBeShown() { skinTutUnlocked = true; }

    // The one-time pointer at the robot vacuum's upgrades.
    SAVED_PROPERTY(bool, CleanBotUpgradeTutDone, "TUT_CBUP", false)
    bool CleanBotUpgradeTutIsActive() const { return cleanBotUpgradeTutIsActive; }
    void ShowCleanBotUpgradeTut();
    void HideCleanBotUpgradeTut();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine RunSteps();
    void Resume();
    void ActOnStep();
    void Announce(int reportedStep);
    void UnlockCashierBuilder();

    int step = 0;
    /// The step whose start was last reported in this scene.
    int announcedStep = -1;
    bool isActive = false;
    bool skinTutUnlocked = false;
    bool upgradePanelShouldShow = false;
    bool cleanBotUpgradeTutIsActive = false;
};

}  // namespace game
