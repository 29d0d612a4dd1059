/*
 * Holds the table of methods that the publisher answers and picks the entry for a call by name and
 * argument kinds. Small factories such as `Answer`, `Do` and `Reply` build the functions, and each
 * group function returns families of names that share one. The first lookup gathers the groups
 * into one map, which is kept from then on. A method either returns its value at once or returns
 * null and posts its outcome as a message to a named object. The functions keep no state of their
 * own: they read and change the `Publisher` passed to them.
 */
#include "host/PublisherMethods.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Device.h"
#include "host/Publisher.h"
#include "host/Settings.h"

namespace host {
namespace {

using namespace engine;
using namespace std::string_literals;
using Arguments = const BridgeArguments&;

/// A letter for each alternative of `BridgeValue`: null, text, int, long, double, bool, map.
constexpr std::string_view KindLetters = "0sildbm";
// Only the count is checked here. The order of the letters must follow the alternatives too,
// because a letter is picked by the variant's index.
static_assert(KindLetters.size() == std::variant_size_v<BridgeValue>);

/// Methods that take and do the same. `kinds` has a letter for each argument, and "|" between overloads.
struct Family {
    std::vector<std::string_view> names;
    std::string_view kinds;
    // Left empty by the families that give only names and kinds. Their calls are still checked
    // against `kinds`, and then answered with null.
    PublisherMethod run;
};

// Null is accepted where a text is wanted, so the argument may hold no string. It then reads as
// empty text, where `std::get` would throw.
std::string TextAt(Arguments arguments, size_t index) {
    const std::string* text = std::get_if<std::string>(&arguments.at(index));
    return text ? *text : std::string();
}

// The closure holds its own copy of the result, since it outlives the argument and may be called
// many times.
PublisherMethod Answer(const BridgeValue& result) {
    return [result](Publisher&, Arguments) { return result; };
}

// The setting is looked up at each call, not when the table is built, so the table holds no old
// value. Only the pointer to the name is kept, so pass a string literal.
PublisherMethod AnswerSetting(const char* name) {
    return [name](Publisher& self, Arguments) { return self.device.Setting(name); };
}

// Adapts an action without a result to the table's signature. The null it returns is the same
// answer that an empty function gets in `CallActivity`.
PublisherMethod Do(std::function<void(Publisher&, Arguments)> action) {
    return [action = std::move(action)](Publisher& self, Arguments arguments) {
        action(self, arguments);
        return BridgeValue();
    };
}

PublisherMethod OpenSetting(const char* name) {
    return Do([name](Publisher& self, Arguments) { self.device.OpenUrl(self.device.Setting(name)); });
}

// The text is copied into the closure, but the object and method names are kept as pointers and
// must be literals. The arguments of the call are ignored, so each call posts the same message.
PublisherMethod Reply(const char* object, const char* method, const std::string& text) {
    return Do([=](Publisher&, Arguments) { Messages::Post(object, method, text); });
}

PublisherMethod CoreReply(const char* method, const std::string& text) { return Reply("CoreManager", method, text); }

/// There is no game-system server behind a desktop, and saying so frees the caller's callback.
PublisherMethod ServerRefuses(const char* action) { return CoreReply("ReportUserDataCallBack", action + "#false#{}"s); }

/// The player's account is this device.
void LogIn(Publisher& self, Arguments) {
    // The text has the same three parts as those of `ServerRefuses`, parted by "#": the action,
    // whether it succeeded, and a JSON body.
    Messages::Post(
        "CoreManager", "ReportUserDataCallBack",
        R"(login#true#{"body":{"player":{"loginId":")" + self.device.UniqueIdentifier() + R"(","itemList":{}}}})");
}

// An unknown name gives empty text, not an error. With the default settings "jg" gives "600" and a
// null name is looked up as "".
BridgeValue Switch(Publisher& self, Arguments arguments) {
    const auto found = self.settings.switches.find(TextAt(arguments, 0));
    return found != self.settings.switches.end() ? found->second : "";
}

BridgeValue WholeScreen(Publisher&, Arguments) {
    return fmt::format(R"({{"left":0,"top":0,"right":{},"bottom":{}}})", Screen::Width(), Screen::Height());
}

/// Android's own, rather than the publisher's. Only values cross the bridge, so a text stands for the resolver.
std::vector<Family> SecureSettings() {
    // The argument at index 0 is the resolver's text and is not looked at. Index 1 names the
    // setting, and any name but "android_id" gives null.
    const auto read = [](Publisher& self, Arguments arguments) {
        return TextAt(arguments, 1) == "android_id" ? self.device.UniqueIdentifier() : BridgeValue();
    };
    return {{{"getContentResolver"}, "", Answer("resolver"s)}, {{"getString"}, "ss", read}};
}

// These answer at once through their return value. The ones built with `Answer` are the same for
// each call, while the lambdas and `AnswerSetting` read the settings or the device at the time of
// the call.
std::vector<Family> CoreQueries() {
    return {
        {{"getChannel"}, "", [](Publisher& self, Arguments) { return self.settings.channel; }},
        {{"getPrjid"}, "", [](Publisher& self, Arguments) { return self.settings.projectId; }},
        {{"getUuid", "getAndroidId"}, "", [](Publisher& self, Arguments) { return self.device.UniqueIdentifier(); }},
        {{"getAppName"}, "", Answer("Tidy Diner"s)},
        {{"getVerName"}, "", Answer("1.0"s)},
        {{"getOpenGLVersion"}, "", Answer("3.0"s)},
        {{"getAppid"}, "", AnswerSetting("appId")},
        {{"getAppKey"}, "", AnswerSetting("appKey")},
        {{"getPkgName"}, "", AnswerSetting("packageName")},
        {{"getScreenSafeRect"}, "", WholeScreen},
        {{"getLsn", "getCLsn", "getImsi", "getImei", "getOaid", "getBuyChannel", "getBuyUserId", "getUpdateInfo",
          "getKestid", "getLaunchOption", "getCity", "getIp"},
         "",
         Answer(""s)},
        {{"getNetState", "getQuestionResState", "getSurveyResState", "authState", "openZfbDp", "getIsHarmonyOs"},
         "",
         Answer(0)},
        {{"getAuditSwitch", "checkHasCutout", "openNotificationSettings"}, "", Answer(false)},
        {{"getCustomSwitch", "getConfigValue", "getConfigSorplayValue"}, "s", Switch},
        {{"getAssetsFileData"}, "s", Answer(""s)},
        {{"wordFilter"}, "s", [](Publisher&, Arguments arguments) { return TextAt(arguments, 0); }},
        {{"isExistModule", "identityCardVerification", "grantedPermission"}, "s", Answer(false)},
        {{"openDeepLink"}, "s", Answer(0)},
        {{"getHostUrl"}, "ss", Answer(""s)},
    };
}

std::vector<Family> CoreCommands() {
    // Reads the first argument only, so it serves the families with one text and with two alike.
    // The second text is ignored.
    const auto openUrl = Do([](Publisher& self, Arguments arguments) { self.device.OpenUrl(TextAt(arguments, 0)); });
    // The kinds "|s|ss" of "openFeedback" begin with an empty overload, which is the call without
    // arguments. This relies on `Split` keeping empty pieces, as do the families whose kinds are
    // "".
    return {
        {{"d"}, "ss", Do([](Publisher&, Arguments line) { Log::Info("[{}] {}", TextAt(line, 0), TextAt(line, 1)); })},
        {{"openUserAgreement", "openUserAgreementNoCompany", "openUserAgreementByWeb"},
         "",
         OpenSetting("userAgreementUrl")},
        {{"openPrivacyPolicy"}, "", OpenSetting("privacyPolicyUrl")},
        {{"openUrl", "openInnerUrl"}, "s", openUrl},
        {{"openDialogWeb", "openActivityWeb"}, "ss", openUrl},
        {{"openActivityPage", "openActivityNotice", "openRank", "closeAccount", "wordFilterUpdate", "showZTDebugDialog",
          "gameHolidays", "getLocationInfo", "openDB", "openAuth"},
         ""},
        {{"setGameName", "setSceneName", "setNodeInfo", "setAccountId", "pullLaunchAppList", "OpenWebGLGame",
          "reportAbTestAction"},
         "s"},
        {{"openFeedback"}, "|s|ss"},
        {{"openMarketPlus"}, "ss"},
        {{"openClientCenter"}, "ssb"},
        {{"setGameSystemUrl"}, "s|ss"},
        {{"setLogFlag", "setAuthForceClose", "setDebug"}, "b"},
        {{"sumbitRankData"}, "siiii"},
        {{"notifyNotification"}, "islim"},
        {{"cancleNotification"}, "i"},
    };
}

// A caller gets null back from each of these and must wait for the posted message. For example,
// "gameSystemBind" posts "bind#false#{}" to "CoreManager". The query takes the same path as the
// login, so its reply also begins with "login".
std::vector<Family> CoreRequests() {
    return {
        {{"initGameConfig"}, "i", CoreReply("GetGameConfigCallBack", "0")},
        {{"openQuestionH5"}, "s", CoreReply("GetQuestionDataCallBack", "close#0")},
        {{"getQuestionWinConfig"}, "", CoreReply("GetQuestionDataCallBack", "queryPopList#")},
        {{"getVerForNet"}, "", CoreReply("GetQuestionDataCallBack", "downComplete#")},
        {{"openSurveyH5"}, "s", CoreReply("GetSurveyDataCallBack", "close#0")},
        {{"getSurveyWinConfig"}, "", CoreReply("GetSurveyDataCallBack", "queryPopList#")},
        {{"getSurveyVerForNet"}, "", CoreReply("GetSurveyDataCallBack", "downComplete#")},
        {{"openQuestionnaire"}, "s", CoreReply("QuestionnaireCallBack", "false")},
        {{"certification"}, "ss", CoreReply("AuthCertifyCallBack", "-1#unavailable#0")},
        {{"requestPermissions"}, "s", CoreReply("RequestPermissionsCallBack", R"({"status":-1,"list":[]})")},
        {{"getAccountLevel", "getAccountInfo"}, "", CoreReply("AccountLevelCallBack", "")},
        {{"pushSubscribe"}, "sss", CoreReply("PushCallBack", "subscribe#-1#unavailable")},
        {{"pushCancel"}, "s", CoreReply("PushCallBack", "cancel#-1#unavailable")},
        {{"gameSystemLogin"}, "sssiiiissss|sssiiiimsss", Do(LogIn)},
        {{"gameSystemQuery"}, "ssssiiiissss|ssssiiiimsss", Do(LogIn)},
        {{"gameSystemReport"}, "siiisss|siiimss", ServerRefuses("report")},
        {{"gameSystemBind"}, "sssssi", ServerRefuses("bind")},
        {{"gameSystemServerTime"}, "", ServerRefuses("getTime")},
        {{"gameSystemFlushAesKey"}, "", ServerRefuses("aes")},
        {{"reportUserData"}, "s", ServerRefuses("update")},
        {{"getReportUserData"}, "", ServerRefuses("getinfo")},
        {{"getMailConfig"}, "s", ServerRefuses("mail")},
        {{"getBlackConfig"}, "s", ServerRefuses("black")},
        {{"getLoginNoticeConfig"}, "", ServerRefuses("loginNotice")},
        {{"getGameNoticeConfig"}, "", ServerRefuses("gameNotice")},
    };
}

// The flag is read with a plain `std::get<bool>`, because the kind "b" admits nothing but a bool,
// not even null. `getHideAdFlag` gives it back as the int 1 or 0, so the two methods differ in
// type.
std::vector<Family> Advertisements() {
    return {
        {{"openAd"}, "s", Do([](Publisher& self, Arguments arguments) { self.OpenAd(TextAt(arguments, 0)); })},
        {{"isAdReady"}, "s", [](Publisher& self, Arguments arguments) { return self.IsAdReady(TextAt(arguments, 0)); }},
        {{"setHideAdFlag"}, "b", Do([](Publisher& self, Arguments flag) { self.hidesAds = std::get<bool>(flag[0]); })},
        {{"getHideAdFlag"}, "", [](Publisher& self, Arguments) { return self.hidesAds ? 1 : 0; }},
        {{"openYsAd"}, "siiii|siiiii"},
        {{"closeAd", "closeMSGAD", "openAutoPos", "closeAutoPos"}, "s"},
        {{"showMsgAD"}, "ss"},
        {{"isAdBeOpenInLevel"}, "si", Answer(true)},
        {{"isAdTypeExist"}, "s", Answer(true)},
        {{"getAdPositionParam"}, "ss", Answer(""s)},
        {{"getNativeData"}, "s", Answer(""s)},
        {{"getVideoLimitOpenNum"}, "", Answer(0)},
        {{"getBannerHeight"}, "s", Answer(0)},
    };
}

/// Taken, and sent nowhere.
std::vector<Family> Analytics() {
    return {
        {{"TJCustomEvent"}, "s|ss|sm"},
        {{"TJEventValue"}, "smi"},
        {{"startLevel", "onPageStart", "onPageEnd", "TJChargeResult", "setTjParameter", "setTrackArtifact",
          "setCommonParameter", "setALiYunUpData"},
         "s"},
        {{"finishLevel", "failLevel"}, "ss"},
        {{"TJPay"}, "ddi"},
        {{"TJPayAndBuy"}, "dsidi"},
        {{"TJPayCharge"}, "sii|s"},
    };
}

// "isMoreGameBtn" is true exactly when "moreGamesUrl" has a value, which is the address that
// "openMoreGame" opens. Keep both on the same setting, or the button could show with nothing to
// open.
std::vector<Family> ToolsAndDialogs() {
    return {
        {{"applicationExit"}, "", Do([](Publisher&, Arguments) { Application::Quit(); })},
        {{"shockPhone", "setKeyEnable", "openExitGame", "openAppraise"}, ""},
        {{"shockPhoneTime"}, "l"},
        {{"showToast", "openMarket"}, "s"},
        {{"isSupportExit"}, "", [](Publisher& self, Arguments) { return self.settings.supportsExit; }},
        {{"isMoreGameBtn"},
         "",
         [](Publisher& self, Arguments) { return !self.device.Setting("moreGamesUrl").empty(); }},
        {{"openMoreGame"}, "", OpenSetting("moreGamesUrl")},
        {{"login"}, "i", Reply("SocialManager", "LoginCallBack", "false")},
        {{"getUserInfo"}, "i", Reply("SocialManager", "GetUserInfoCallBack", "#false")},
        {{"openWxCustomer"}, "ss", Reply("SocialManager", "WxConsumerCallBack", "-1#unavailable")},
        {{"share"}, "m"},
    };
}

// One name's entry, with its kinds already split: "siiii|siiiii" becomes two overloads that share
// one function.
struct Method {
    std::vector<std::string> overloads;
    PublisherMethod run;
};

// The keys are views of the string literals in the group functions, so they stay valid after the
// temporary vectors are gone. A name built at run time would dangle here. A name listed twice
// keeps only its last family, so all overloads of a name belong in one family.
std::map<std::string_view, Method> AllMethods() {
    std::map<std::string_view, Method> methods;
    for (const auto group :
         {SecureSettings, CoreQueries, CoreCommands, CoreRequests, Advertisements, Analytics, ToolsAndDialogs}) {
        for (const Family& family : group()) {
            for (const std::string_view name : family.names) methods[name] = {Split(family.kinds, '|'), family.run};
        }
    }
    return methods;
}

/// Null stands in for a text or a map.
bool Fits(char wanted, char given) { return wanted == given || (given == '0' && (wanted == 's' || wanted == 'm')); }

}  // namespace

// Spells the arguments as letters and takes the first overload that fits. A text and a null give
// "s0", which fits "ss" and also "sm". The returned reference points into the static map, so it
// stays valid after the call.
const PublisherMethod& FindPublisherMethod(std::string_view name, const BridgeArguments& arguments) {
    static const auto methods = AllMethods();
    std::string kinds;
    for (const BridgeValue& argument : arguments) kinds += KindLetters[argument.index()];

    if (const auto found = methods.find(name); found != methods.end()) {
        for (const std::string& overload : found->second.overloads) {
            // `std::ranges::equal` also compares the lengths, so a missing or an extra argument
            // fits no overload. The order of its ranges matters to `Fits`: the wanted letter comes
            // first, the given one second.
            if (std::ranges::equal(overload, kinds, Fits)) return found->second.run;
        }
    }
    // The kinds in the message tell a wrong signature from an unknown name: "getHostUrl" called
    // with one text is reported as getHostUrl(s).
    throw Error(fmt::format("The publisher has no method {}({})", name, kinds));
}

}  // namespace host
