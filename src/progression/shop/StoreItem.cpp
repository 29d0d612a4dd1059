/*
 * Defines the store's goods as data and counts the advertisements watched for them. `CountAd` is
 * the way in: it raises the item's saved counter and, once the threshold is met, either starts the
 * boost or grants the coins, then reports it. The counters and flags live in the save managers,
 * reached through the function pointers in each item, so the items themselves stay constant.
 */
#include "progression/shop/StoreItem.h"

#include "core/PlayerPrefsManager.h"
#include "core/UserDataManager.h"
#include "platform/bridge/OrvoAnalysis.h"
#include "progression/meta/MetaManager.h"
#include "progression/panels/Rewards.h"
#include "restaurant/cleaning/DustyFloorManager.h"

namespace game {

namespace {

using Flags = PlayerPrefsManager;
using Counts = UserDataManager;

// Saves the flag that this boost's `isRunning` reads, then turns on the effect.
void StartSkateboard() {
    Flags::SetIsSkateboardPurchased(true);
    MetaManager::Instance()->ActiveSkateboardPermanently();
}

void StartDoubleCapacity() {
    Flags::SetIsDoubleCapacityPurchased(true);
    MetaManager::Instance()->ActiveDoubleCapacityPermanently();
}

void StartCleanBot() {
    Flags::SetIsCleanBotPurchased(true);
    // Without a floor manager the purchase is still saved, but nothing is started here.
    if (const auto dust = DustyFloorManager::Instance()) dust->PermanetAIActive();
}

/// It comes with one run of the robot vacuum.
void StartOfflineEarning() {
    Flags::SetIsOfflineEarningsPurchased(true);
    if (const auto dust = DustyFloorManager::Instance()) dust->OnActiveAI(true);
}

}  // namespace

// The coin items and `OfflineEarning` share one placement, so its name does not tell which of them
// was watched.
const StoreItem StoreItem::Money1{.placement = "coin_mfzs", .coins = 1000};

const StoreItem StoreItem::Money2{
    .placement = "coin_mfzs",
    .threshold = 2,
    .watched = {Counts::UserMoney2AdCount, Counts::SetUserMoney2AdCount},
    .coins = 3000,
};

const StoreItem StoreItem::Money3{
    .placement = "coin_mfzs",
    .threshold = 3,
    .watched = {Counts::UserMoney3AdCount, Counts::SetUserMoney3AdCount},
    .coins = 8000,
};

const StoreItem StoreItem::Skateboard{
    .placement = "fast_mfzs",
    .threshold = 2,
    .watched = {Counts::UserSkateBoardAdCount, Counts::SetUserSkateBoardAdCount},
    .isRunning = Flags::IsSkateboardPurchased,
    .start = StartSkateboard,
    .analyticsKey = "speed",
    .earned = {Counts::UserSkateboardActiveCount, Counts::SetUserSkateboardActiveCount},
};

const StoreItem StoreItem::DoubleCapacity{
    .placement = "buff_mfzs",
    .threshold = 2,
    .watched = {Counts::UserDoubleCapacityAdCount, Counts::SetUserDoubleCapacityAdCount},
    .isRunning = Flags::IsDoubleCapacityPurchased,
    .start = StartDoubleCapacity,
    .analyticsKey = "capacity",
    .earned = {Counts::UserDoubleCapacityActiveCount, Counts::SetUserDoubleCapacityActiveCount},
};

const StoreItem StoreItem::Cleanbot{
    .placement = "dj_mfzs",
    .threshold = 2,
    .watched = {Counts::UserCleanBotAdCount, Counts::SetUserCleanBotAdCount},
    .isRunning = Flags::IsCleanBotPurchased,
    .start = StartCleanBot,
    .analyticsKey = "cleanbot",
    .earned = {Counts::UserCleanBotActiveCount, Counts::SetUserCleanBotActiveCount},
};

const StoreItem StoreItem::OfflineEarning{
    .placement = "coin_mfzs",
    .threshold = 2,
    .watched = {Counts::UserOfflineEarningAdCount, Counts::SetUserOfflineEarningAdCount},
    .isRunning = Flags::IsOfflineEarningsPurchased,
    .start = StartOfflineEarning,
};

// The sum is made in 64 bits, so a counter at the top of `int` doesn't overflow before `Saturate`
// takes it.
int StoreItem::Counter::Raise() const {
    set(Saturate(int64_t{get()} + 1));
    // Read back from the store, so callers see what was kept rather than what was asked for.
    return get();
}

// True when this advertisement completes the item. For `Money3` the counter goes to 1 and 2 with
// false, then to 3, which grants 8000 coins and sets it back to 0.
bool StoreItem::CountAd() const {
    // An exact match is wanted: a boost with threshold 2 whose counter moves on to 3 isn't started
    // again. A threshold of 1 skips the counter altogether.
    if (threshold > 1 && watched.Raise() != threshold) return false;

    // A boost's counter stays where it is until the boost expires.
    if (start) {
        start();
    } else {
        // Back to zero, so the same coins can be earned again from the start.
        if (threshold > 1) watched.set(0);
        Rewards::GrantCoins(coins);
    }

    if (analyticsKey) {
        // `Raise` adds this completion to the saved total and the new total is reported, so
        // calling it a second time would count the boost twice.
        OrvoAnalysis::OnTjCustom("get_prop", analyticsKey, std::to_string(earned.Raise()));
    } else {
        Rewards::ReportMoneyFromAd();
    }
    return true;
}

std::string StoreItem::ProgressText() const {
    // One of two advertisements reads "1/2"; an item that needs a single one has no progress to
    // show.
    return threshold > 1 ? fmt::format("{0}/{1}", watched.get(), threshold) : "领取";
}

}  // namespace game
