/*
 * Opens and closes advertisements through the SDK's `ADManager`, which is looked up for each call
 * because it may be gone. Rewarded requests are numbered by placement, and a reply counts only
 * while its request is the latest. Interstitials and the banner share one path, which opens a
 * placement if it is ready and waits for no reply. The channel decides whether rewards are granted
 * without any advertisement.
 */
#include "platform/bridge/KestAdsManager.h"

#include <cmath>

#include "core/UIHelper.h"
#include "engine/Application.h"
#include "platform/sdk/ADManager.h"
#include "platform/sdk/CoreManager.h"

namespace game {
namespace {

using Orvo::ADManager;
using Orvo::ADResult;

// Height over width of an upright 9:16 screen.
constexpr float screenRate169 = 1.7777778f;
/// Below this share a native square is not worth showing.
constexpr float SmallestShare = 0.2f;
// In pixels, kept free on each side within the square.
constexpr int SquareMargin = 20;

std::string_view NameOf(ADResult result) {
    if (result == ADResult::Success) return "Success";
    return result == ADResult::Failed ? "Failed" : "NotReady";
}

// The SDK's managers are gone while the game quits, and panels that close then still call.
bool IsReady(std::string_view adName) {
    const auto ads = ADManager::Instance();
    return ads && ads->IsAdReady(adName);
}

/// In pixels. A screen that is wider than 9:16 counts as that wide, and a taller one gives the square its extra height.
std::optional<int> NativeSquareSide(IVec2 screen, float rate) {
    const float aspect = static_cast<float>(screen.y) / static_cast<float>(screen.x);
    // A screen of 1200 by 1600 has the aspect 1.33 and counts as 900 wide, so a rate of 0.5 gives
    // a side of 450.
    const float baseWidth = aspect < screenRate169 ? std::nearbyint(static_cast<float>(screen.y) / screenRate169)
                                                   : static_cast<float>(screen.x);
    // A screen of 1000 by 2000 has the aspect 2, which adds 0.22: a rate of 0.5 becomes 0.72, and
    // the side 722. A rate of 1 or more is cut to the full width.
    const float share = Clamp01(aspect > screenRate169 && rate < 1 ? aspect - screenRate169 + rate : rate);
    if (share >= SmallestShare) return ToInt(share * baseWidth);
    Log::Info("=========> AD OpenLoadMsg heightRate:{0}, will not show", FloatText(share));
    return std::nullopt;
}

}  // namespace

void KestAdsManager::ShowRewardedVideoAd(std::string_view adName, const Action& successCallback,
                                         const Action& /*failCallback*/) {
    ShowAd(adName, successCallback, ShowAdFail);
}

void KestAdsManager::ShowAd(std::string_view adName, const Action& successCallback, const Action& failCallback) {
    if (GetChannel()) {
        if (successCallback) successCallback();
        return;
    }
    if (!IsReady(adName)) {
        Log::Error("沒有视频广告");
        if (failCallback) failCallback();
        return;
    }

    // The SDK calls every callback of the placement, so those of earlier requests must know to keep quiet.
    const std::string placement(adName);
    // Raised before the advertisement opens, so older callbacks are stale from here on. After a
    // double tap the first callback holds 1, finds 2 and returns; only the second settles.
    const uint64_t request = ++latestRequest[placement];
    // Everything is captured by value, because the reply can come after the caller's arguments are
    // gone.
    ADManager::Instance()->OpenAd(placement, [=, self = Ref(this)](ADResult result, const auto& /*info*/) {
        if (self->latestRequest[placement] != request) return;
        Log::Error("播放视频返回=>result：{0}", NameOf(result));
        if (result == ADResult::Success && successCallback) return successCallback();
        Log::Error("打开视频失败");
        if (failCallback) failCallback();
    });
}

void KestAdsManager::ShowAdFail() { UIHelper::Notify("广告正在加载中！", UIHelper::PopupMode::MoveUp); }

void KestAdsManager::ShowCutScreenAdDelay(std::string_view adName, bool delay, float delayTime) {
    if (!delay) return ShowNoRewardAd(adName);
    // The name is copied, since the routine outlives the view. A new handle replaces the old one
    // without stopping its routine, which still shows its advertisement.
    delayCutScreenAdCo = Run(ShowCutScreenAdAfter(std::string(adName), delayTime));
}

Routine KestAdsManager::ShowCutScreenAdAfter(std::string adName, float seconds) {
    co_await RealSeconds(seconds);
    ShowNoRewardAd(adName);
}

void KestAdsManager::StopCutScreenAdDelay() { delayCutScreenAdCo.Stop(); }

void KestAdsManager::ShowNoRewardAd(std::string_view adName) {
    const bool ready = IsReady(adName);
    Log::Error("Kest    {0} IsAdReady -> {1}", adName, ready ? "True" : "False");
    // One that is not ready is dropped, not tried again later.
    if (ready) ADManager::Instance()->OpenAd(adName);
}

void KestAdsManager::ShowBannerAd() {
    ShowNoRewardAd(ADManager::Banner);
    isBannerAdActive = true;
}

void KestAdsManager::CloseBannerAd() {
    CloseAd(ADManager::Banner);
    isBannerAdActive = false;
}

void KestAdsManager::ShowAds_Portrait(float rate) {
    // Closed first, so that the old square goes away even if the new one turns out too small to
    // show.
    CloseAd(NativeSquare);
    Log::Info("ADManger =========> AD OpenLoadMsg");
    const IVec2 screen = Screen::Size();
    const auto side = NativeSquareSide(screen, rate);
    const auto ads = ADManager::Instance();
    if (!side || !ads) return;

    // For the side 722 on a screen of 1000 by 2000, the content is 682 wide and high with its
    // corner at 159, 1298. It ends at 1980, 20 pixels above the bottom edge.
    const Vec2 size(*side - 2 * SquareMargin);
    const Vec2 corner((screen.x - *side) / 2 + SquareMargin, screen.y - *side + SquareMargin);
    const Vec2 window(screen);
    ads->OpenYsAd(NativeSquare, size.x, size.y, corner.x, corner.y, window.x, window.y);
}

void KestAdsManager::CloseAd(std::string_view adsName) {
    if (const auto ads = ADManager::Instance()) ads->CloseAd(adsName);
}

void KestAdsManager::ShowPushAds(Ref<UIRect> rect, std::string_view positionName) {
    if (const auto ads = ADManager::Instance()) ads->OpenYsAdWhenReady(rect, positionName);
}

bool KestAdsManager::GetChannel() const {
    const auto core = Orvo::CoreManager::Instance();
    // Without the SDK's core manager the answer is no, and rewards then need an advertisement.
    return core && (core->GetChannel() == "common" || GetTestChannel());
}

bool KestAdsManager::GetTestChannel() const {
    const auto core = Orvo::CoreManager::Instance();
    const std::string project = core ? core->GetPrjid() : "";
    Log::Info("项目id:{}", project);
    // The id is text, so the enumerator's number is compared as text. An empty id never matches.
    return project == std::to_string(static_cast<int>(ChanelType::TestProject));
}

bool KestAdsManager::CheckAdReady(std::string_view title) const {
    // `ShowAd` pays here without an advertisement, so there is nothing to wait for. The test
    // project is also paid that way, yet its answer still comes from the SDK.
    if (GetChannel() && !GetTestChannel()) return true;
    const bool ready = IsReady(title);
    Log::Info("{}", ready ? "广告准备完成" : "广告准备失败");
    return ready;
}

}  // namespace game
