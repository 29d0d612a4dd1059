#pragma once

#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/CoreBase.h"

namespace game::Orvo {

class CoreAndroid final : public CoreBase {
public:
#define SDK_CALL SDK_SEND
#include "platform/sdk/CoreForwards.def"
#define SDK_CALL SDK_SEND
#include "platform/sdk/CoreCalls.def"

    int GetNetState() override { return CallAndroid<int>("getNetState"); }
    bool GetAuditSwitch() override { return CallAndroid<bool>("getAuditSwitch"); }
    bool SpecialScreenCheck() override { return CallAndroid<bool>("checkHasCutout"); }
    bool IsExistModule(TextArg moduleName) override { return CallAndroid<bool>("isExistModule", moduleName); }
    bool GetIsHarmonyOs() override { return CallAndroid<int>("getIsHarmonyOs") == 1; }
    void OpenClientCenter(TextArg title, TextArg loginId) override {
        CallAndroid("openClientCenter", title, loginId, true);
    }
    void ReportUserData(TextArg /*openId*/, TextArg json) override { CallAndroid("reportUserData", json); }
    void GetReportUserData(TextArg /*openId*/) override { CallAndroid("getReportUserData"); }
    void gameSystemQuery(TextArg loginId) override { gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, "", "", "", ""); }

    void gameSystemLogin(TextArg pwd, TextArg email, TextArg userName, int lv, int level, int gold, int accountType,
                         TextArg itemList, TextArg wxId, TextArg wxName, TextArg wxHead, bool /*force*/) override {
        CallAndroid("gameSystemLogin", pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName,
                    wxHead);
    }

    void OpenFeedback(TextArg loginId, TextArg title) override {
        if (title.empty()) return CallAndroid("openFeedback", loginId);
        CallAndroid("openFeedback", loginId, title);
    }

    void setGameSystemUrl(TextArg url, TextArg version) override {
        std::string folder(url);
        if (!folder.ends_with('/')) folder += '/';
        // Versions compare as texts, as they do on the Android side.
        if (version <= "2") return CallAndroid("setGameSystemUrl", folder);
        CallAndroid("setGameSystemUrl", folder, version);
    }
};

}  // namespace game::Orvo
