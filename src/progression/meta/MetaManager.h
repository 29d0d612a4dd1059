#pragma once

#include "core/Instanced.h"
#include "progression/meta/BoosterType.h"
#include "restaurant/building/ZoneName.h"

namespace game {

class BoosterSuggestion;

/// The one-second clock that outlives restaurants: it drops pickups, counts the running booster down, and holds the
/// multipliers through which boosters act. It stands in the loader scene, after `PlayerPrefsManager`.
class MetaManager final : public Instanced<MetaManager> {
public:
    static constexpr int SpeedIntervalSeconds = 90;
    static constexpr int SpeedActiveSeconds = 300;
    /// The skateboard's.
    static constexpr float SpeedMultiplier = 1.8f;

    /// Each has a `BoosterSuggestion` on its root: of type `FreeMoney`, `Skateboard` and `Stack2X`.
    Template freeMoneyPrefab;
    Template speedBoosterPrefab;
    Template stackBoosterPrefab;

    Event<> AssistantSpeedBoosterEvent;
    Event<> ConvertorSpeedBoosterEvent;
    Event<> CustomerSpeedBoosterEvent;

    /// Seconds counted towards the next pickup; negative for a delay.
    int freeMoneyIntervalTimer = 0;
    int boosterIntervalTimer = 0;
    float nightClubRemainingTime = 0;
    /// The booster last offered or started.
    BoosterType currentBoosterType = BoosterType::None;

    float PlayerSpeedMultiplier() const { return playerSpeed.multiplier; }
    void SetPlayerSpeedMultiplier(float value) { playerSpeed.multiplier = value; }
    float AssistantSpeedMultiplier() const { return assistantSpeed.multiplier; }
    float ConvertorSpeedMultiplier() const { return convertorSpeed.multiplier; }
    float CustomerSpeedMultiplier() const { return customerSpeed.multiplier; }
    /// A factor on the interval, so 2 is half the trash.
    float TrashGeneratorMultiplier() const { return trashGeneratorMultiplier; }
    int StackMultiplier() const { return stackMultiplier; }
    int Money2x() const { return money2x; }
    int Gem2x() const { return 1; }

    /// From the day-finish panel until the next day begins.
    bool NightMode() const { return nightMode; }
    void SetNightMode(bool value) { nightMode = value; }
    bool IsInvestorActive() const { return isInvestorActive; }
    void SetIsInvestorActive(bool value) { isInvestorActive = value; }
    ZoneName PlayerCurrentZone() const { return playerCurrentZone; }
    void SetPlayerCurrentZone(ZoneName zone) { playerCurrentZone = zone; }

    /// Carries the booster state into a newly loaded restaurant.
    void Init();
    /// Holds both pickups back while the tutorial runs.
    void ResetBoosterTime();
    void ResetFreeMoney() { freeMoneyIntervalTimer = 0; }
    /// 0 in a restaurant without a table.
    int CalculateFreeMoneyReward() const;
    void CreateBoosterSuggestion();

    bool IsBoosterActive() const { return isBoosterActive; }
    int BoosterRemainingTime() const;
    /// Starts or ends the booster named by `currentBoosterType`.
    void ActiveBooster(bool active, bool resetTimer, bool saveEvent = false);
    /// Starts that booster afresh, unless the night's is running: only its end brings the new day.
    void StartBooster(BoosterType type);
    /// Makes the running booster end at the next tick.
    void StartNewDay();

    /// These apply the 24-hour unlocks.
    void ActiveSkateboardPermanently();
    void ActiveDoubleCapacityPermanently();

    // Speed-ups of one kind of mover each, apart from the boosters and their clock.
    void ActivePlayerSpeed(bool active, bool resetTimer);
    void ActiveAssistantSpeed(bool active, bool resetTimer);
    void ActiveConvertorSpeed(bool active, bool resetTimer);
    void ActiveCustomerSpeed(bool active, bool resetTimer);
    bool IsPlayerSpeedActive() const { return playerSpeed.active; }
    bool IsAssistantSpeedActive() const { return assistantSpeed.active; }
    bool IsConvertorSpeedActive() const { return convertorSpeed.active; }
    bool IsCustomerSpeedActive() const { return customerSpeed.active; }
    int PlayerSpeedRemainingTime() const { return playerSpeed.RemainingTime(); }
    int AssistantSpeedRemainingTime() const { return assistantSpeed.RemainingTime(); }
    int ConvertorSpeedRemainingTime() const { return convertorSpeed.RemainingTime(); }
    int CustomerSpeedRemainingTime() const { return customerSpeed.RemainingTime(); }

    /// The cheapest build spot that is not free, assistants and extras aside. Walks the whole scene.
    int GetMinBuilderCost() const;

private:
    struct SpeedUp {
        float multiplier = 1;
        bool active = false;
        int activeTimer = 0;

        void Switch(bool on, bool resetTimer);
        int RemainingTime() const { return SpeedActiveSeconds - activeTimer; }
    };

    void OnCreate() override;
    void OnStart() override;

    Routine _Timer();
    void TickPickups();
    void TickBooster();
    void DropFreeMoney();
    const Template* NextBoosterTemplate() const;
    void ApplyBooster();
    void BeginNight();
    void EndBooster();
    void RestoreMultipliers();
    void SetAssistantSpeed(float multiplier);
    void RetireBooster(BoosterType replaced);
    bool NightBoosterRuns() const { return isBoosterActive && currentBoosterType == BoosterType::NightBooster; }

    SpeedUp playerSpeed, assistantSpeed, convertorSpeed, customerSpeed;
    float trashGeneratorMultiplier = 1;
    int stackMultiplier = 1;
    int money2x = 1;
    int boosterActiveTimer = 0;
    unsigned boosterIndex = 0;
    Ref<BoosterSuggestion> freeMoney;
    Ref<BoosterSuggestion> boosterSuggestion;
    ZoneName playerCurrentZone = ZoneName::Zone1;
    bool isBoosterActive = false;
    bool nightMode = false;
    bool isInvestorActive = false;
};

}  // namespace game
