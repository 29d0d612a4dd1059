#include "platform/sdk/CoreManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/sdk/CoreAndroid.h"
#include "platform/sdk/SdkLog.h"
#include "platform/sdk/TimerTask.h"

namespace game::Orvo {
namespace {

// The actions of questionnaires and surveys.
constexpr char PageClosed[] = "close";
constexpr char PagesListed[] = "queryPopList";
constexpr char PagesDownloaded[] = "downComplete";

void AnswerPageRequest(ReplyQueues& queues, const std::string& text) {
    const auto [action, info] = SplitFields<2>(text);
    const auto startsCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };
    const bool succeeded = action == PageClosed ? info != "0" : std::ranges::count_if(info, startsCharacter) >= 2;
    queues.AnswerOldest(action, succeeded, info);
}

}  // namespace

void CoreManager::init() { CreateInterface<CoreAndroid>(); }

void CoreManager::OnFrame() {
    timer -= Time::Delta();
    if (timer > 0) return;
    timer = HeartbeatSeconds;
    TimerTask::InitTimer();
}

// Requests

void CoreManager::InitGameConfig(int version, GameConfigCallback callback) {
    getGameConfigCallFun = std::move(callback);
    Interface().InitGameConfig(version);
}

void CoreManager::GetServerTime(std::function<void(const std::string&)> callback) {
    dataCallFun = std::move(callback);
    Interface().GetServerTime();
}

void CoreManager::AuthCertify(TextArg name, TextArg cardId, AuthCertifyCallback callback) {
    authCertifyCallBack = std::move(callback);
    Interface().AuthCertify(name, cardId);
}

void CoreManager::RequestPermission(const std::vector<std::string>& per,
                                    std::function<void(bool, const Permission&)> callback) {
    const std::string joined = fmt::format("{}", fmt::join(per, "#"));
    TraceCore("CoreManager RequestPermission per = {}", joined);
    requestPermissionCallBack = std::move(callback);
    Interface().RequestPermission(joined);
}

void CoreManager::OpenQuestionnaire(TextArg url, std::function<void(bool)> callback) {
    _surveyCallback = std::move(callback);
    Interface().OpenQuestionnaire(url);
}

void CoreManager::GetAccountLevel(std::function<void(bool, const std::string&)> callback) {
    _accountLevelCallBack = std::move(callback);
    Interface().GetAccountLevel();
}

void CoreManager::GetAccountInfo(std::function<void(bool, const Json&)> callback) {
    _accountInfoCallBack = std::move(callback);
    Interface().GetAccountInfo();
}

void CoreManager::ExpectPush(const std::string& action, PushCallback callBack) {
    if (!_pushCallBack.emplace(action, std::move(callBack)).second) {
        throw engine::Error(fmt::format("The push request {} is still waiting for its reply", action));
    }
}

void CoreManager::PushSubscribe(int pushId, const PushBody& pushBody, const PushPolicy& pushPolicy,
                                PushCallback callBack) {
    Log::Info("PushSubscribe pushId = {}", pushId);
    ExpectPush("subscribe", std::move(callBack));
    const std::string body = JsonEscaped(ToJson(pushBody));
    const std::string policy = JsonEscaped(ToJson(pushPolicy));
    TraceCore("PushSubscribe body = ({} bytes)", body.size());
    TraceCore("PushSubscribe policy = {}", policy);
    Interface().PushSubscribe(std::to_string(pushId), body, policy);
}

void CoreManager::PushCancel(int pushId, PushCallback callBack) {
    ExpectPush("cancel", std::move(callBack));
    Log::Info("PushCancel pushId = {}", pushId);
    Interface().PushCancel(std::to_string(pushId));
}

void CoreManager::SetQuestionCallBack(TextArg action, QuestionCallback callback) {
    dicQuestionFunc.Add(action, std::move(callback));
}

void CoreManager::openQuestionH5(TextArg winId, QuestionCallback callback) {
    SetQuestionCallBack(PageClosed, std::move(callback));
    Interface().openQuestionH5(winId);
}

void CoreManager::getQuestionWinConfig(QuestionCallback callback) {
    SetQuestionCallBack(PagesListed, std::move(callback));
    Interface().getQuestionWinConfig();
}

void CoreManager::getVerForNet(QuestionCallback callback) {
    SetQuestionCallBack(PagesDownloaded, std::move(callback));
    Interface().getVerForNet();
}

void CoreManager::SetSurveyCallBack(TextArg action, SurveyCallback callback) {
    dicSurveyFunc.Add(action, std::move(callback));
}

void CoreManager::openSurveyH5(TextArg winId, SurveyCallback callback) {
    SetSurveyCallBack(PageClosed, std::move(callback));
    Interface().openSurveyH5(winId);
}

void CoreManager::getSurveyWinConfig(SurveyCallback callback) {
    SetSurveyCallBack(PagesListed, std::move(callback));
    Interface().getSurveyWinConfig();
}

void CoreManager::getSurveyVerForNet(SurveyCallback callback) {
    SetSurveyCallBack(PagesDownloaded, std::move(callback));
    Interface().getSurveyVerForNet();
}

void CoreManager::SetReportUserDataCallback(TextArg action, ReportUserDataCallback callback) {
    reportUserDataCallback.Add(action, std::move(callback));
}

// Replies

bool CoreManager::OnMessage(std::string_view method, const std::string& text) {
    return DispatchReply(*this, method, text,
                         {
                             {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
                             {"GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack},
                             {"GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack},
                             {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
                             {"ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack},
                             {"DataCallBack", &CoreManager::DataCallBack},
                             {"AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack},
                             {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
                             {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
                             {"AccountLevelCallBack", &CoreManager::AccountLevelCallBack},
                             {"PushCallBack", &CoreManager::PushCallBack},
                             {"GetSceneNameCallBack", &CoreManager::GetSceneNameCallBack},
                         });
}

void CoreManager::GetGameConfigCallBack(const std::string& text) {
    AnswerOnce(getGameConfigCallFun, __func__, text == "0");
}

void CoreManager::GetQuestionDataCallBack(const std::string& text) {
    TraceCore("Question = {}", text);
    AnswerPageRequest(dicQuestionFunc, text);
}

void CoreManager::GetSurveyDataCallBack(const std::string& text) {
    TraceCore("Survey = {}", text);
    AnswerPageRequest(dicSurveyFunc, text);
}

void CoreManager::ApkUpdateCallBack(const std::string& text) {
    TraceCore("CoreManager ApkUpdateCallBack info = {}", text);
    AnswerOnce(apkUpdateCallback, __func__, FromJson<UpdateInfo>(text));
}

void CoreManager::ReportUserDataCallBack(const std::string& text) {
    const auto [action, ret, json] = SplitFields<3>(text);
    TraceCore("CoreManager GameParam ReportUserDataCallBack info = {}#{}", action, ret);
    if (!IsValidJson(json)) Log::Info("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    reportUserDataCallback.AnswerOldest(action, ret != "false", json);
}

void CoreManager::DataCallBack(const std::string& text) { AnswerOnce(dataCallFun, __func__, text); }

void CoreManager::AuthCertifyCallBack(const std::string& text) {
    TraceCore("CoreManager AuthCertifyCallBack info = {}", text);
    const auto [code, message, value] = SplitFields<3>(text);
    AnswerOnce(authCertifyCallBack, __func__, IntField(code), text, IntField(value));
}

void CoreManager::RequestPermissionsCallBack(const std::string& text) {
    TraceCore("RequestPermissionsCallBack ret: {}", text);
    if (IsBlank(text)) return;
    const auto answer = FromJson<Permission>(text);
    AnswerOnce(requestPermissionCallBack, __func__, answer.status == 0, answer);
}

void CoreManager::QuestionnaireCallBack(const std::string& text) {
    TraceCore("QuestionnaireCallBack info = {}", text);
    AnswerOnce(_surveyCallback, __func__, text == "true");
}

// One reply serves two requests, and ends both.
void CoreManager::AccountLevelCallBack(const std::string& text) {
    const bool isRecord = text.find('{') != text.npos && text.find('}') != text.npos;
    const Json record = isRecord && _accountInfoCallBack ? ParseJson(text) : Json();
    const auto onLevel = std::exchange(_accountLevelCallBack, nullptr);
    const auto onInfo = std::exchange(_accountInfoCallBack, nullptr);

    if (!onLevel && !onInfo) LogUnexpectedReply(__func__);
    if (onLevel && !isRecord) onLevel(!text.empty(), text.empty() ? "-1" : text);
    if (onInfo && (isRecord || text.empty())) onInfo(isRecord, record);
}

void CoreManager::PushCallBack(const std::string& text) {
    Log::Info("PushCallBack info = {}", text);
    const auto [action, codeField, message] = SplitFields<3>(text);
    const int code = IntField(codeField);
    const auto request = _pushCallBack.extract(action);
    if (!request) return LogUnexpectedReply(action);
    if (request.mapped()) request.mapped()(code, message);
}

void CoreManager::GetSceneNameCallBack(const std::string& /*text*/) {
    const std::string& name = Scenes::CurrentName();
    Interface().setSceneName(name);
    TraceCore("scene name = {}", name);
}

}  // namespace game::Orvo
