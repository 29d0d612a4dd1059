/*
 * Forwards advertisement requests to the ads manager and pays coins into the wallet or, without
 * one, straight into the save. The functions keep no state of their own and look up each manager
 * when called, so a reward callback can use them after a scene change.
 */
#include "progression/panels/Rewards.h"

#include "core/GameManager.h"
#include "core/SavedValue.h"
#include "core/UIManager.h"
#include "core/UserDataManager.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/OrvoAnalysis.h"

namespace game {

void Rewards::WatchAd(std::string_view placement, const std::function<void()>& reward) {
    KestAdsManager::Instance()->ShowRewardedVideoAd(placement, reward);
}

void Rewards::ShowInterstitial(std::string_view placement) {
    KestAdsManager::Instance()->ShowCutScreenAdDelay(placement, true, 1);
}

void Rewards::CloseNativeAd() {
    if (const auto ads = KestAdsManager::Existing()) ads->CloseAd(KestAdsManager::NativeSquare);
}

void Rewards::GrantCoins(int64_t amount, int flyingIcons) {
    // Without a `GameManager` the amount is added to the stored "CoinAmount", so a reward that
    // arrives between scenes isn't lost.
    if (const auto wallet = GameManager::Instance()) {
        wallet->AddToCoin(Saturate(amount), true, 0);
    } else {
        SavedValue<int>("CoinAmount").Add(Saturate(amount));
    }
    // The icons are only decoration: the coins are already added, and a missing HUD just skips
    // them.
    if (const auto hud = UIManager::Instance(); hud && flyingIcons > 0) hud->UIIncomeEffect(flyingIcons);
}

void Rewards::ReportMoneyFromAd() {
    // Widening to 64 bits before adding 1 keeps a count of 2147483647 from overflowing; `Saturate`
    // then brings the sum back into the range of an int.
    const int count = Saturate(int64_t{UserDataManager::UserGetMoneyByAdCount()} + 1);
    UserDataManager::SetUserGetMoneyByAdCount(count);
    OrvoAnalysis::OnTjCustom("get_money", "time", std::to_string(count));
}

}  // namespace game
