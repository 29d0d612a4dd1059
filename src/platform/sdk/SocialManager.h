#pragma once

#include <functional>
#include <string>

#include "platform/sdk/MonoSingleton.h"
#include "platform/sdk/Records.h"
#include "platform/sdk/SocialBase.h"

namespace game::Orvo {

enum class LoginType { TYPE_WX = 1, TYPE_Xiaomi, TYPE_Oppo, TYPE_Vivo, TYPE_Huawei };

/// Social accounts. One request of a kind waits at a time: a new one replaces the callback of the one before.
class SocialManager final : public MonoSingleton<SocialManager, SocialBase> {
public:
    using UserInfoCallback = std::function<void(bool result, const SocialUserInfo&)>;
    using CustomerCallback = std::function<void(int code, const std::string& message)>;

    static constexpr char ObjectName[] = "SocialManager";

    void init() override;

    void Login(LoginType type, std::function<void(bool)> callback);
    void GetUserInfo(LoginType type, UserInfoCallback callback);
    void Share(MapArg attributes) { Interface().Share(attributes); }
    void OpenWxCustomer(TextArg companyId, TextArg costumerUrl, CustomerCallback callback);
    /// The phone maker's own account where its module is packed in, else WeChat.
    LoginType GetLoginType() const;

private:
    bool OnMessage(std::string_view method, const std::string& text) override;
    void LoginCallBack(const std::string& text);
    void GetUserInfoCallBack(const std::string& text);
    void WxConsumerCallBack(const std::string& text);

    std::function<void(bool)> _loginCallFun;
    UserInfoCallback _getUserInfoCallFun;
    CustomerCallback _wxConsumerCallFun;
};

}  // namespace game::Orvo
