#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/Singleton.h"

namespace game {

/// Every advertisement of the game goes through here. It lives on the persistent object "OrvoManager".
class KestAdsManager final : public Singleton<KestAdsManager> {
public:
    enum class ChanelType { sucai, common, vivo, oppo, xiaomi, TestProject = 333351 };
    /// May run after its panel, or the whole scene, is gone: it captures `Ref`s and values, never `this`.
    using Action = std::function<void()>;

    /// The square that `ShowAds_Portrait` opens, for `CloseAd`.
    static constexpr char NativeSquare[] = "load_msg";

    /// Set by asking for the banner, even if it was not ready.
    bool isBannerAdActive = false;

    /// Any failure shows a notice; `failCallback` is never used.
    void ShowRewardedVideoAd(std::string_view adName, const Action& successCallback, const Action& failCallback = {});
    /// On a channel without advertisements the reward is granted inside this call. A placement has one pending reward:
    /// a newer request replaces it, so a double tap or a lost reply never pays twice.
    void ShowAd(std::string_view adName, const Action& successCallback, const Action& failCallback);
    static void ShowAdFail();

    /// An interstitial, now or after `delayTime` seconds of real time.
    void ShowCutScreenAdDelay(std::string_view adName, bool delay = false, float delayTime = 0);
    /// Stops only the latest one.
    void StopCutScreenAdDelay();
    void ShowNoRewardAd(std::string_view adName);

    void ShowBannerAd();
    void CloseBannerAd();
    /// A native square at the bottom of the screen, whose side is that share of the screen's width.
    void ShowAds_Portrait(float rate);
    void CloseAd(std::string_view adsName);
    void ShowPushAds(Ref<UIRect> rect, std::string_view positionName);

    /// Whether this channel grants rewards without advertisements.
    bool GetChannel() const;
    bool GetTestChannel() const;
    bool CheckAdReady(std::string_view title) const;

private:
    Routine ShowCutScreenAdAfter(std::string adName, float seconds);

    RoutineHandle delayCutScreenAdCo;
    /// By placement, the number of the only request that a reply may still settle.
    std::map<std::string, uint64_t, std::less<>> latestRequest;
};

}  // namespace game
