/*
 * Forwards each advertisement call to the Android side by method name. ADCalls.def is expanded
 * with SDK_SEND here and with SDK_DEFAULT in ADBase; calls that return a value or add an argument
 * are written out.
 */
#pragma once

#include "platform/sdk/ADBase.h"
#include "platform/sdk/AndroidBridge.h"

namespace game::Orvo {

class ADAndroid final : public ADBase {
public:
#define SDK_CALL SDK_SEND
#include "platform/sdk/ADCalls.def"

    void OpenYsAd(TextArg adName, int width, int height, int x, int y) override {
        CallAndroid("openYsAd", adName, width, height, x, y, 1);
    }
    bool IsAdReady(TextArg adName) override { return CallAndroid<bool>("isAdReady", adName); }
    bool IsAdBeOpenInLevel(TextArg adName, int level) override {
        return CallAndroid<bool>("isAdBeOpenInLevel", adName, level);
    }
    bool IsAdTypeExist(TextArg adType) override { return CallAndroid<bool>("isAdTypeExist", adType); }
    // Android answers with a number here, and only 1 means true.
    bool GetHideAdFlag() override { return CallAndroid<int>("getHideAdFlag") == 1; }
};

}  // namespace game::Orvo
