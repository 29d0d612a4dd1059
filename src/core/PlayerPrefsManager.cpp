/*
 * Maps restaurants, VIP zones and purchases to saved keys, and keeps a few values in memory beside
 * them. The small functions at the top build each key from a name, and the static getters and
 * setters go through them, so reader and writer cannot drift apart. Changing a key's format would
 * orphan what players have saved. Being static, these accessors need no instance, whereas the
 * progress maximums and the active skateboard flag live in the instance.
 */
#include "core/PlayerPrefsManager.h"

#include <limits>

#include "core/UIHelper.h"
#include "core/UserDataManager.h"
#include "engine/storage/Prefs.h"
#include "platform/bridge/OrvoAnalysis.h"

namespace game {
namespace {

SavedValue<int> Progress(RestaurantName name) { return fmt::format("{0}_CUP", name); }
SavedValue<bool> Unlocked(RestaurantName name) { return fmt::format("{0}_ULCK", name); }
SavedValue<bool> Started(RestaurantName name) { return fmt::format("{0}_Started", name); }
SavedValue<bool> StartedForAnalytics(RestaurantName name) { return fmt::format("{0}_Started_AN", name); }
SavedValue<bool> Completed(RestaurantName name) { return fmt::format("{0}_Comp", name); }
SavedValue<bool> ZoneCleaned(RestaurantName name, int zone) { return fmt::format("{0}_Z{1}_Done", name, zone); }

// The enum counts from 0 and the keys from 1, so `VipZone2`, value 1, is saved under
// "VipZone2_Level" and its siblings.
std::string NameOf(VipZone zone) { return fmt::format("VipZone{}", static_cast<int>(zone) + 1); }
SavedValue<int> Level(VipZone zone) { return {NameOf(zone) + "_Level", 1}; }
SavedValue<bool> Unlocked(VipZone zone) { return NameOf(zone) + "_IsUnlocked"; }
// A zone that has never been stamped reads as the largest int, not as 0, so it cannot be mistaken
// for one paused long ago.
SavedValue<int> PausedAt(VipZone zone) { return {"GPT_" + NameOf(zone), std::numeric_limits<int>::max()}; }

SavedValue<bool> Skateboard() { return {"SkBPur"}; }

}  // namespace

void PlayerPrefsManager::OnCreate() {
    ClaimPersistentInstance();
    // Runs at every launch, which is harmless: the flag is simply set again, and the set of
    // unlocked maps keeps it from being reported twice. It uses `UserDataManager` unchecked, so
    // that instance has to exist by now.
    SetRestaurantUnlocked(RestaurantName::Restaurant1);
}

void PlayerPrefsManager::OnStart() {
    // An ended game stays ended only while the restaurant count has reached `AreasCount`; if more
    // restaurants are added later, the flag is cleared here.
    if (CurrentRestaurantsCount() < AreasCount) SetIsGameEnded(false);
    isSkateboardActive = IsSkateboardPurchased();
}

void PlayerPrefsManager::OnFrame() {
    if (!Prefs::SavingFails()) {
        toldOfSaving = false;
    } else if (!toldOfSaving) {
        // Stores whether the notice was accepted, so a refused one is tried again next frame. Once
        // saving works the flag resets, and a later failure is announced anew.
        toldOfSaving = UIHelper::Notify(SavingFailsNotice, UIHelper::PopupMode::MoveUp);
    }
}

int PlayerPrefsManager::GetAreaMaxProgress(RestaurantName name) const {
    return areasMaxProgress.at(static_cast<size_t>(name));
}

float PlayerPrefsManager::GetAreaProgressAmount01(RestaurantName name) const {
    const int progress = GetRestaurantCurrentProgress(name);
    const int maximum = GetAreaMaxProgress(name);
    // Tested before the division, and together with the next line it keeps a maximum of 0 from
    // ever being a divisor. For a maximum of 200, progress 150 gives 0.75 and 250 gives 1.
    if (progress <= 0) return 0;
    return progress >= maximum ? 1 : static_cast<float>(progress) / static_cast<float>(maximum);
}

void PlayerPrefsManager::SetRestaurantUnlocked(RestaurantName name) {
    const SavedValue<bool> flag = Unlocked(name);
    flag.Set(true);

    const auto userData = UserDataManager::Instance();
    // Novelty is judged by the set, not by the saved flag: `second` is true only when the key was
    // not in it yet. The report carries the set's size after the insertion, so the first unlock
    // sends "1".
    const bool isNew = userData->UnlockMapHashSet.insert(flag.Key()).second;
    userData->SaveUserUnlockMapData();
    if (isNew) OrvoAnalysis::OnTjCustom("self_unlock", "map", std::to_string(userData->UnlockMapHashSet.size()));
}

int PlayerPrefsManager::GetRestaurantCurrentProgress(RestaurantName name) { return Progress(name).Get(); }
void PlayerPrefsManager::SetRestaurantCurrentProgress(RestaurantName name, int value) { Progress(name).Set(value); }
bool PlayerPrefsManager::GetRestaurantUnlocked(RestaurantName name) { return Unlocked(name).Get(); }
bool PlayerPrefsManager::GetRestaurantStarted(RestaurantName name) { return Started(name).Get(); }
void PlayerPrefsManager::SetRestaurantStarted(RestaurantName name) { Started(name).Set(true); }
bool PlayerPrefsManager::GetRestaurantCompleted(RestaurantName name) { return Completed(name).Get(); }
void PlayerPrefsManager::SetRestaurantCompleted(RestaurantName name) { Completed(name).Set(true); }

bool PlayerPrefsManager::GetRestaurantStartedForAnalytics(RestaurantName name) {
    return StartedForAnalytics(name).Get();
}

void PlayerPrefsManager::SetRestaurantStartedForAnalytics(RestaurantName name) { StartedForAnalytics(name).Set(true); }

bool PlayerPrefsManager::GetRestaurantDirtyPartDone(RestaurantName name, int zone) {
    return ZoneCleaned(name, zone).Get();
}

void PlayerPrefsManager::SetRestaurantDirtyPartDone(RestaurantName name, int zone) {
    ZoneCleaned(name, zone).Set(true);
}

int PlayerPrefsManager::GetVipZoneLevel(VipZone zone) { return Level(zone).Get(); }
void PlayerPrefsManager::SetVipZoneLevel(VipZone zone, int level) { Level(zone).Set(level); }
bool PlayerPrefsManager::IsVipZoneUnlocked(VipZone zone) { return Unlocked(zone).Get(); }
void PlayerPrefsManager::UnlockVipZone(VipZone zone) { Unlocked(zone).Set(true); }
int PlayerPrefsManager::GetGamePausedTimestamp(VipZone zone) { return PausedAt(zone).Get(); }
void PlayerPrefsManager::SetGamePausedTimestamp(VipZone zone, int timestamp) { PausedAt(zone).Set(timestamp); }

bool PlayerPrefsManager::IsSkateboardPurchased() { return Skateboard().Get(); }

void PlayerPrefsManager::SetIsSkateboardPurchased(bool value) {
    Skateboard().Set(value);
    // The purchase is saved even without an instance; `OnStart` then picks it up.
    if (const auto self = Instance()) self->isSkateboardActive = value;
}

}  // namespace game
