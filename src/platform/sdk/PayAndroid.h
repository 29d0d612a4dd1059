/*
 * Forwards each payment-side query or command to the Android method of the same name with a small
 * first letter; the bool calls return Android's answer directly, the others return nothing.
 */
#pragma once

#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/PayBase.h"

namespace game::Orvo {

class PayAndroid final : public PayBase {
public:
    bool IsSupportExit() override { return CallAndroid<bool>("isSupportExit"); }
    void OpenExitGame() override { CallAndroid("openExitGame"); }
    bool IsMoreGameBtn() override { return CallAndroid<bool>("isMoreGameBtn"); }
    void OpenMoreGame() override { CallAndroid("openMoreGame"); }
    void OpenMarket(TextArg packageName) override { CallAndroid("openMarket", packageName); }
    void OpenAppraise() override { CallAndroid("openAppraise"); }
};

}  // namespace game::Orvo
