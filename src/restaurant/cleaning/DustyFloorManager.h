#pragma once

#include <optional>

#include "core/Game.h"
#include "core/Instanced.h"
#include "restaurant/cleaning/DustyFloor.h"

namespace game {

class CleanBot;

/// The floor's dust meter, and the three ways to clean it: by hand, by a timed robot run, or by the robot for good.
///
/// Its own object is always shown. Under the station (`washingMachineParent`) stand `playerCollider`, the sign and, at
/// local zero, `washingMachine`; under that, at local zero, the robot; and under the robot `wahingMachineCollider`. The
/// station lies on the navigation mesh.
class DustyFloorManager final : public Instanced<DustyFloorManager> {
public:
    std::vector<DustyFloor> dustyFloors;
    /// Optional.
    Ref<ParticleSystem> cleanVFX;
    Ref<Object> washingMachine;
    /// Shown only while dust is being removed: it carries the `PaintSphere`.
    Ref<Object> wahingMachineCollider;
    /// Hidden until this restaurant's floor is first dirty.
    Ref<Object> washingMachineParent;
    /// The station's trigger. It meets the colliders tagged "Player" and "CleanBot", and `alsoTells` the manager.
    Ref<Collider> playerCollider;
    /// Optional; starts hidden.
    Ref<Object> guideArrow;
    Ref<CleanBot> cleanBot;
    Ref<Object> PlayerPosSign;

    /// Nobody is seated meanwhile.
    bool FloorIsDirty() const { return floorIsDirty; }
    void SetFloorIsDirty(bool value) { floorIsDirty = value; }
    /// The meter, 0..1.
    float CurrentDustProgress() const { return currentDustProgress; }
    bool IsAIActive() const { return isAIActive; }
    bool IsScrubbing() const { return isScrubbing; }
    /// The seconds of one timed run.
    int AIActiveTime() const;
    /// How much of the dust is still unscrubbed, 0..1. Slow.
    float GetDustAmount() const;

    /// Hands the machine to the player, who loses what he carries.
    void OnActiveManually();
    /// Starts a timed run, or with false goes on with the saved one.
    void OnActiveAI(bool resetTime);
    void PermanetAIActive();
    /// Holds the meter back to 0.8, unless the floor is dirty or about to be.
    void DelayProgress();
    void ResetDustProgress();
    void CleanFloor(bool isManuallyCleaned);
    /// One second's dust.
    void IncreaseDust();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void InitDust();
    void SetMeter(float value);
    Routine DustLoop();
    void CheckDustProgress();
    Routine TurnDirtyAfterInvestor();
    void TurnDirty();
    void ZoomOnCleanBot();

    void BeginCleaning();
    void RestoreDustTextures();

    void OnPlayerAtStation();
    Routine WatchScrub();
    void SetMachineCarried(bool carried);
    void FinishScrub();
    void ShowPurchaseCleanUpPopup();

    void PrepareForRobot();
    void SetRobotWorking(bool working);
    Routine StartRobotForGood();
    Routine FadeDustOut();
    void UnlockCustomersQ();
    void CheckAIStatus();
    void DrawUnlockCountdown();

    RoutineHandle dustLoop;
    RoutineHandle pendingDirt;
    RoutineHandle cleaning;
    float currentDustProgress = 0;
    int aiActiveCounter = 0;
    std::optional<int> shownUnlockSeconds;
    bool floorIsDirty = false;
    bool isAIActive = false;
    bool isScrubbing = false;
    bool hasSnapshots = false;
};

}  // namespace game
