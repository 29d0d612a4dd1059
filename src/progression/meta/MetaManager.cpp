/*
 * Runs the boosters, the pickups that offer them, and the multipliers they change. A one-second
 * clock counts the intervals, drops pickups and ends a booster when its time is up. Starting and
 * ending both go through `ActiveBooster`, which acts on `currentBoosterType`, so the type must be
 * set first. Ending puts the multipliers back to their resting values, which depend on the
 * purchased unlocks. The night is a booster too, with its own length, and no other booster can
 * replace it while it runs.
 */
#include "progression/meta/MetaManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestGameModule.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "player/ZoomManager.h"
#include "progression/meta/BoosterSuggestion.h"
#include "restaurant/building/Builder.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

// Both pickup counters can start at minus this, which lengthens the first wait. With an interval
// of 60, the count must climb from -140 to 61, which takes 201 ticks.
constexpr int TutorialPickupDelay = 140;
constexpr int CountDownSeconds = 4;
constexpr int NightClubWait = 43'200;
constexpr int DoubleStack = 2;
constexpr int NightStack = 1000;
constexpr float AssistantBoost = 1.5f;
constexpr float LessTrashInterval = 2;

// Progress from 0 to 1 in steps of 0.05 gives indices 0 to 20, hence the 21 columns below.
constexpr float ProgressPerFreeMoneyStep = 0.05f;
/// By restaurant, and by its progress.
constexpr std::array<std::array<int, 21>, 4> freeMoneyValues{{
    {300,  600,  900,  1200, 1500, 1800, 2200, 2600, 3000,  3500, 4000,
     4500, 5000, 5500, 6000, 6800, 7500, 8200, 9000, 10000, 10000},
    {1500,  3000,  4000,  5000,  6000,  7500,  9000,  10500, 12000, 13500, 15000,
     16500, 18000, 20000, 22000, 26000, 30000, 35000, 40000, 40000, 40000},
    {6000,  10000, 15000, 18000, 22000, 26000, 30000, 34000, 38000,  42000, 45000,
     50000, 55000, 60000, 65000, 70000, 75000, 82000, 90000, 100000, 100000},
    {30000,  50000,  80000,  90000,  100000, 125000, 150000, 175000, 200000, 250000, 300000,
     350000, 400000, 450000, 500000, 550000, 600000, 680000, 750000, 750000, 750000},
}};

Ref<RemoteConfigManager> Tuning() { return RemoteConfigManager::Instance(); }

// The sum is made in 64 bits and then clamped, so a counter at the largest int stays there instead
// of overflowing.
void Count(int& seconds) { seconds = Saturate(int64_t{seconds} + 1); }

// The values that hold without a booster. A purchased unlock raises them, so the end of a booster
// doesn't take the unlock away.
float RestingSpeed() { return PlayerPrefsManager::IsSkateboardPurchased() ? MetaManager::SpeedMultiplier : 1; }
int RestingStack() { return PlayerPrefsManager::IsDoubleCapacityPurchased() ? DoubleStack : 1; }

void Switch(Ref<ParticleSystem> effect, bool on) {
    if (!effect) return;
    on ? effect->Play() : effect->Stop();
}

void ShowSkate(bool shown) {
    if (const auto player = CharacterMovement::Instance()) SetShown(player->skate, shown);
}

void ShowDumbbell(bool shown) {
    if (const auto player = CharacterMovement::Instance()) Switch(player->dumbellVFX, shown);
}

void ShowDoubleMoney(bool shown) {
    if (const auto hud = UIManager::Instance()) Switch(hud->money2xParticle, shown);
}

Ref<BoosterSuggestion> Drop(const Template& pickup) {
    if (!pickup) return {};
    const Ref<Object> object = Instantiate(pickup, GameManager::Instance()->GetNearestRewardPosition());
    object->SetLocalPosition(Vec3(0));
    return object->Get<BoosterSuggestion>();
}

void ShowUnlockTimes() {
    const auto hud = UIManager::Instance();
    const auto module = KestGameModule::Instance();
    if (!hud || !module) return;

    const auto show = [](Ref<Text> label, double played) {
        SetLabel(label, UIHelper::KestGetTimeString(static_cast<float>(KestGameModule::UnlockSeconds - played)));
    };
    if (PlayerPrefsManager::IsSkateboardPurchased()) show(hud->skateboardTimerText, module->skateboardActiveTime);
    if (PlayerPrefsManager::IsDoubleCapacityPurchased())
        show(hud->stackX2DayTimerText, module->doubleCapacityActiveTime);
}

/// Once in a lifetime, when a booster ends, the player is offered a whole day of it.
void OfferUnlockOnce(BoosterType ended, UIManager& hud) {
    using Saved = PlayerPrefsManager;
    if (ended == BoosterType::Skateboard && !Saved::IsPurchaseSkateboardPopupShown() &&
        !Saved::IsSkateboardPurchased()) {
        // The flag is saved before the tuning is asked, so the one chance is used up even when the
        // popup is switched off there.
        Saved::SetIsPurchaseSkateboardPopupShown(true);
        if (Tuning()->ShowBoosterSkateboard()) hud.ShowPurchaseSkateboardPopup();
    }
    if (ended == BoosterType::Stack2X && !Saved::IsPurchaseDoubleCapacityPopupShown() &&
        !Saved::IsDoubleCapacityPurchased()) {
        Saved::SetIsPurchaseDoubleCapacityPopupShown(true);
        if (Tuning()->ShowBoosterDoubleCapacity()) hud.ShowPurchaseDoubleCapacityPopup();
    }
}

}  // namespace

void MetaManager::OnCreate() {
    // When the claim fails, the multipliers are left alone.
    if (!ClaimPersistentInstance()) return;
    playerSpeed.multiplier = RestingSpeed();
    stackMultiplier = RestingStack();
}

void MetaManager::OnStart() {
    const int64_t now = UIHelper::GetCurrentTimestamp();
    const SavedValue<int64_t> nightClubOpens("NCTimer");
    // The opening time is stored only once, so the wait goes on across restarts of the game.
    if (!nightClubOpens.Exists()) nightClubOpens.Set(now + NightClubWait);
    // The subtraction is done in double because a float would round large timestamps. The result
    // turns negative once the opening time has passed.
    nightClubRemainingTime = static_cast<float>(static_cast<double>(nightClubOpens.Get()) - static_cast<double>(now));
    Run(_Timer());
}

void MetaManager::Init() {
    if (currentBoosterType == BoosterType::NightBooster) {
        // A night that was left unfinished ends here, with this restaurant's new-day panel.
        ActiveBooster(false, true);
        // Clearing the type keeps a later call from ending the same night again.
        currentBoosterType = BoosterType::None;
    } else {
        // Applies a running booster again without touching its elapsed time, so its effects and
        // the timer show in the newly loaded restaurant.
        ActiveBooster(isBoosterActive, false);
    }
    if (!GameManager::Instance()->CurrentAreaDirtyIsDone()) ActiveBooster(false, true);
}

// The clock

Routine MetaManager::_Timer() {
    for (;;) {
        co_await Seconds(1);
        // One bad tick must not stop the clock for the rest of the run.
        Guarded([this] {
            const auto root = GameManager::Instance();
            // Pickups and boosters stand still until the area's dirt is done, but the unlock
            // labels are refreshed on every tick.
            if (root && root->CurrentAreaDirtyIsDone()) {
                TickPickups();
                TickBooster();
            }
            ShowUnlockTimes();
        });
    }
}

void MetaManager::TickPickups() {
    // Counted before the return below, so the wait for free money goes on in cleaning mode, and a
    // drop that fell due comes after it.
    Count(freeMoneyIntervalTimer);
    if (const auto stack = StackManager::Existing(); stack && stack->InCleaningMode()) return;

    if (freeMoneyIntervalTimer > Tuning()->FreeMoneyInterval() && !nightMode) DropFreeMoney();
    // A new pickup would take over `currentBoosterType`, so none falls while a booster runs.
    if (boosterIntervalTimer > Tuning()->BoostersInterval() && !isBoosterActive) {
        // Reset even if no pickup can be made, so the next attempt waits a full interval.
        boosterIntervalTimer = 0;
        CreateBoosterSuggestion();
    }
}

void MetaManager::TickBooster() {
    // The interval between boosters grows only while none runs.
    if (!isBoosterActive) return Count(boosterIntervalTimer);

    Count(boosterActiveTimer);
    const int remaining = BoosterRemainingTime();
    if (const auto hud = UIManager::Instance()) {
        SetLabel(NightBoosterRuns() ? hud->daylightTimerText : hud->boosterTimerText,
                 UIHelper::GetTimeString(static_cast<float>(std::max(remaining, 0)), UIHelper::TimeFormat::MinSec));
    }
    // The count moves by one per tick, so the equality is met once on the way down and the sound
    // isn't repeated.
    if (remaining == CountDownSeconds) AudioManager::Play(&AudioManager::countDown);
    if (remaining <= 0) ActiveBooster(false, true);
}

// Pickups

void MetaManager::ResetBoosterTime() { freeMoneyIntervalTimer = boosterIntervalTimer = -TutorialPickupDelay; }

int MetaManager::CalculateFreeMoneyReward() const {
    const RestaurantName restaurant = GameManager::Instance()->CurrentArea();
    // A restaurant outside the table yields 0, and the pickup then hides its value label.
    if (static_cast<size_t>(restaurant) >= freeMoneyValues.size()) return 0;

    const float progress = PlayerPrefsManager::Instance()->GetAreaProgressAmount01(restaurant);
    // In the second row, a progress of 0.52 gives 10.4, so index 10 and 15000 coins. Full progress
    // reaches the last column.
    return freeMoneyValues[static_cast<size_t>(restaurant)].at(ToInt(progress / ProgressPerFreeMoneyStep));
}

void MetaManager::DropFreeMoney() {
    ResetFreeMoney();
    // The old pickup goes first, so at most one free-money pickup from here lies around.
    Destroy(OwnerOf(freeMoney));
    freeMoney = Drop(freeMoneyPrefab);
    if (!freeMoney) return;
    // `Init` reads the value for the label, so it has to be set before.
    freeMoney->freeMoneyValue = CalculateFreeMoneyReward();
    freeMoney->Init();
}

const Template* MetaManager::NextBoosterTemplate() const {
    const Template* stack = PlayerPrefsManager::IsDoubleCapacityPurchased() ? nullptr : &stackBoosterPrefab;
    const Template* speed = PlayerPrefsManager::IsSkateboardPurchased() ? nullptr : &speedBoosterPrefab;
    // A purchased unlock takes its booster out of the rotation. With one left, that one is dropped
    // every time; with both purchased the answer is null.
    if (!stack || !speed) return stack ? stack : speed;
    // With neither purchased, they alternate: index 0 gives the stack booster, 1 the speed
    // booster, 2 the stack booster again.
    return boosterIndex % 2 == 0 ? stack : speed;
}

void MetaManager::CreateBoosterSuggestion() {
    if (nightMode) return;
    const Template* pickup = NextBoosterTemplate();
    ++boosterIndex;
    if (!pickup) return;

    boosterSuggestion = Drop(*pickup);
    if (!boosterSuggestion) return;
    // The first booster pickup is handed to the camera to look at, and the saved flag keeps this
    // from happening again.
    if (!PlayerPrefsManager::RewardZoomDone()) {
        PlayerPrefsManager::SetRewardZoomDone(true);
        ZoomManager::Instance()->zoomArray.push_back(boosterSuggestion->Owner());
    }
    currentBoosterType = boosterSuggestion->type;
}

// Boosters

int MetaManager::BoosterRemainingTime() const {
    // The elapsed time can be negative during a long night, so the difference is taken in 64 bits
    // and clamped.
    return Saturate(int64_t{Tuning()->BoostersActiveTime()} - boosterActiveTimer);
}

// Uses up the whole duration, so a running booster has nothing left and the next tick that counts
// it ends it through the usual path.
void MetaManager::StartNewDay() { boosterActiveTimer = Tuning()->BoostersActiveTime(); }

void MetaManager::StartBooster(BoosterType type) {
    // A night under way can't be replaced or restarted.
    if (NightBoosterRuns()) return;
    currentBoosterType = type;
    ActiveBooster(true, true);
}

void MetaManager::ActiveBooster(bool active, bool resetTimer, bool /*saveEvent*/) {
    isBoosterActive = active;
    // The reset has to come before the booster is applied or ended, because `BeginNight` and
    // `EndBooster` write their own elapsed time, which a later reset would wipe out.
    if (resetTimer) boosterActiveTimer = 0;
    boosterIntervalTimer = 0;
    // Without a type there is no effect to apply or undo, so the multipliers stay as they are.
    if (currentBoosterType == BoosterType::None) return;

    Log::Error("booster    {0} active = true", ToString(currentBoosterType));
    active ? ApplyBooster() : EndBooster();
    if (const auto hud = UIManager::Instance()) hud->ShowBoosterTimer(currentBoosterType, active);
}

void MetaManager::ApplyBooster() {
    switch (currentBoosterType) {
        case BoosterType::Skateboard:
            playerSpeed.multiplier = SpeedMultiplier;
            ShowSkate(true);
            break;
        case BoosterType::AssistantSpeed: SetAssistantSpeed(AssistantBoost); break;
        case BoosterType::Money2X:
            money2x = 2;
            ShowDoubleMoney(true);
            break;
        case BoosterType::Stack2X:
            stackMultiplier = DoubleStack;
            ShowDumbbell(true);
            break;
        case BoosterType::LessTrash: trashGeneratorMultiplier = LessTrashInterval; break;
        case BoosterType::NightBooster: BeginNight(); break;
        case BoosterType::FreeMoney:
        case BoosterType::None: break;
    }
}

void MetaManager::BeginNight() {
    playerSpeed.multiplier = SpeedMultiplier;
    stackMultiplier = NightStack;
    nightMode = true;
    ShowSkate(true);
    // The elapsed time is shifted so that exactly the night's duration remains. With 120 seconds
    // for boosters and 180 for the night it starts at -60, and 120 - (-60) leaves 180.
    boosterActiveTimer = Saturate(int64_t{Tuning()->BoostersActiveTime()} - Tuning()->NightDuration());
    // It takes over from any other booster, whose timer would be left standing.
    if (const auto hud = UIManager::Instance()) SetShown(hud->boosterTimerBox, false);

    // Pickups already lying around are removed, as no new ones are dropped at night.
    Destroy(OwnerOf(boosterSuggestion));
    if (freeMoney) {
        Destroy(freeMoney->Owner());
        ResetFreeMoney();
    }
}

void MetaManager::EndBooster() {
    // Leaves the remaining time at 0 once the booster is over.
    boosterActiveTimer = Tuning()->BoostersActiveTime();
    // Done before the HUD is looked up, so the multipliers are restored even without one; only the
    // panel and the offers are skipped.
    RestoreMultipliers();

    const auto hud = UIManager::Instance();
    if (!hud) return;
    if (currentBoosterType == BoosterType::NightBooster && nightMode) {
        AudioManager::Play(&AudioManager::newItem2);
        hud->ShowDayStartPanel();
    }
    OfferUnlockOnce(currentBoosterType, *hud);
}

// Resets every booster's effect, not just that of the one that ended, so nothing lingers from a
// booster that another took over from.
void MetaManager::RestoreMultipliers() {
    SetAssistantSpeed(1);
    money2x = 1;
    trashGeneratorMultiplier = 1;
    stackMultiplier = RestingStack();
    playerSpeed.multiplier = RestingSpeed();
    ShowSkate(PlayerPrefsManager::IsSkateboardPurchased());
    ShowDumbbell(false);
    ShowDoubleMoney(false);
}

void MetaManager::SetAssistantSpeed(float multiplier) {
    assistantSpeed.multiplier = multiplier;
    // Raised after the multiplier is set, so handlers that read it get the new value.
    AssistantSpeedBoosterEvent.Raise();
}

// The 24-hour unlocks

void MetaManager::ActiveSkateboardPermanently() {
    // The timed booster is retired first; the lines after it then set the lasting effect.
    RetireBooster(BoosterType::Skateboard);
    playerSpeed.multiplier = SpeedMultiplier;
    ShowSkate(true);
    if (const auto hud = UIManager::Instance()) SetShown(hud->skateboardTimerBox, true);
}

void MetaManager::ActiveDoubleCapacityPermanently() {
    RetireBooster(BoosterType::Stack2X);
    // The night's stack of 1000 is kept while it runs. When it ends, the purchase decides the
    // resting value.
    if (!NightBoosterRuns()) stackMultiplier = DoubleStack;
    ShowDumbbell(false);
    if (const auto hud = UIManager::Instance()) SetShown(hud->stackX2DayBox, true);
}

void MetaManager::RetireBooster(BoosterType replaced) {
    // The flag is cleared directly instead of through `ActiveBooster`, so the multipliers aren't
    // reset and no unlock is offered. The caller sets what holds from now on.
    if (currentBoosterType == replaced) isBoosterActive = false;
    if (const auto hud = UIManager::Instance()) SetShown(hud->boosterTimerBox, false);
    if (boosterSuggestion && boosterSuggestion->type == replaced) Destroy(boosterSuggestion->Owner());
}

// Speed-ups

void MetaManager::SpeedUp::Switch(bool on, bool resetTimer) {
    active = on;
    // Without a reset, the time already counted is kept across the switch.
    if (resetTimer) activeTimer = 0;
    multiplier = on ? 2 : 1;
}

void MetaManager::ActivePlayerSpeed(bool active, bool resetTimer) { playerSpeed.Switch(active, resetTimer); }

void MetaManager::ActiveAssistantSpeed(bool active, bool resetTimer) {
    assistantSpeed.Switch(active, resetTimer);
    AssistantSpeedBoosterEvent.Raise();
}

void MetaManager::ActiveConvertorSpeed(bool active, bool resetTimer) {
    convertorSpeed.Switch(active, resetTimer);
    ConvertorSpeedBoosterEvent.Raise();
}

void MetaManager::ActiveCustomerSpeed(bool active, bool resetTimer) {
    customerSpeed.Switch(active, resetTimer);
    CustomerSpeedBoosterEvent.Raise();
}

// Finds the lowest money price among the visible building spots, leaving out assistants and other
// types. If none qualifies, the answer is the largest int, which callers must be ready for.
int MetaManager::GetMinBuilderCost() const {
    int cheapest = std::numeric_limits<int>::max();
    for (const Ref<Builder>& spot : Scenes::FindAll<Builder>(Hidden::Skip)) {
        if (spot->buildingType == BuildingType::Assistant || spot->buildingType == BuildingType::Other) continue;
        // Spots that cost 0 are skipped, since a single one would make the minimum 0.
        if (spot->currency == CurrencyType::Money && spot->cost != 0) cheapest = std::min(cheapest, spot->cost);
    }
    return cheapest;
}

}  // namespace game
