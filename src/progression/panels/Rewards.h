#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// The steps that every offer takes with the wallet, the advertisements and the analytics. All of them also work once
/// the panel that asked is gone.
namespace game::Rewards {

/// How many coins or gems fly into their counter when a reward is paid.
inline constexpr int FlyingIcons = 10;

/// `reward` may run after the panel or its scene is gone: it captures `Ref`s and values, never `this`.
void WatchAd(std::string_view placement, const std::function<void()>& reward);
/// A second from now, if one is ready.
void ShowInterstitial(std::string_view placement);
void CloseNativeAd();

/// Adds and saves the coins, and sends that many icons flying into the HUD's counter.
void GrantCoins(int64_t amount, int flyingIcons = 0);
/// Counts one more coin reward earned by an advertisement, and reports the count.
void ReportMoneyFromAd();

}  // namespace game::Rewards
