// Logging in to the publisher's game-system server. Its answers identify the player, so they stay out of the log.

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "platform/bridge/OrvoAnalysis.h"
#include "platform/bridge/OrvoManager.h"
#include "platform/sdk/CoreManager.h"
#include "platform/sdk/SocialManager.h"

namespace game {
namespace {

using Orvo::AccountType;
using Orvo::CoreManager;
using Orvo::SocialUserInfo;

constexpr char LoginIdKey[] = "LoginId";
constexpr char WeChatLoginKey[] = "IsWeChatLogin";

// Each at() throws when its level is absent, so a malformed answer stops the caller instead of
// yielding an empty value.
Orvo::Json PlayerMember(std::string_view json, const char* name) {
    return Orvo::ParseJson(json).at("body").at("player").at(name);
}

// The guest login passes a default SocialUserInfo, so its id, name and picture are whatever that
// type starts with; the WeChat login passes the user it was given.
void LogInAs(AccountType type, const SocialUserInfo& user, Orvo::ReportUserDataCallback reply) {
    CoreManager::Instance()->gameSystemLogin(user.openid, user.nickname, user.headimgUrl, type, 0, 0, 0, "", true,
                                             std::move(reply));
}

/// Goes on only with a user who has an open id.
void AskWeChatUser(std::string_view whenRefused, std::string_view whenAnonymous,
                   const std::function<void(const SocialUserInfo&)>& next) {
    // The lambda copies next, but of the two messages only the views. The reply may come after
    // this function has returned, so callers must pass text that lives on, as the string literals
    // here do.
    Orvo::SocialManager::Instance()->GetUserInfo(Orvo::LoginType::TYPE_WX, [=](bool known, const SocialUserInfo& user) {
        if (known && !user.openid.empty()) return next(user);
        Log::Error("{}", known ? whenAnonymous : whenRefused);
    });
}

}  // namespace

std::string OrvoManager::LoginId() const { return Prefs::GetString(LoginIdKey); }

void OrvoManager::SetLoginId(std::string_view value) {
    // Has to run before the save below, since it tests the stored id: CoreManager is told the id
    // only while none is stored, and later calls just replace the saved one.
    if (LoginId().empty()) CoreManager::Instance()->SetLoginId(value);
    Prefs::SetString(LoginIdKey, value);
}

bool OrvoManager::IsWeChatLogin() const { return Prefs::GetString(WeChatLoginKey) == "1"; }
// Stored as text, "1" for yes and an empty string for no, which is what IsWeChatLogin() compares
// with.
void OrvoManager::SetIsWeChatLogin(bool value) { Prefs::SetString(WeChatLoginKey, value ? "1" : ""); }

std::string OrvoManager::GetLoginId(std::string_view json) { return Orvo::PlainText(PlayerMember(json, "loginId")); }
Orvo::Json OrvoManager::GetSaveJson(std::string_view json) { return PlayerMember(json, "itemList"); }

void OrvoManager::Login(const std::function<void(bool)>& callback) {
    // The LoginCallback overload calls back only after a login succeeded, so callback receives
    // true or is not called at all.
    Login([callback](bool succeeded, const std::string& /*info*/) {
        if (callback) callback(succeeded);
    });
}

void OrvoManager::Login(const LoginCallback& callback) {
    // The saved flag picks the path. BindWx sets it, so a guest who has bound WeChat logs in
    // through WeChat from then on.
    if (IsWeChatLogin()) return LoginWithWeChat(callback);
    LoginAsGuest(callback);
}

void OrvoManager::LoginAsGuest(const LoginCallback& callback) {
    LogInAs(AccountType::Travel, {}, [self = Ref(this), callback](bool accepted, const std::string& info) {
        Log::Info("GameParam OnClickSystemLogin info = ({} bytes)", info.size());
        if (!accepted) return Log::Error("失败！");
        self->CompleteLogin(info, callback);
        // Follows CompleteLogin, so the word filter is refreshed once the login id is saved. The
        // WeChat path does not do this.
        self->WordFilterUpdate();
    });
}

void OrvoManager::LoginWithWeChat(const LoginCallback& callback) {
    const auto reply = [self = Ref(this), callback](bool accepted, const std::string& info) {
        if (!accepted) return Log::Error("登陆失败！");
        self->CompleteLogin(info, callback);
    };
    AskWeChatUser("[WxLogin]获取用户信息失败！", "[WxLogin]没有获取到微信的OpenID",
                  [reply](const SocialUserInfo& user) { LogInAs(AccountType::WeChat, user, reply); });
}

// The shared end of both logins. The id is extracted first, so an answer without one throws before
// anything is saved, called back or counted. It is saved before callback runs, so callback can
// already read LoginId().
void OrvoManager::CompleteLogin(const std::string& info, const LoginCallback& callback) {
    Log::Info("登陆成功：({} bytes)", info.size());
    SetLoginId(GetLoginId(info));
    if (callback) callback(true, info);
    OrvoAnalysis::OnTjCustom("app_login_default");
}

void OrvoManager::BindWx(const LoginCallback& callback) {
    const Ref self = this;
    const auto reply = [self, callback](bool accepted, const std::string& info) {
        Log::Info("GameParam gameSystemBind info = ({} bytes)", info.size());
        if (!accepted) return Log::Error("绑定失败！");
        self->SetIsWeChatLogin(true);
        if (callback) callback(true, info);
        Log::Info("绑定成功：({} bytes)", info.size());
    };
    AskWeChatUser("获取用户信息失败！False", "没有获取到微信的OpenID", [self, reply](const SocialUserInfo& user) {
        // LoginId() is read when WeChat has answered, not when BindWx was called, so the account
        // bound is the one saved at that moment. The saved id itself is not changed by binding.
        CoreManager::Instance()->gameSystemBind(self->LoginId(), user.openid, "", user.headimgUrl, user.nickname,
                                                AccountType::WeChat, reply);
    });
}

}  // namespace game
