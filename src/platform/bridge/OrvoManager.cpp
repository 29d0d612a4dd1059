/*
 * Brings up the publisher's SDK at start-up and turns its text answers into typed values for the
 * game. Init() builds one persistent object, whose OnCreate gives CoreManager the game-system URL
 * and then initialises ADManager. The switch getters ask CoreManager anew on each call and cache
 * nothing. SDKConfigInit fills the fields that SetOrvoConfig guards against bad values, and
 * GetServerTime runs a routine that waits frame by frame and ends in one of its two callbacks.
 */
#include "platform/bridge/OrvoManager.h"

// Must stand before the include: it makes the unsuffixed pcre2 names mean the 8-bit library, which
// reads char text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cctype>

#include "engine/net/Http.h"
#include "engine/services/Device.h"
#include "engine/storage/Prefs.h"
#include "platform/bridge/KestAdsManager.h"
#include "platform/bridge/KestGameModule.h"
#include "platform/sdk/ADManager.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/CoreManager.h"
#include "platform/sdk/PayManager.h"

namespace game {
namespace {

using Orvo::CoreManager;

constexpr char GameSystemVersion[] = "2";
constexpr int GameConfigVersion = 1;

std::string Switch(std::string_view key) { return CoreManager::Instance()->getConfigSorplayValue(key); }

// Keeps "not a number" apart from 0, so that each caller chooses its own fallback:
// GetSpecialOfferShowTime passes the nothing on, GetCircleCutScreenTime turns it into 0.
std::optional<int> WholeSwitch(std::string_view key) {
    const std::string text = Switch(key);
    const auto value = ParseInt(text);
    if (!value) Log::Error("Kest    The switch \"{}\" is \"{}\", no whole number: its feature is off", key, text);
    return value;
}

/// A text that is not UTF-8, as one with a lone surrogate, counts as a match.
bool Matches(std::string_view pattern, std::string_view text) {
    const auto units = [](std::string_view view) { return reinterpret_cast<PCRE2_SPTR>(view.data()); };
    int error = 0;
    size_t errorOffset = 0;
    // PCRE2_UTF makes the pattern work on code points instead of bytes; without it, escapes above
    // \x{FF} would not compile in the 8-bit library. The owning pointers also free both objects
    // when the next check throws.
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(units(pattern), pattern.size(), PCRE2_UTF, &error, &errorOffset, nullptr), pcre2_code_free);
    // One offset pair is enough, as only the fact of a match is asked for and no group is read.
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    if (!code || !match) throw Error(fmt::format("Cannot compile the pattern {}", pattern));
    // Compares with PCRE2_ERROR_NOMATCH instead of testing for a positive count, so any other
    // error, such as invalid UTF-8, also answers true. Empty text answers false without a match
    // being tried.
    return !text.empty() &&
           pcre2_match(code.get(), units(text), text.size(), 0, 0, match.get(), nullptr) != PCRE2_ERROR_NOMATCH;
}

}  // namespace

void OrvoManager::Init() {
    // The exchange sets the flag and reads its old value in one step, so a second call returns
    // before it spawns another holder.
    if (std::exchange(*_init, true)) return;
    const Ref<Object> holder = Spawn("OrvoManager");
    holder->MakePersistent();
    holder->Add<OrvoManager>();
    holder->Add<KestAdsManager>();
    // Comes last, so that InitModule() runs when the other two components are already on the
    // holder.
    holder->Add<KestGameModule>()->InitModule();
}

void OrvoManager::OnCreate() {
    instance = this;
    const Device& device = Services::GetDevice();
    AppID = device.Setting("appId");
    AppKey = device.Setting("appKey");
    _gameSystemUrl = device.Setting("gameSystemUrl");
    // Only the starting value: the third field of the "sfsz" configuration replaces it when it is
    // not empty.
    _gameServerIp = device.Setting("gameServerUrl");

    CoreManager::Instance()->setGameSystemUrl(_gameSystemUrl, GameSystemVersion);
    Orvo::ADManager::Instance()->init();
    Log::Error("OrvoManager 初始化");
}

std::optional<int> OrvoManager::GetSpecialOfferShowTime() const {
    const auto seconds = WholeSwitch("jg");
    if (seconds) Log::Error("Kest    特殊奖励弹窗间隔{0}秒", *seconds);
    return seconds;
}

int OrvoManager::GetCircleCutScreenTime() const {
    // On these two channels the result is 0 whatever the switch says. The comparison relies on
    // GetChannel() returning lower case.
    if (const std::string channel = GetChannel(); channel == "vivo" || channel == "oppo") return 0;
    const auto seconds = WholeSwitch("cp");
    if (seconds) Log::Error("Kest    主动插屏间隔{0}秒", *seconds);
    return seconds.value_or(0);
}

std::string OrvoManager::GetChannel() const {
    std::string channel = CoreManager::Instance()->GetChannel();
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::ranges::transform(channel, channel.begin(), [](unsigned char letter) { return std::tolower(letter); });
    Log::Error("Kest    当前渠道为：{}", channel);
    return channel;
}

std::string OrvoManager::GetKestEmail() const { return Switch("Email"); }
std::string OrvoManager::GetAppName() const { return CoreManager::Instance()->GetAppName(); }
std::string OrvoManager::GetAppId() const { return CoreManager::Instance()->GetAppid(); }
std::string OrvoManager::GetPid() const { return CoreManager::Instance()->GetPrjid(); }
int OrvoManager::GetCurrentPlatform() const { return Orvo::CurrentPlatform(); }
// The comparison is exact: "true" or "1" counts as off.
bool OrvoManager::CheckOpenMoreActive() const { return Switch("isShowMore") == "True"; }

// The interval is parsed even when the switch is off, so time is filled in both cases and a bad
// interval throws in both. On a throw, time keeps its old value.
bool OrvoManager::CheckOpenCyclicCutScreenAd(float& time) const {
    const bool open = Switch("OpenCyclicAd") == "True";
    const auto seconds = ParseDouble(Switch("extrawinTimer"));
    if (!seconds) throw Error("The switch \"extrawinTimer\" is no number");
    time = static_cast<float>(*seconds);
    return open;
}

void OrvoManager::OpenUserAgreement() { CoreManager::Instance()->OpenUserAgreement(); }
void OrvoManager::OpenPrivacyPolicy() { CoreManager::Instance()->OpenPrivacyPolicy(); }
void OrvoManager::CloseAccount() { CoreManager::Instance()->CloseAccount(); }

void OrvoManager::OpenOppoMore() {
    Log::Error("Kest oppo 更多精彩");
    Orvo::PayManager::Instance()->OpenMoreGame();
}

void OrvoManager::WordFilterUpdate() { CoreManager::Instance()->wordFilterUpdate(); }

std::string OrvoManager::WordFilter(std::string_view sentence) const {
    return CoreManager::Instance()->wordFilter(sentence);
}

bool OrvoManager::TryGetExistSensitiveName(std::string& inputText) const {
    // WordFilter runs on the old text before the exchange stores its result, so typed holds what
    // the player entered and inputText the filtered text. If the filter turns "abc" into "a*c",
    // the answer is true.
    const std::string typed = std::exchange(inputText, WordFilter(inputText));
    return typed != inputText;
}

bool OrvoManager::TryGetEmoji(std::string_view inputText) const {
    // The first range is what UTF-16, the server's encoding, writes with surrogates. The last one is the dingbats.
    return Matches(R"([\x{10000}-\x{10FFFF}]|\p{Cs}|\p{Co}|\p{Cn}|[\x{2702}-\x{27B0}])", inputText);
}

void OrvoManager::SDKConfigInit(const std::function<void()>& callback) {
    // The configuration is read before callback runs, so callback already sees the new values.
    // After a failed load it still runs, with the fields unchanged.
    CoreManager::Instance()->InitGameConfig(GameConfigVersion, [self = Ref(this), callback](bool loaded) {
        if (loaded) {
            self->ReadGameConfig();
        } else {
            Log::Error("InitGameConfig 初始化失败");
        }
        if (callback) callback();
    });
}

void OrvoManager::ReadGameConfig() {
    const std::string values = CoreManager::Instance()->GetConfigValue("sfsz");
    if (values.empty()) return Log::Error("InitGameConfig sfsz 配置未获取到");
    // The position in the list decides the field: "2,x,host" sets _auditState to 2, leaves _openGM
    // alone because x is no number, and sets _gameServerIp to "host".
    for (int index = 0; const std::string& value : Split(values, ',')) SetOrvoConfig(index++, value);
}

// A value that cannot be used leaves the field as it was, and indexes above 2 are ignored.
void OrvoManager::SetOrvoConfig(int idx, std::string_view value) {
    if (idx == 0) _auditState = ParseInt(value).value_or(_auditState);
    if (idx == 1) _openGM = ParseInt(value).value_or(_openGM);
    if (idx == 2 && !value.empty()) _gameServerIp = value;
}

void OrvoManager::GetServerTime(std::function<void(double)> callback, std::function<void()> failCallBack) {
    Run(RequestServerTime(std::move(callback), std::move(failCallBack)));
}

// Takes both callbacks by value, because the routine outlives the call that started it; references
// could dangle after the first co_await.
Routine OrvoManager::RequestServerTime(std::function<void(double)> callback, std::function<void()> failCallBack) {
    // "getTime" is appended with no separator, so the configured URL has to end with its own
    // slash. An empty setting leaves the whole URL empty.
    HttpRequest request{.url = _gameSystemUrl.empty() ? "" : _gameSystemUrl + "getTime"};
    request.trustedCertificates = Services::GetDevice().Setting("trustedCertificates");
    Log::Info("开始获取“{}”的服务器时间（GMT DATE）", request.url);
    HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) co_await NextFrame();

    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        Log::Error("请求服务器时间出错：{},True", response.ErrorText());
    } else if (response.body.empty()) {
        Log::Error("请求服务器时间 DATE is null");
    } else if (const auto unixMilliseconds = ParseInt64(response.body)) {
        // Dividing after the cast keeps the fraction: 1700000000500 milliseconds become
        // 1700000000.5 seconds.
        if (callback) callback(static_cast<double>(*unixMilliseconds) / 1000);
        // Leaves before the shared failure call below, which the other three branches fall through
        // to.
        co_return;
    } else {
        Log::Error("请求服务器时间出错：the answer is no whole number,True");
    }
    if (failCallBack) failCallBack();
}

// Stores 1 or -1, so a saved "no" differs from a stored 0.
void OrvoManager::SetIsUseLocalTime(bool value) { Prefs::SetInt(UseLocalTimeKey, value ? 1 : -1); }

}  // namespace game
