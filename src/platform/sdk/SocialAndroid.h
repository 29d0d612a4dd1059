/*
 * Turns each social operation into a call of the named Android method. Nothing is returned here:
 * `SocialManager::OnMessage` takes the replies, and knows none for `share`.
 */
#pragma once

#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/SocialBase.h"

namespace game::Orvo {

class SocialAndroid final : public SocialBase {
public:
    void Login(int type) override { CallAndroid("login", type); }
    void GetUserInfo(int type) override { CallAndroid("getUserInfo", type); }
    void Share(MapArg attributes) override { CallAndroid("share", attributes); }
    void OpenWxCustomer(TextArg companyId, TextArg costumerUrl) override {
        CallAndroid("openWxCustomer", companyId, costumerUrl);
    }
};

}  // namespace game::Orvo
