#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ADBase.h"
#include "platform/sdk/ADParam.h"
#include "platform/sdk/MonoSingleton.h"

namespace game::Orvo {

enum class CoolSplash { Show, Error, Close, Loading, OpenSuccess, OpenFail };

/// There is no record when the placement was not even opened.
using ADCallback = std::function<void(ADResult, const std::optional<ADParam>&)>;
using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
using CoolSplashDelegate = std::function<void(CoolSplash status, const std::string& info)>;

/// The SDK's advertisements, by placement. The callbacks of one placement add up, and its next reply calls them all.
/// The game uses it through `KestAdsManager`.
class ADManager final : public MonoSingleton<ADManager, ADBase> {
public:
    static constexpr char ObjectName[] = "ADManager";
    static constexpr char Banner[] = "banner";

    void init() override;

    bool IsAdReady(TextArg adName);
    /// With a result callback the sound is paused until the reply. One that is not ready is answered inside this call;
    /// only the banner is opened all the same.
    void OpenAd(TextArg adName, ADCallback callBackFun = {}, AdStartCallback adStartFun = {});
    /// Also gives up waiting for the placement to become ready.
    void CloseAd(TextArg adName);

    // Both throw on an empty callback.
    void AddCallBackFun(TextArg positionName, ADCallback callBackFun);
    void AddPlayCallBackFun(TextArg positionName, AdStartCallback callBackFun);

    // Native advertisements: in screen pixels, in a window of any size, or over a widget.

    void OpenAd(TextArg adName, int width, int height, int x, int y) {
        Interface().OpenAd(adName, width, height, x, y);
    }
    void OpenYsAd(TextArg adName, int width, int height, int x, int y) {
        Interface().OpenYsAd(adName, width, height, x, y);
    }
    void OpenAd(TextArg adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
    void OpenYsAd(TextArg adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
    void OpenNativeAd(Ref<UIRect> rect, TextArg adName);
    void OpenYsAd(Ref<UIRect> rect, TextArg adName);
    // These two ask once a second.
    void OpenYsAdWhenReady(Ref<UIRect> rect, TextArg positionName);
    void OpenYsAdWhenReady(TextArg positionName, float width, float height, float x, float y, float winSizeW,
                           float winSizeH);

    /// One that the game draws itself, from `GetNativeData`.
    void ShowMsgAD(TextArg adName, Ref<UIRect> shown, const std::vector<Ref<UIRect>>& clickable, ADCallback msgCallBack,
                   ADCallback callBackFun);
    void CloseMSGAD(TextArg adName);
    /// Nothing unless the placement is ready.
    std::optional<std::string> GetNativeData(TextArg adName);

    void AdClicked(TextArg positionName) const;
    void RegisterAdClickedCallFun(std::function<void(TextArg)> listener) { adClickFun = std::move(listener); }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
    /// The reply reads "status#info", with the number of a `CoolSplash`.
    void SetCoolSplashCallBack(CoolSplashDelegate listener) { coolSplashCallBack = std::move(listener); }

    bool IsAdBeOpenInLevel(TextArg adName, int level) { return Interface().IsAdBeOpenInLevel(adName, level); }
    std::string GetAdPositionParam(TextArg adName, TextArg param) {
        return Interface().GetAdPositionParam(adName, param);
    }
    bool IsAdTypeExist(TextArg adType) { return Interface().IsAdTypeExist(adType); }
    int GetVideoLimitOpenNum() { return Interface().GetVideoLimitOpenNum(); }
    void OpenAutoPos(TextArg pos) { Interface().OpenAutoPos(pos); }
    void CloseAutoPos(TextArg pos) { Interface().CloseAutoPos(pos); }
    int GetBannerHeight() { return Interface().GetBannerHeight(Banner); }
    void SetWakeAdFlag(bool isHide) { Interface().SetHideAdFlag(isHide); }
    bool GetWakeAdFlag() { return Interface().GetHideAdFlag(); }
    void SetIsShowPcAd(bool isShow) { Interface().SetIsShowPcAd(isShow); }

private:
    template <class Function>
    using Waiting = std::map<std::string, std::vector<Function>>;

    bool OnMessage(std::string_view method, const std::string& text) override;
    void VideoCallBack(const std::string& text);
    void AdStart(const std::string& text);
    void MsgCallBack(const std::string& text);
    void CoolSplashCallBack(const std::string& text);

    void OpenWhenReady(std::string positionName, std::function<void()> open);
    Routine ExecuteWhenAdReady(std::string positionName, std::function<void()> open);

    Waiting<ADCallback> callFunDt;
    Waiting<AdStartCallback> callOnShowFunDt;
    Waiting<ADCallback> msgCallFunDt;
    std::function<void(TextArg)> adClickFun;
    CoolSplashDelegate coolSplashCallBack;
    std::map<std::string, RoutineHandle> ysEnumDics;
};

}  // namespace game::Orvo
