/*
 * Sends social requests and hands their replies to the waiting callbacks. Each request stores its
 * callback in the slot for its kind and then calls the interface; the reply comes back by name
 * through `OnMessage`, whose handler decodes the text and empties the slot through `AnswerOnce`.
 */
#include "platform/sdk/SocialManager.h"

#include "platform/sdk/CoreManager.h"
#include "platform/sdk/Replies.h"
#include "platform/sdk/SdkLog.h"
#include "platform/sdk/SocialAndroid.h"

namespace game::Orvo {
namespace {

constexpr SdkLog TraceSocial("Social");

constexpr std::pair<std::string_view, LoginType> LoginModules[] = {
    {"com.sornet.social:xiaomi", LoginType::TYPE_Xiaomi},
    {"com.sornet.social:oppo", LoginType::TYPE_Oppo},
    {"com.sornet.social:vivo", LoginType::TYPE_Vivo},
    {"com.sornet.social:huawei", LoginType::TYPE_Huawei},
};

}  // namespace

void SocialManager::init() { CreateInterface<SocialAndroid>(); }

void SocialManager::Login(LoginType type, std::function<void(bool)> callback) {
    // Stored before the call, so that a reply arriving during it finds its callback.
    _loginCallFun = std::move(callback);
    Interface().Login(static_cast<int>(type));
}

void SocialManager::GetUserInfo(LoginType type, UserInfoCallback callback) {
    _getUserInfoCallFun = std::move(callback);
    Interface().GetUserInfo(static_cast<int>(type));
}

void SocialManager::OpenWxCustomer(TextArg companyId, TextArg costumerUrl, CustomerCallback callback) {
    _wxConsumerCallFun = std::move(callback);
    Interface().OpenWxCustomer(companyId, costumerUrl);
}

LoginType SocialManager::GetLoginType() const {
    // The first packed-in module in table order wins: with Xiaomi's and Vivo's both there, the
    // answer is `TYPE_Xiaomi`.
    for (const auto& [moduleName, type] : LoginModules) {
        if (CoreManager::Instance()->IsExistModule(moduleName)) return type;
    }
    return LoginType::TYPE_WX;
}

bool SocialManager::OnMessage(std::string_view method, const std::string& text) {
    return DispatchReply(*this, method, text,
                         {
                             {"LoginCallBack", &SocialManager::LoginCallBack},
                             {"GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack},
                             {"WxConsumerCallBack", &SocialManager::WxConsumerCallBack},
                         });
}

void SocialManager::LoginCallBack(const std::string& text) {
    if (_loginCallFun) TraceSocial("Social LoginCallBack result = {}", text);
    AnswerOnce(_loginCallFun, __func__, text == "true");
}

void SocialManager::GetUserInfoCallBack(const std::string& text) {
    constexpr std::string_view SuccessMark = "#true";
    const bool succeeded = text.ends_with(SuccessMark);
    TraceSocial("Social result = {}", succeeded);  // The text holds the access token.

    // `{"openid":"a"}#true` yields `{"openid":"a"}`; without the mark the JSON is empty, and the
    // callback gets false with a blank record.
    const std::string json = succeeded ? text.substr(0, text.size() - SuccessMark.size()) : "";
    auto info = FromJson<SocialUserInfo>(json);
    // Keeps the whole text, so that `GetValueByKey` also reaches keys that have no member.
    info.userInfo = json;
    AnswerOnce(_getUserInfoCallFun, __func__, succeeded, info);
}

void SocialManager::WxConsumerCallBack(const std::string& text) {
    TraceSocial("Social WxConsumerCallBack result = {}", text);
    const size_t separator = text.find(FieldSeparator);
    // A text without a code or separator is dropped and the request goes on waiting; "5#a#b" gives
    // code 5 and the message "a#b".
    if (separator == 0 || separator == text.npos) return;
    const auto [code, message] = SplitFields<2>(text);
    AnswerOnce(_wxConsumerCallFun, __func__, IntField(code), message);
}

}  // namespace game::Orvo
