#pragma once

#include "core/Instanced.h"

namespace game {

/// The working day of one restaurant: it fills the HUD's bar, dims the light, and calls for the day-finish panel.
class NightManager final : public Instanced<NightManager> {
public:
    /// Its intensity at the start is the full day's.
    Ref<Light> outdoorLight;
    /// Optional: a transparent sheet over the water that darkens with the day.
    Ref<MeshRenderer> upWaterMat;

    /// 1 when the day is over.
    float DaylightProgress() const;
    /// The day-finish panel has been asked for and has not opened yet.
    bool NightPanelInProgress() const { return nightPanelInProgress; }
    void SetNightPanelInProgress(bool value) { nightPanelInProgress = value; }
    /// Holds the daylight where it is.
    bool NightMode() const { return nightMode; }
    void SetNightMode(bool value) { nightMode = value; }

    /// Leaves at least a fifth of the day.
    void DelayProgress();
    /// Eases the day's look to that progress, and ends the night.
    void ResetProgress(float currentProgress);
    void IncreaseDaylight();

private:
    void OnCreate() override { ClaimInstanceOrDestroy(); }
    void OnStart() override;

    Routine RunDay();
    Routine FinishDayWhenQuiet();
    void CheckEndOfDay();
    void SetDaylightProgress(float progress);
    float LightIntensity(float progress) const;

    float currentDaylightProgress = 0;
    float originalOutdoorLightIntensity = 1;
    bool nightPanelInProgress = false;
    bool nightMode = false;
};

}  // namespace game
