/*
 * Counts the play time of the timed unlocks, and brings up the special offer and the cyclic
 * interstitial, all from one frame callback. Each unlock is a row of pointers to its members and
 * functions, so loading, saving, counting and expiry share the same code. `InitModule` loads the
 * times, which then grow in memory and are written back at intervals and on the back key. It has
 * to run before the first save, which would otherwise replace the stored times.
 */
#include "platform/bridge/KestGameModule.h"

#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "core/UserDataManager.h"
#include "engine/input/Input.h"
#include "framework/Nx_Main.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/KestEventMgr.h"
#include "platform/bridge/OrvoManager.h"

namespace game {
namespace {

constexpr float SaveEverySeconds = 60;

}  // namespace

struct KestGameModule::Unlock {
    // Seconds used so far, counting up to `UnlockSeconds`. A double, because a float near 100,000
    // moves in steps of 1/128 and would round each frame's small addition.
    double KestGameModule::*playTime;
    float (*savedPlayTime)();
    void (*savePlayTime)(const float&);
    void (*saveAdCount)(const int&);
    bool (*isOn)();
    std::function<void(bool)> setOn;
    /// Null for the one that the HUD does not show.
    Ref<Object> UIManager::*timerBox;
};

const KestGameModule::Unlock KestGameModule::unlocks[] = {
    {&KestGameModule::cleanBotActiveTime, UserDataManager::UserCleanBotActiveTime,
     UserDataManager::SetUserCleanBotActiveTime, UserDataManager::SetUserCleanBotAdCount,
     PlayerPrefsManager::IsCleanBotPurchased, PlayerPrefsManager::SetIsCleanBotPurchased, &UIManager::cleanBotTimerBox},
    {&KestGameModule::skateboardActiveTime, UserDataManager::UserSkateboardActiveTime,
     UserDataManager::SetUserSkateboardActiveTime, UserDataManager::SetUserSkateBoardAdCount,
     PlayerPrefsManager::IsSkateboardPurchased, PlayerPrefsManager::SetIsSkateboardPurchased,
     &UIManager::skateboardTimerBox},
    {&KestGameModule::doubleCapacityActiveTime, UserDataManager::UserDoubleCapacityActiveTime,
     UserDataManager::SetUserDoubleCapacityActiveTime, UserDataManager::SetUserDoubleCapacityAdCount,
     PlayerPrefsManager::IsDoubleCapacityPurchased, PlayerPrefsManager::SetIsDoubleCapacityPurchased,
     &UIManager::stackX2DayBox},
    {&KestGameModule::offlineEarningActiveTime, UserDataManager::UserOfflineEarningActiveTime,
     UserDataManager::SetUserOfflineEarningActiveTime, UserDataManager::SetUserOfflineEarningAdCount,
     PlayerPrefsManager::IsOfflineEarningsPurchased, PlayerPrefsManager::SetIsOfflineEarningsPurchased, nullptr},
};

void KestGameModule::InitModule() {
    Nerox::Nx_Main::NeroxMainInit();
    UserDataManager::Instance()->LoadUserUnlockMapData();
    // Before anything is asked of the SDK: should that fail, the next save would overwrite the play times with 0.
    for (const Unlock& unlock : unlocks) this->*unlock.playTime = std::max(0.0f, unlock.savedPlayTime());

    // The interval starts anew with each run, so the first offer waits for all of it.
    lastSpecialOfferShowTime = Time::Wall();
    specialOfferIntervalShowTime = OrvoManager::Instance()->GetSpecialOfferShowTime();
    circleCutScreenTime = OrvoManager::Instance()->GetCircleCutScreenTime();
}

void KestGameModule::SaveUserData() {
    for (const Unlock& unlock : unlocks) unlock.savePlayTime(static_cast<float>(this->*unlock.playTime));
}

void KestGameModule::OnFrame() {
    if (saveIntervalTime >= SaveEverySeconds) {
        SaveUserData();
        saveIntervalTime = 0;
    } else {
        // The time is added after the check, so the save comes in the frame after the one that
        // reaches the limit.
        saveIntervalTime += Time::Delta();
    }
    if (Input::KeyWentDown(Key::Back)) {
        // Saved before the message, so that a listener that ends the game finds the times stored.
        SaveUserData();
        KestEventMgr::Action(PreExitGame{});
    }
    OfferWhenDue();
    CountCyclicInterstitial();
    CountUnlocks();
}

void KestGameModule::OfferWhenDue() const {
    // Without an interval there are no offers.
    if (isSpecialOfferOpen || !specialOfferIntervalShowTime) return;
    // Nothing here moves the last show time, so the message is repeated every frame until the
    // offer is marked as open or that time is renewed.
    if (Time::Wall() - lastSpecialOfferShowTime >= *specialOfferIntervalShowTime) {
        KestEventMgr::Action(ShowSpecialOffer{});
    }
}

void KestGameModule::CountCyclicInterstitial() {
    // An interval of 0 or less turns the interstitial off.
    if (circleCutScreenTime <= 0) return;
    if (curCircleCutScreenTime >= static_cast<float>(circleCutScreenTime)) {
        // Starts over even if no advertisement is ready; the next attempt comes a whole interval
        // later.
        curCircleCutScreenTime = 0;
        KestAdsManager::Instance()->ShowNoRewardAd("active_plaqueA");
    } else {
        curCircleCutScreenTime += Time::Delta();
    }
}

void KestGameModule::CountUnlocks() {
    for (const Unlock& unlock : unlocks) {
        // An unlock that is off keeps its time unchanged.
        if (!unlock.isOn()) continue;
        if (double& playTime = this->*unlock.playTime; playTime < UnlockSeconds) {
            playTime += Time::Delta();
        } else {
            Expire(unlock);
        }
    }
}

// The cleared state is stored before `UpdateShop` goes out, so that listeners already read the
// unlock as off. The HUD comes last, because there may be none, and the unlock has to end all the
// same.
void KestGameModule::Expire(const Unlock& unlock) {
    this->*unlock.playTime = 0;
    unlock.savePlayTime(0);
    unlock.saveAdCount(0);
    unlock.setOn(false);
    KestEventMgr::Action(UpdateShop{});

    const Ref<UIManager> hud = UIManager::Instance();
    if (!hud || !unlock.timerBox) return;
    if (const Ref<Object> box = (*hud).*unlock.timerBox) box->SetActive(false);
}

}  // namespace game
