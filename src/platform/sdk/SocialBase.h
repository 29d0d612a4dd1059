#pragma once

#include "platform/sdk/SdkCalls.h"

namespace game::Orvo {

/// Social accounts, as they behave without an Android side: no reply ever comes.
class SocialBase {
public:
    virtual ~SocialBase() = default;

    virtual void init() {}
    virtual void Login(int /*type*/) {}
    virtual void GetUserInfo(int /*type*/) {}
    virtual void Share(MapArg /*attributes*/) {}
    virtual void OpenWxCustomer(TextArg /*companyId*/, TextArg /*costumerUrl*/) {}
};

}  // namespace game::Orvo
