/*
 * Fills a dust meter over time, turns the floor dirty when it is full and has it cleaned by hand
 * or by robot. `DustLoop` ticks once a second, raising the meter and counting the robot's time.
 * `floorIsDirty` halts the gain until a cleaning clears it. Both kinds of cleaning pass through
 * `BeginCleaning`, which stops the one before, and end in `CleanFloor`, which empties the meter
 * and restores the dust textures. A purchased robot replaces the loop and works for good.
 */
#include "restaurant/cleaning/DustyFloorManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/RestaurantName.h"
#include "core/SavedValue.h"
#include "core/Tags.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestGameModule.h"
#include "player/CharacterMovement.h"
#include "player/FrontStackManager.h"
#include "player/StackManager.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/meta/NightManager.h"
#include "progression/upgrades/CleanBotUpgradeManager.h"
#include "restaurant/cleaning/CleanBot.h"
#include "restaurant/cleaning/DirtyZone.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/SecondsSince.h"
#include "tuning/IntList.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

constexpr float DelayedMeter = 0.8f;
/// A hand scrub ends when less than this is left.
constexpr float ScrubbedFraction = 0.5f;
constexpr float FadePerSecond = 0.05f;
constexpr float OverlayHeight = 0.05f;
constexpr float HiddenOverlayHeight = -10;
/// The breather after the investor has left, and after the opening show.
constexpr float GraceSeconds = 10;
constexpr float ReopenSeconds = 3;
constexpr float UnlockOfferDelay = 5;
constexpr int GoToStationTutorialStep = 16;
constexpr int ScrubTutorialStep = 17;

RestaurantName Here() { return GameManager::Instance()->CurrentArea(); }

// The area is part of these three keys, so each restaurant keeps its own dust, robot time and
// station. `FirstDustyFloor` is shared by them all.
SavedValue<float> DustyFloorAmount() { return {fmt::format("{0}_DustAmount", Here())}; }
SavedValue<int64_t> AIActiveTimestamp() { return {fmt::format("{0}_AITime", Here())}; }
SavedValue<bool> BotTutDone() { return {fmt::format("{0}_BotTut", Here())}; }
SavedValue<bool> FirstDustyFloor() { return {"FirstDustyFloor", true}; }

/// The meter's gain in one second.
float DustAmount() {
    const auto intervals = RemoteConfigManager::Instance()->DustyFloorIntervals();
    const int dirtyFloors = PlayerPrefsManager::Instance()->CurrentDustCount();
    // An interval of 120 gives 1/120 a tick, so an empty meter is full after about two minutes.
    // The interval depends on how many floors have turned dirty so far.
    return 1 / static_cast<float>(IntList::ForRepetition(intervals, dirtyFloors));
}

Tween MoveHudMeter(float to, float seconds) {
    const auto meter = UIManager::Instance()->dustyFloorProgress;
    // Without a meter an empty tween is returned, so that callers can still chain an easing onto
    // it.
    return meter ? Tween::Fill(meter, to, seconds) : Tween();
}

void ShowQueueSigns(bool shown) {
    const auto customers = CustomerManager::Instance();
    if (!customers) return;
    for (const auto& queue : customers->managerData) SetShown(queue.dustyFloorImage, shown);
}

void SetHeight(const DustyFloor& area, float height) {
    const Ref<Object> overlay = area.dustyFloorRenderer->Owner();
    overlay->SetLocalPosition({overlay->LocalPosition().x, height, overlay->LocalPosition().z});
}

Ref<PaintableTexture> TextureOf(const DustyFloor& area) { return area.dustyFloorRenderer->Get<PaintableTexture>(); }

}  // namespace

int DustyFloorManager::AIActiveTime() const { return CleanBotUpgradeManager::Instance()->ActiveTime(); }

void DustyFloorManager::OnCreate() {
    if (!ClaimInstanceOrDestroy()) return;
    // The station stays hidden until the first floor in this area turns dirty, which sets the flag
    // for later launches.
    if (!BotTutDone().Get()) washingMachineParent->SetActive(false);
    SetShown(wahingMachineCollider, false);
}

void DustyFloorManager::OnStart() {
    InitDust();
    if (PlayerPrefsManager::IsCleanBotPurchased()) return PermanetAIActive();
    // The robot's time runs on while the game is closed. With 300 seconds of active time, a start
    // 90 seconds ago resumes at 90, and one 5000 seconds ago is cut to 300, which leaves the robot
    // off. A clock that was set back counts as 0.
    aiActiveCounter = std::min(std::max(Saturate(SecondsSince(AIActiveTimestamp().Get())), 0), AIActiveTime());
    // The saved start is kept, or each launch would give the robot its full time again.
    if (aiActiveCounter < AIActiveTime()) OnActiveAI(false);
    dustLoop = Run(DustLoop());
}

void DustyFloorManager::OnFrame() {
    if (PlayerPrefsManager::IsCleanBotPurchased()) DrawUnlockCountdown();
}

void DustyFloorManager::OnTriggerEnter(Ref<Collider> other) {
    // Carrying the machine sets this mode, so the player does not set off the station again during
    // a scrub.
    if (StackManager::Instance()->InCleaningMode()) return;
    if (other->HasTag(Tags::Player)) OnPlayerAtStation();
    // A patrolling robot may cross the trigger freely. It docks only when it comes back after its
    // work.
    if (other->HasTag(Tags::CleanBot) && !isAIActive) cleanBot->Dock();
}

// Gathering

void DustyFloorManager::InitDust() {
    // This runs at start and after each cleaning, and it trusts the saved meter: a game left with
    // a full one turns dirty again at once.
    currentDustProgress = Clamp01(DustyFloorAmount().Get());
    MoveHudMeter(currentDustProgress, 0.5f);
    for (DustyFloor& area : dustyFloors) {
        // A zone that was cleaned since the last call joins in here.
        if (area.dirtyZone && area.dirtyZone->IsDone()) area.isActive = true;
        if (!area.isActive) continue;
        area.dustyFloorRenderer->color.a = currentDustProgress;
        SetHeight(area, OverlayHeight);
    }
    CheckDustProgress();
}

void DustyFloorManager::SetMeter(float value) {
    currentDustProgress = Clamp01(value);
    DustyFloorAmount().Set(currentDustProgress);
}

void DustyFloorManager::ResetDustProgress() { SetMeter(0); }

void DustyFloorManager::DelayProgress() {
    // A meter of 0.95 falls back to 0.8, and one of 0.6 stays. Once the floor is dirty, or about
    // to be, it is too late to delay.
    if (currentDustProgress > DelayedMeter && !floorIsDirty && !pendingDirt.IsRunning()) SetMeter(DelayedMeter);
}

Routine DustyFloorManager::DustLoop() {
    while (true) {
        co_await Seconds(1);
        IncreaseDust();
        CheckAIStatus();
    }
}

void DustyFloorManager::IncreaseDust() {
    // No dust gathers while the robot works, while the floor is dirty already, or before the
    // area's first clean-up is done.
    if (isAIActive || floorIsDirty || !GameManager::Instance()->CurrentAreaDirtyIsDone()) return;
    SetMeter(currentDustProgress + DustAmount());
    MoveHudMeter(currentDustProgress, 0.2f);
    for (const DustyFloor& area : dustyFloors) {
        if (area.isActive) area.dustyFloorRenderer->color.a = currentDustProgress;
    }
    CheckDustProgress();
}

void DustyFloorManager::CheckDustProgress() {
    if (currentDustProgress < 1) return;
    if (const auto night = NightManager::Instance()) night->DelayProgress();
    // The meter stays full during the wait, so each tick comes back here. Without this check the
    // floor would turn dirty as soon as the investor left, without the breather.
    if (pendingDirt.IsRunning()) return;
    if (!MetaManager::Instance()->IsInvestorActive()) return TurnDirty();
    pendingDirt = Run(TurnDirtyAfterInvestor());
}

Routine DustyFloorManager::TurnDirtyAfterInvestor() {
    while (MetaManager::Instance()->IsInvestorActive()) co_await Seconds(1);
    co_await Seconds(GraceSeconds);
    TurnDirty();
}

void DustyFloorManager::TurnDirty() {
    // Saved so that `OnCreate` leaves the station visible from now on.
    BotTutDone().Set(true);
    washingMachineParent->SetActive(true);
    floorIsDirty = true;
    SetShown(guideArrow, true);
    if (guideArrow && FirstDustyFloor().Get()) EventManager::TutorialStepStarted(GoToStationTutorialStep);
    CallAfter(1, &DustyFloorManager::ZoomOnCleanBot);
    SetShown(UIManager::Instance()->dustyFloorAlert, true);
    ShowQueueSigns(true);
    const auto session = PlayerPrefsManager::Instance();
    // The next interval is looked up with this count, so it is raised once for each dirty floor.
    session->SetCurrentDustCount(session->CurrentDustCount() + 1);
}

void DustyFloorManager::ZoomOnCleanBot() { ZoomManager::Instance()->zoomArray.push_back(washingMachine); }

// Any cleaning

void DustyFloorManager::BeginCleaning() {
    // A turn that is still pending would dirty the floor in the middle of the cleaning.
    pendingDirt.Stop();
    cleaning.Stop();
    SetShown(guideArrow, false);
    SetShown(UIManager::Instance()->dustyFloorAlert, false);
    // Only the first time: one cleaning may take over from another, on a floor that is half erased.
    if (std::exchange(hasSnapshots, true)) return;
    for (const DustyFloor& area : dustyFloors) {
        if (area.isActive) TextureOf(area)->StoreSnapshot();
    }
}

void DustyFloorManager::RestoreDustTextures() {
    for (const DustyFloor& area : dustyFloors) TextureOf(area)->RestoreSnapshot();
}

void DustyFloorManager::CleanFloor(bool isManuallyCleaned) {
    floorIsDirty = false;
    // The meter must be empty before `InitDust` reads it back, or the floor would turn dirty again
    // straight away.
    SetMeter(0);
    SetShown(wahingMachineCollider, false);
    if (isManuallyCleaned) FinishScrub();
    // The scrubbed parts are filled in again, ready for the next round. This does not show,
    // because the overlays come back with an alpha of 0.
    RestoreDustTextures();
    for (const DustyFloor& area : dustyFloors) {
        // A fade that is still running would go on changing the alpha that `InitDust` sets.
        Tween::KillAll(area.dustyFloorRenderer);
        // All overlays are lowered here, and `InitDust` lifts the active ones back.
        SetHeight(area, HiddenOverlayHeight);
    }
    ShowQueueSigns(false);
    InitDust();
}

// By hand

void DustyFloorManager::OnPlayerAtStation() {
    SetShown(guideArrow, false);
    // After the first scrub a visit opens the panel, even on a clean floor. Before it, the player
    // takes the machine directly, and only when the floor is dirty.
    if (!FirstDustyFloor().Get()) {
        CharacterMovement::Instance()->StopMovement(true);
        return UIManager::Instance()->ShowCleanBotPanel();
    }
    if (!floorIsDirty) return;
    OnActiveManually();
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(ScrubTutorialStep);
}

void DustyFloorManager::OnActiveManually() {
    // The machine cannot be taken twice, nor while the robot is at work.
    if (isScrubbing || isAIActive) return;
    BeginCleaning();
    playerCollider->SetEnabled(false);
    cleanBot->Park();
    SetMachineCarried(true);
    FrontStackManager::Instance()->ClearStack();
    StackManager::Instance()->ClearStack();
    cleanBot->BotCollider()->SetEnabled(true);
    cleaning = Run(WatchScrub());
}

// Taking and returning the machine share this switch, so whatever one changes the other puts back.
void DustyFloorManager::SetMachineCarried(bool carried) {
    isScrubbing = carried;
    const auto back = StackManager::Instance();
    back->ActiveCollider(!carried);
    FrontStackManager::Instance()->ActiveCollider(!carried);
    back->SetInCleaningMode(carried);
    // `DirtyZone` reads this when the player leaves a zone, and keeps the cleaning mode on if a
    // scrub is under way.
    back->SetIsWashingEnabled(carried);

    washingMachine->SetParent(carried ? back->washingMachineParent : washingMachineParent, Keep::Local);
    washingMachine->SetLocalPosition(Vec3(0));
    washingMachine->SetLocalRotation(NoRotation);
    SetShown(wahingMachineCollider, carried);
    SetShown(PlayerPosSign, !carried);
    cleanBot->ActiveRotators(carried);
}

float DustyFloorManager::GetDustAmount() const {
    float sum = 0;
    int activeDustyFloorCount = 0;
    for (const DustyFloor& area : dustyFloors) {
        if (!area.isActive) continue;
        sum += TextureOf(area)->FractionLeft();
        ++activeDustyFloorCount;
    }
    // Areas count equally whatever their size: 0.2 and 0.6 left average 0.4, which is enough to
    // end a scrub. With no active area the result is 0, which ends it at the first check.
    return activeDustyFloorCount > 0 ? sum / static_cast<float>(activeDustyFloorCount) : 0;
}

Routine DustyFloorManager::WatchScrub() {
    float left = 1;
    while (left >= ScrubbedFraction) {
        co_await Seconds(1);
        left = GetDustAmount();
        // Only the HUD follows the scrub. The saved meter stays as it was until `CleanFloor`, so
        // an unfinished scrub is lost on a reload.
        if (const auto meter = UIManager::Instance()->dustyFloorProgress) meter->SetFill(left);
    }
    CleanFloor(true);
    if (cleanVFX) cleanVFX->Play();
    AudioManager::Play(&AudioManager::clean);
}

void DustyFloorManager::FinishScrub() {
    cleaning.Stop();
    SetMachineCarried(false);
    playerCollider->SetEnabled(true);
    if (FirstDustyFloor().Get()) {
        // From now on the station opens the panel instead of starting a scrub.
        FirstDustyFloor().Set(false);
        if (!PlayerPrefsManager::IsPurchaseCleanBotPopupShown() && !PlayerPrefsManager::IsCleanBotPurchased()) {
            // Set before the delay, so the offer is scheduled only once.
            PlayerPrefsManager::SetIsPurchaseCleanBotPopupShown(true);
            CallAfter(UnlockOfferDelay, &DustyFloorManager::ShowPurchaseCleanUpPopup);
        }
    }
    // The scrubbing step of the tutorial is completed by the first scrub alone.
    if (EventManager::FirstCleanFloorEvent()) return;
    EventManager::SetFirstCleanFloorEvent(true);
    EventManager::TutorialStepCompleted();
}

void DustyFloorManager::ShowPurchaseCleanUpPopup() {
    if (RemoteConfigManager::Instance()->ShowBoosterCleanBot()) UIManager::Instance()->ShowPurchaseCleanBotPopup();
}

// By robot

void DustyFloorManager::PrepareForRobot() {
    // If the robot takes over from a hand scrub, the player must first give the machine back, as
    // `BeginCleaning` stops the routine that would have done so.
    if (isScrubbing) SetMachineCarried(false);
    BeginCleaning();
    ShowQueueSigns(false);
    SetShown(UIManager::Instance()->dirtyFloorIconDisabled, true);
    SetShown(UIManager::Instance()->cleanBotTimerBox, true);
}

void DustyFloorManager::SetRobotWorking(bool working) {
    isAIActive = working;
    playerCollider->SetEnabled(!working);
    SetShown(wahingMachineCollider, working);
    SetShown(PlayerPosSign, !working);
    if (working) {
        // The patrol picks a destination as soon as it starts, so the agent has to be on before
        // `ActiveBot`. It is not turned off when the work ends, because the robot still has to
        // drive home; `Dock` does that on arrival.
        cleanBot->ActiveAgent(true);
        cleanBot->BotCollider()->SetEnabled(true);
    }
    cleanBot->ActiveBot(working);
}

void DustyFloorManager::OnActiveAI(bool resetTime) {
    PrepareForRobot();
    // `floorIsDirty` is cleared after three seconds, long before the dust has faded.
    CallAfter(ReopenSeconds, &DustyFloorManager::UnlockCustomersQ);
    cleaning = Run(FadeDustOut());
    if (resetTime) {
        AIActiveTimestamp().Set(UIHelper::GetCurrentTimestamp());
        // A count left over from an earlier run would switch the robot off at the next tick.
        aiActiveCounter = 0;
    }
    SetRobotWorking(true);
}

void DustyFloorManager::UnlockCustomersQ() { floorIsDirty = false; }

Routine DustyFloorManager::FadeDustOut() {
    while (currentDustProgress > 0) {
        // From a full meter this takes about 20 steps, so about 20 seconds. Each value is saved,
        // so a reload goes on from there.
        SetMeter(currentDustProgress - FadePerSecond);
        MoveHudMeter(currentDustProgress, 1).Ease(Ease::Linear);
        for (const DustyFloor& area : dustyFloors) {
            // The linear tween lasts as long as the wait below, so the steps join into one even
            // fade.
            if (area.isActive) Tween::Fade(area.dustyFloorRenderer, currentDustProgress, 1).Ease(Ease::Linear);
        }
        co_await Seconds(1);
    }
    CleanFloor(false);
}

void DustyFloorManager::CheckAIStatus() {
    const auto hud = UIManager::Instance();
    // The count goes on while the robot is off, so it saturates instead of overflowing, and the
    // time left is held at 0 below.
    aiActiveCounter = Saturate(int64_t{aiActiveCounter} + 1);
    const float left = static_cast<float>(AIActiveTime()) - static_cast<float>(aiActiveCounter);
    SetLabel(hud->cleanBotTimerText, UIHelper::GetTimeString(std::max(left, 0.0f), UIHelper::TimeFormat::MinSec));
    // With an active time of 300 the robot stops on the tick that makes the count 301.
    if (!isAIActive || aiActiveCounter <= AIActiveTime()) return;

    SetRobotWorking(false);
    // The robot's tracks must not count towards the next scrub.
    RestoreDustTextures();
    SetShown(hud->cleanBotTimerBox, false);
    SetShown(hud->dirtyFloorIconDisabled, false);
}

void DustyFloorManager::PermanetAIActive() {
    // Without the loop no dust gathers and no timer ends the robot's work.
    dustLoop.Stop();
    PrepareForRobot();
    DrawUnlockCountdown();
    // This restores the texture snapshots that `PrepareForRobot` takes, so it has to come second.
    // The dust goes at once, without the fade.
    CleanFloor(false);
    Run(StartRobotForGood());
}

Routine DustyFloorManager::StartRobotForGood() {
    if (!GameManager::Instance()->CurrentAreaDirtyIsDone()) {
        while (!GameManager::Instance()->CurrentAreaDirtyIsDone()) co_await Seconds(1);
        co_await Seconds(GraceSeconds);
    }
    // In an area whose floor has never turned dirty, `OnCreate` has hidden the station.
    washingMachineParent->SetActive(true);
    SetRobotWorking(true);
}

void DustyFloorManager::DrawUnlockCountdown() {
    const auto module = KestGameModule::Instance();
    // Without the module, the whole unlock time is shown as left.
    const int left = ToInt(KestGameModule::UnlockSeconds - (module ? module->cleanBotActiveTime : 0));
    // This is called every frame, so the label is rebuilt only when the whole number of seconds
    // changes.
    if (std::exchange(shownUnlockSeconds, left) == left) return;
    SetLabel(UIManager::Instance()->cleanBotTimerText, UIHelper::KestGetTimeString(static_cast<float>(left)));
}

}  // namespace game
