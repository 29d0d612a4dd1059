/*
 * Offers the robot's range, speed and active time under names of their own, on top of an
 * `UpgradeModel` that is indexed by `Stat`. The one-line methods only choose the track and forward
 * to the base, while the working values are derived from tuning and level.
 */
#pragma once

#include "core/Instanced.h"
#include "progression/upgrades/UpgradeModel.h"

namespace game {

/// The robot vacuum's levels in this restaurant. Wakes after `GameManager`.
class CleanBotUpgradeManager final : public Instanced<CleanBotUpgradeManager, UpgradeModel> {
public:
    CleanBotUpgradeManager();

    float Range() const;
    // The speed when it drives itself. It shares its level with `ManualSpeedMultiplier`.
    float AutoSpeed() const;
    /// The player's speed factor while washing the floor by hand.
    float ManualSpeedMultiplier() const;
    /// Seconds of one timed run.
    int ActiveTime() const;

    int RangeLevel() const { return Level(Stat::Range); }
    void SetRangeLevel(int level) { SetLevel(Stat::Range, level); }
    int SpeedLevel() const { return Level(Stat::Speed); }
    void SetSpeedLevel(int level) { SetLevel(Stat::Speed, level); }
    int ActiveTimeLevel() const { return Level(Stat::ActiveTime); }
    void SetActiveTimeLevel(int level) { SetLevel(Stat::ActiveTime, level); }
    int RangeCost() const { return Cost(Stat::Range); }
    int SpeedCost() const { return Cost(Stat::Speed); }
    int ActiveTimeCost() const { return Cost(Stat::ActiveTime); }

    // Each track can be raised in three ways: for money, for an advertisement, or directly through
    // `Upgrade`.
    void UpgradeRangeWithMoney() { UpgradeWithMoney(Stat::Range); }
    void UpgradeSpeedWithMoney() { UpgradeWithMoney(Stat::Speed); }
    void UpgradeActiveTimeWithMoney() { UpgradeWithMoney(Stat::ActiveTime); }
    void UpgradeRangeAd() { UpgradeWithAd(Stat::Range); }
    void UpgradeSpeedAd() { UpgradeWithAd(Stat::Speed); }
    void UpgradeActiveTimeAd() { UpgradeWithAd(Stat::ActiveTime); }
    void UpgradeRange() { Upgrade(Stat::Range); }
    void UpgradeSpeed() { Upgrade(Stat::Speed); }
    void UpgradeActiveTime() { Upgrade(Stat::ActiveTime); }

private:
    // Static, so that it outlives the managers whose base is constructed from it.
    static const Family Robot;

    // Loads the saved levels; the getters should not be relied on before it has run.
    void OnCreate() override;
};

}  // namespace game
