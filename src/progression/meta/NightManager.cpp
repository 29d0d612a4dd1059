/*
 * Moves a saved daylight fraction from 0 to 1 in one-second steps and mirrors it in the HUD bar,
 * the outdoor light and the water sheet. Once it reaches 1, `CheckEndOfDay` starts a routine that
 * waits until neither a booster nor the investor is active and then asks for the day-finish panel.
 * `ResetProgress` is the way back: it stores a new fraction, eases the same three visuals to it
 * and clears the night mode held by `MetaManager`.
 */
#include "progression/meta/NightManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "tuning/IntList.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

constexpr float DelayedProgress = 0.8f;
constexpr float DuskIntensity = 0.5f;
constexpr float DuskWaterAlpha = 0.6f;
constexpr float EaseSeconds = 1;
constexpr float BreatherSeconds = 10;

// The key contains the current area, so the saved daylight belongs to one restaurant.
SavedValue<float> SavedProgress() { return fmt::format("{0}_DaylightProg", GameManager::Instance()->CurrentArea()); }

// Counted in seconds, because `IncreaseDaylight` adds its reciprocal once a second: a length of
// 200 adds 0.005 per step.
int DayLength() {
    const std::vector<int> lengths = RemoteConfigManager::Instance()->DayIntervals();
    return IntList::ForRepetition(lengths, PlayerPrefsManager::Instance()->CurrentDayCount());
}

Ref<Image> DaylightBar() {
    const auto hud = UIManager::Instance();
    return hud ? hud->daylightProgress : nullptr;
}

bool PlayerIsOccupied() {
    const auto meta = MetaManager::Instance();
    return meta->IsBoosterActive() || meta->IsInvestorActive();
}

void DelayDust() {
    if (const auto dust = DustyFloorManager::Instance()) dust->DelayProgress();
}

}  // namespace

void NightManager::OnStart() {
    // Only the registered instance may run the clock; a second `RunDay` would advance the same
    // saved value too.
    if (Instance().OrNull() != this) return;
    DelayProgress();
    // Must precede `ResetProgress`, which starts dimming this light; an intensity read later could
    // already be below the full day's.
    if (outdoorLight) originalOutdoorLightIntensity = outdoorLight->intensity;
    ResetProgress(DaylightProgress());
    Run(RunDay());
}

float NightManager::DaylightProgress() const { return Clamp01(SavedProgress().Get()); }

void NightManager::SetDaylightProgress(float progress) {
    currentDaylightProgress = progress;
    SavedProgress().Set(progress);
}

// Falls in a straight line as the day passes: with an original intensity of 1.5, progress 0 gives
// 1.5, 0.5 gives 1.0 and 1 gives 0.5.
float NightManager::LightIntensity(float progress) const {
    return Lerp(DuskIntensity, originalOutdoorLightIntensity, 1 - progress);
}

// A day saved at 0.95 resumes at 0.8, while one at 0.3 stays as it is.
void NightManager::DelayProgress() {
    if (DaylightProgress() > DelayedProgress) SetDaylightProgress(DelayedProgress);
}

void NightManager::ResetProgress(float currentProgress) {
    SetDaylightProgress(currentProgress);
    if (const auto bar = DaylightBar()) Tween::Fill(bar, currentProgress, EaseSeconds);
    if (const auto light = outdoorLight) {
        Tween::Float(
            light, [light] { return light->intensity; }, [light](float value) { light->intensity = value; },
            LightIntensity(currentProgress), EaseSeconds);
    }
    if (upWaterMat) Tween::Fade(upWaterMat, DuskWaterAlpha * Clamp01(currentProgress), EaseSeconds);
    MetaManager::Instance()->SetNightMode(false);
}

Routine NightManager::RunDay() {
    for (;;) {
        IncreaseDaylight();
        co_await Seconds(1);
    }
}

void NightManager::IncreaseDaylight() {
    // This is the manager's own flag. The one in `MetaManager` does not stop the bar, it only
    // holds back the panel in `CheckEndOfDay`.
    if (nightMode) return;

    const float progress = Clamp01(currentDaylightProgress + 1 / static_cast<float>(DayLength()));
    if (const auto bar = DaylightBar()) bar->SetFill(progress);
    if (outdoorLight) outdoorLight->intensity = LightIntensity(progress);
    if (upWaterMat) upWaterMat->color.a = DuskWaterAlpha * progress;
    SetDaylightProgress(progress);
    CheckEndOfDay();
}

void NightManager::CheckEndOfDay() {
    // Progress stays clamped at 1 and this check repeats every second, so the flag is what
    // prevents a second waiting routine.
    if (currentDaylightProgress < 1 || nightPanelInProgress || MetaManager::Instance()->NightMode()) return;

    nightPanelInProgress = true;
    DelayDust();
    Run(FinishDayWhenQuiet());
}

Routine NightManager::FinishDayWhenQuiet() {
    if (PlayerIsOccupied()) {
        while (PlayerIsOccupied()) co_await Seconds(1);
        // Reached only if the player was occupied; otherwise the panel is requested at once. The
        // dust is delayed again because the wait may have been long.
        co_await Seconds(BreatherSeconds);
        DelayDust();
    }
    UIManager::Instance()->ShowDayFinishPanel();
}

}  // namespace game
