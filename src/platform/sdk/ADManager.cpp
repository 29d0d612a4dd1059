/*
 * Opens and closes advertisements through Interface() and matches the replies that come back later
 * with the callbacks waiting for them. Callbacks are queued by placement name in three maps, for
 * results, for starts and for message advertisements. OnMessage routes a reply to its handler,
 * which takes the whole queue of that placement and calls it. Native advertisements are first
 * converted to whole screen pixels, and a fourth map holds the routines that wait for a placement
 * to become ready.
 */
#include "platform/sdk/ADManager.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "platform/sdk/ADAndroid.h"
#include "platform/sdk/NativeRect.h"
#include "platform/sdk/Replies.h"
#include "platform/sdk/SdkLog.h"
#include "platform/sdk/Sound.h"

namespace game::Orvo {
namespace {

constexpr SdkLog TraceAd("ADManger");
constexpr SdkLog TraceNative("AdManager");

/// A video reply with more fields than this is not one of ours.
constexpr int MaxVideoReplyFields = 5;

struct PixelRect {
    int width, height, x, y;
};

PixelRect ToPixels(const NativeRect& rect) {
    const NativeRect onScreen = rect.OnScreen();
    return {ToInt(onScreen.width), ToInt(onScreen.height), ToInt(onScreen.x), ToInt(onScreen.y)};
}

PixelRect ToPixelsTraced(const NativeRect& rect, const SdkLog& trace, std::string_view prefix) {
    trace("winSizeW:{0} winSizeH:{1}", FloatText(rect.winWidth), FloatText(rect.winHeight));
    const PixelRect pixels = ToPixels(rect);
    trace("{}w: {}  h:{}  x:{}  y:{}, {},{}", prefix, pixels.width, pixels.height, pixels.x, pixels.y, Screen::Width(),
          Screen::Height());
    return pixels;
}

// A widget that cannot be measured gives a rectangle of zeros instead of being left out, so the
// JSON keeps one entry for each widget.
std::string RectJson(Ref<UIRect> widget) {
    const auto measured = ConvertNativeParam(widget, TraceAd);
    const PixelRect pixels = measured ? ToPixels(*measured) : PixelRect{};
    return fmt::format(R"({{"w":{},"h":{},"x":{},"y":{}}})", pixels.width, pixels.height, pixels.x, pixels.y);
}

// Several callbacks may wait for one placement; they are kept in the order added, and one reply
// answers them all. An empty callback throws here, at the caller, not later when the reply
// arrives.
template <class Function>
void Append(std::map<std::string, std::vector<Function>>& waiting, TextArg placement, Function callback) {
    if (!callback) throw engine::Error("AddCallBackFun callBackFun is null !");
    waiting[std::string(placement)].push_back(std::move(callback));
}

/// Taken out before they are called, so that a callback can open its placement again.
template <class Function>
std::vector<Function> Take(std::map<std::string, std::vector<Function>>& waiting, const std::string& placement) {
    // extract removes the entry, so each callback is called at most once. A reply for a placement
    // nobody waits for is logged and yields an empty list.
    if (auto entry = waiting.extract(placement)) return std::move(entry.mapped());
    LogUnexpectedReply(fmt::format("about \"{}\"", placement));
    return {};
}

void CallAll(const auto& callbacks, const auto&... args) {
    for (const auto& callback : callbacks) Guarded([&] { callback(args...); });
}

}  // namespace

void ADManager::init() { CreateInterface<ADAndroid>(); }

// In the editor the answer is true without Interface() being asked.
bool ADManager::IsAdReady(TextArg adName) {
    return CurrentPlatform() == EditorPlatform || Interface().IsAdReady(adName);
}

void ADManager::OpenAd(TextArg adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    TraceAd("OpenAd : {}", adName);
    // A banner is passed on even when it is not ready. For other placements callBackFun gets
    // NotReady at once, inside this call, and adStartFun is dropped.
    if (!IsAdReady(adName) && adName != Banner) {
        if (callBackFun) callBackFun(ADResult::NotReady, std::nullopt);
        return;
    }
    if (callBackFun) {
        // Sound is muted only when a callback waits, because VideoCallBack turns it back on only
        // when it finds one.
        if (!Audio::Paused()) Sound::SoundMute();
        AddCallBackFun(adName, std::move(callBackFun));
    }
    if (adStartFun) AddPlayCallBackFun(adName, std::move(adStartFun));
    Interface().OpenAd(adName);
}

void ADManager::CloseAd(TextArg adName) {
    TraceAd("CloseAd : {}", adName);
    // Ends a pending OpenYsAdWhenReady for this placement; otherwise the advertisement could still
    // open after it was closed.
    if (const auto waiting = ysEnumDics.extract(std::string(adName))) waiting.mapped().Stop();
    Interface().CloseAd(adName);
}

void ADManager::AddCallBackFun(TextArg positionName, ADCallback callBackFun) {
    Append(callFunDt, positionName, std::move(callBackFun));
}

void ADManager::AddPlayCallBackFun(TextArg positionName, AdStartCallback callBackFun) {
    Append(callOnShowFunDt, positionName, std::move(callBackFun));
}

// Native advertisements

void ADManager::OpenAd(TextArg adName, float width, float height, float x, float y, float winSizeW, float winSizeH) {
    const PixelRect pixels = ToPixelsTraced({width, height, x, y, winSizeW, winSizeH}, TraceNative, "");
    OpenAd(adName, pixels.width, pixels.height, pixels.x, pixels.y);
}

void ADManager::OpenYsAd(TextArg adName, float width, float height, float x, float y, float winSizeW, float winSizeH) {
    const PixelRect pixels = ToPixelsTraced({width, height, x, y, winSizeW, winSizeH}, TraceAd, "openYsAd: ");
    OpenYsAd(adName, pixels.width, pixels.height, pixels.x, pixels.y);
}

void ADManager::OpenNativeAd(Ref<UIRect> rect, TextArg adName) {
    const auto at = ConvertNativeParam(rect, TraceAd);
    if (at) OpenAd(adName, at->width, at->height, at->x, at->y, at->winWidth, at->winHeight);
}

void ADManager::OpenYsAd(Ref<UIRect> rect, TextArg adName) {
    const auto at = ConvertNativeParam(rect, TraceAd);
    if (at) OpenYsAd(adName, at->width, at->height, at->x, at->y, at->winWidth, at->winHeight);
}

// Keeps the widget, not its measurements: OpenYsAd measures it when the advertisement is ready, so
// a widget that moved meanwhile is met at its new place. The overload below keeps the numbers it
// was given.
void ADManager::OpenYsAdWhenReady(Ref<UIRect> rect, TextArg positionName) {
    const std::string name(positionName);
    OpenWhenReady(name, [self = Ref(this), rect, name] { self->OpenYsAd(rect, name); });
}

void ADManager::OpenYsAdWhenReady(TextArg positionName, float width, float height, float x, float y, float winSizeW,
                                  float winSizeH) {
    const std::string name(positionName);
    OpenWhenReady(name, [=, self = Ref(this)] { self->OpenYsAd(name, width, height, x, y, winSizeW, winSizeH); });
}

void ADManager::OpenWhenReady(std::string positionName, std::function<void()> open) {
    RoutineHandle& waiting = ysEnumDics[positionName];
    // One wait for each placement: a second request is dropped while the first is running, and its
    // rectangle with it.
    if (waiting.IsRunning()) return TraceAd("Don't open same positionName repeated!");
    waiting = Run(ExecuteWhenAdReady(std::move(positionName), std::move(open)));
}

Routine ADManager::ExecuteWhenAdReady(std::string positionName, std::function<void()> open) {
    do {
        // Waits before the first check, so even a ready placement opens after a second. The pause
        // also keeps the erase below from running before OpenWhenReady has stored the handle in
        // that same map entry. There is no limit on the number of tries; CloseAd ends the wait.
        co_await Seconds(1);
    } while (!IsAdReady(positionName));
    TraceAd("ExecuteWhenAdReady callback");
    // Erased before open() runs, so that open() may queue the same placement again without its new
    // entry being removed here.
    ysEnumDics.erase(positionName);
    open();
}

// Waits for two kinds of reply: msgCallBack is optional and answered by MsgCallBack, while
// callBackFun is required, as an empty one throws before the request is sent, and is answered by
// VideoCallBack. Readiness is not checked.
void ADManager::ShowMsgAD(TextArg adName, Ref<UIRect> shown, const std::vector<Ref<UIRect>>& clickable,
                          ADCallback msgCallBack, ADCallback callBackFun) {
    if (msgCallBack) Append(msgCallFunDt, adName, std::move(msgCallBack));
    AddCallBackFun(adName, std::move(callBackFun));
    Sound::SoundStatus();

    const std::string showRect = RectJson(shown);
    std::vector<std::string> clickRects;
    for (const Ref<UIRect>& widget : clickable) clickRects.push_back(RectJson(widget));
    const std::string rectInfo =
        fmt::format(R"({{"showRect":{},"clickRect":[{}]}})", showRect, fmt::join(clickRects, ","));
    TraceAd("{}", rectInfo);
    Interface().ShowMsgAD(adName, rectInfo);
}

void ADManager::CloseMSGAD(TextArg adName) {
    TraceAd("ADManger CloseMSGAD : {}", adName);
    Interface().CloseMSGAD(adName);
}

std::optional<std::string> ADManager::GetNativeData(TextArg adName) {
    if (!IsAdReady(adName)) return std::nullopt;
    return Interface().GetNativeData(adName);
}

void ADManager::AdClicked(TextArg positionName) const {
    // Calls a copy, so the listener may replace or clear adClickFun while it runs.
    if (const auto listener = adClickFun) listener(positionName);
}

// Replies

bool ADManager::OnMessage(std::string_view method, const std::string& text) {
    return DispatchReply(*this, method, text,
                         {
                             {"VideoCallBack", &ADManager::VideoCallBack},
                             {"AdStart", &ADManager::AdStart},
                             {"MsgCallBack", &ADManager::MsgCallBack},
                             {"CoolSplashCallBack", &ADManager::CoolSplashCallBack},
                         });
}

void ADManager::VideoCallBack(const std::string& text) {
    TraceAd("VideoCallBack param = {}", text);
    // Fields are one more than separators: four separators make five fields and pass, five make
    // six and the reply is dropped before it is parsed.
    if (std::ranges::count(text, FieldSeparator) + 1 > MaxVideoReplyFields) return;
    const auto param = FromJson<ADParam>(text);
    TraceAd("positionName = {}", param.adName);

    const auto callbacks = Take(callFunDt, param.adName);
    // Without a waiting callback the sound is left alone, as this reply then belongs to no request
    // that muted it here.
    if (callbacks.empty()) return;
    TraceAd("ecpm = {}", param.ecpm);
    Sound::SoundOpen();
    CallAll(callbacks, param.GetResult(), param);
    TraceAd("openType = {}", param.openType);
}

void ADManager::AdStart(const std::string& text) {
    TraceAd("AdStart param = {}", text);
    if (IsBlank(text)) return;
    const auto [flag, placement] = SplitFields<2>(text);
    // The reply carries the flag first and the placement second; any flag but "true" reaches the
    // callbacks as false.
    CallAll(Take(callOnShowFunDt, placement), flag == "true", placement);
}

void ADManager::MsgCallBack(const std::string& text) {
    TraceAd("ADManager MsgCallBack param = {}", text);
    const auto param = FromJson<ADParam>(text);
    const auto callbacks = Take(msgCallFunDt, param.adName);
    // Sound comes back before the callbacks run, so a callback that opens another advertisement
    // can mute it again.
    if (!callbacks.empty()) Sound::SoundOpen();
    CallAll(callbacks, param.GetResult(), param);
}

void ADManager::CoolSplashCallBack(const std::string& text) {
    TraceAd("ADManager CoolSplashCallBack param = {}", text);
    const size_t end = text.find(FieldSeparator);
    // Without a separator, end is npos: the whole text is then read as the code, and the listener
    // gets an empty detail.
    CoolSplash status{ParseInt(text.substr(0, end)).value_or(-1)};
    // The cast accepts any number, so codes outside Show to OpenFail are turned into Error before
    // the listener sees them.
    if (status < CoolSplash::Show || status > CoolSplash::OpenFail) status = CoolSplash::Error;
    if (const auto listener = coolSplashCallBack) listener(status, end == text.npos ? "" : text.substr(end + 1));
}

}  // namespace game::Orvo
