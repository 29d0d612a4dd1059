#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/AccountType.h"
#include "platform/sdk/CoreBase.h"
#include "platform/sdk/Json.h"
#include "platform/sdk/MonoSingleton.h"
#include "platform/sdk/Records.h"
#include "platform/sdk/ReplyQueues.h"
#include "platform/sdk/SdkLog.h"

namespace game::Orvo {

enum class SurveyResState { UnLoad, Loading, Loaded, LoadFail };

using GameConfigCallback = std::function<void(bool result)>;
using ApkUpdateCallback = std::function<void(const UpdateInfo&)>;
using QuestionCallback = ReplyQueues::Answer;
using SurveyCallback = ReplyQueues::Answer;
using ReportUserDataCallback = ReplyQueues::Answer;
/// Takes the code, the whole reply and its last field.
using AuthCertifyCallback = std::function<void(int, const std::string&, int)>;
using PushCallback = std::function<void(int code, const std::string& message)>;

/// The SDK's core services: the channel, its switches and pages, accounts, and the SDK's log. It keeps the callbacks of
/// the requests that the Android side answers later. A reply that is malformed throws, and its request goes on waiting.
class CoreManager final : public MonoSingleton<CoreManager, CoreBase> {
public:
    static constexpr char ObjectName[] = "CoreManager";
    static constexpr char Tag[] = "CoreManager";

    void init() override;

    // Passed on

#define SDK_CALL SDK_FORWARD
#include "platform/sdk/CoreForwards.def"

    void OpenFeedback(TextArg loginId, TextArg title) { Interface().OpenFeedback(loginId, title); }
    void OpenClientCenter(TextArg title, TextArg loginId) { Interface().OpenClientCenter(title, loginId); }
    void JumpComment() { Interface().JumpComment(); }
    std::string GetBuyChannel() { return Interface().getBuyChannel(); }
    std::string GetBuyUserId() { return Interface().getBuyUserId(); }
    std::string GetKestid() { return Interface().getKestid(); }
    std::string GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
    std::string GetGameConfigValue(TextArg key) { return GetConfigValue(key); }
    int GetNetState() { return Interface().GetNetState(); }
    bool GetAuditSwitch() { return Interface().GetAuditSwitch(); }
    bool GetIsHarmonyOs() { return Interface().GetIsHarmonyOs(); }
    bool SpecialScreenCheck() { return Interface().SpecialScreenCheck(); }
    bool Fastmark() { return Interface().Fastmark(); }
    bool IsExistModule(TextArg moduleName) { return Interface().IsExistModule(moduleName); }
    int GetAuthSwith() { return Interface().GetAuthState(); }
    SurveyResState getQuestionResState() { return SurveyResState{Interface().getQuestionResState()}; }
    SurveyResState getSurveyResState() { return SurveyResState{Interface().getSurveyResState()}; }
    bool openDeepLink(TextArg openUrl) { return Interface().openDeepLink(openUrl) == 1; }
    bool openZfbDp() { return Interface().openZfbDp() == 1; }
    void CancleNotificationAll() { Interface().CancleNotificationAll(); }
    void setGameSystemUrl(TextArg url, TextArg version) { Interface().setGameSystemUrl(url, version); }
    void CloseAutoAlertUserAuth() { Interface().closeAutoAlertUserAuth(); }
    void RealNameAuthStart() { Interface().realNameAuthStart(); }
    void SetServeTimeUrl(TextArg url) { Interface().SetServeTimeUrl(url); }
    void InitMockConfig(TextArg appId, TextArg prjId, TextArg appKey) {
        Interface().InitMockConfig(appId, prjId, appKey);
    }

    // Answered at once. Each throws when the Android side's text is malformed.

    UpdateInfo GetUpdateInfo();
    TextMap GetLaunchOption();
    /// This channel's value in the packaged GameConfig.xml, or "".
    std::string getGameConfigXmlByKey(TextArg key);
    SafeArea GetScreenSafeRect();
    /// False for a rectangle that is on no canvas.
    bool SafeAreaCheck(Ref<UIRect> trans);

    // Answered later, one of a kind at a time: a new request replaces the callback of the one before.

    void InitGameConfig(int version, GameConfigCallback callback);
    void SetOnNewConfigFectched(GameConfigCallback callback) { getGameConfigCallFun = std::move(callback); }
    void SetApkUpdateInfoCallBack(ApkUpdateCallback callback) { apkUpdateCallback = std::move(callback); }
    void GetServerTime(std::function<void(const std::string&)> callback);
    void AuthCertify(TextArg name, TextArg cardId, AuthCertifyCallback callback);
    void RequestPermission(const std::vector<std::string>& per, std::function<void(bool, const Permission&)> callback);
    void OpenQuestionnaire(TextArg url, std::function<void(bool)> callback);
    void GetAccountLevel(std::function<void(bool, const std::string&)> callback);
    void GetAccountInfo(std::function<void(bool, const Json&)> callback);

    // These two throw while a request of their kind is waiting.
    void PushSubscribe(int pushId, const PushBody& pushBody, const PushPolicy& pushPolicy, PushCallback callBack);
    void PushCancel(int pushId, PushCallback callBack);

    // Answered later, in the order of the requests.

    void SetQuestionCallBack(TextArg action, QuestionCallback callback);
    void openQuestionH5(TextArg winId, QuestionCallback callback);
    void getQuestionWinConfig(QuestionCallback callback);
    void getVerForNet(QuestionCallback callback);

    void SetSurveyCallBack(TextArg action, SurveyCallback callback);
    void openSurveyH5(TextArg winId, SurveyCallback callback);
    void getSurveyWinConfig(SurveyCallback callback);
    void getSurveyVerForNet(SurveyCallback callback);

    void SetReportUserDataCallback(TextArg action, ReportUserDataCallback callback);
    void ReportUserData(TextArg userId, TextArg json, ReportUserDataCallback callback);
    void GetReportUserData(TextArg userId, ReportUserDataCallback callback);
    void gameSystemLogin(TextArg openId, TextArg wxName, TextArg wxHead, AccountType accountType, int lv, int level,
                         int gold, MapArg itemList, ReportUserDataCallback callback);
    void gameSystemLogin(TextArg openId, TextArg wxName, TextArg wxHead, AccountType accountType, int lv, int level,
                         int gold, TextArg itemList, bool force, ReportUserDataCallback callback);
    void gameSystemExchangeData(TextArg newLoginId, int oldLv, int oldLevel, int oldGold, TextArg oldItemList,
                                TextArg newOpenId, TextArg newWxName, TextArg newWxHead,
                                ReportUserDataCallback callback);
    void gameSystemQuery(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemQuery(TextArg loginId, AccountType accountType, TextArg itemList, ReportUserDataCallback callback);
    void gameSystemQuery(TextArg loginId, MapArg itemList, ReportUserDataCallback callback);
    void gameSystemReport(TextArg loginId, int lv, int level, int gold, MapArg itemList, TextArg goldLog,
                          TextArg toolLog, ReportUserDataCallback callback);
    void gameSystemReport(TextArg loginId, int lv, int level, int gold, TextArg itemList, TextArg goldLog,
                          TextArg toolLog, ReportUserDataCallback callback);
    void gameSystemReport(TextArg loginId, int lv, int level, int gold, TextArg itemList,
                          ReportUserDataCallback callback);
    void gameSystemBind(TextArg loginId, TextArg accountId, TextArg verifyCode, TextArg accountHead,
                        TextArg accountName, AccountType accountType, ReportUserDataCallback callback);
    void gameSystemInviteShare(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemInviteAward(TextArg loginId, TextArg posId, ReportUserDataCallback callback);
    void gameSystemGiftPanel(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemGiftShare(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemGiftEnter(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemGiftAward(TextArg loginId, TextArg awardType, TextArg giftId, TextArg shareGiftInfo,
                             ReportUserDataCallback callback);
    void gameSystemUpdateWxInfo(TextArg loginId, TextArg wxName, TextArg wxHead, ReportUserDataCallback callback);
    void gameSystemGetRankConfig(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemUpdateRankScore(TextArg loginId, TextArg rankId, int score, ReportUserDataCallback callback);
    void gameSystemGetRankList(TextArg loginId, TextArg rankId, int pageNum, ReportUserDataCallback callback);
    void gameSystemLockLogin(TextArg loginId, ReportUserDataCallback callback);
    void gameSystemGetServerTime(ReportUserDataCallback callback);
    void gameSystemFlushAesKey(ReportUserDataCallback callback);
    void GetMailConfig(TextArg userId, ReportUserDataCallback callback);
    void GetBlackConfig(TextArg userId, ReportUserDataCallback callback);
    void GetLoginNoticeConfig(ReportUserDataCallback callback);
    void GetGameNoticeConfig(ReportUserDataCallback callback);

private:
    static constexpr float HeartbeatSeconds = 1;

    void OnFrame() override;
    bool OnMessage(std::string_view method, const std::string& text) override;

    /// Queues the callback of a request to the server, and answers the interface to send it through.
    CoreBase& Expecting(TextArg action, ReportUserDataCallback callback);
    void ExpectPush(const std::string& action, PushCallback callBack);

    void GetGameConfigCallBack(const std::string& text);
    void GetQuestionDataCallBack(const std::string& text);
    void GetSurveyDataCallBack(const std::string& text);
    void ApkUpdateCallBack(const std::string& text);
    void ReportUserDataCallBack(const std::string& text);
    void DataCallBack(const std::string& text);
    void AuthCertifyCallBack(const std::string& text);
    void RequestPermissionsCallBack(const std::string& text);
    void QuestionnaireCallBack(const std::string& text);
    void AccountLevelCallBack(const std::string& text);
    void PushCallBack(const std::string& text);
    void GetSceneNameCallBack(const std::string& text);

    float timer = HeartbeatSeconds;

    GameConfigCallback getGameConfigCallFun;
    ApkUpdateCallback apkUpdateCallback;
    std::function<void(const std::string&)> dataCallFun;
    AuthCertifyCallback authCertifyCallBack;
    std::function<void(bool, const Permission&)> requestPermissionCallBack;
    std::function<void(bool)> _surveyCallback;
    std::function<void(bool, const std::string&)> _accountLevelCallBack;
    std::function<void(bool, const Json&)> _accountInfoCallBack;
    std::map<std::string, PushCallback> _pushCallBack;

    ReplyQueues dicQuestionFunc;
    ReplyQueues dicSurveyFunc;
    ReplyQueues reportUserDataCallback;
};

inline constexpr SdkLog TraceCore(CoreManager::Tag);

}  // namespace game::Orvo
