#pragma once

#include "platform/sdk/SdkCalls.h"

namespace game::Orvo {

/// The core services, as they behave without an Android side.
class CoreBase {
public:
    virtual ~CoreBase() = default;

    virtual void init() {}

#define SDK_CALL SDK_DEFAULT
#include "platform/sdk/CoreForwards.def"
#define SDK_CALL SDK_DEFAULT
#include "platform/sdk/CoreCalls.def"

    // Not in the tables: their defaults differ, or `CoreAndroid` does more than pass them on.
    virtual int GetNetState() { return -1; }
    virtual bool GetAuditSwitch() { return true; }
    virtual bool SpecialScreenCheck() { return true; }
    virtual bool IsExistModule(TextArg /*moduleName*/) { return true; }
    virtual bool GetIsHarmonyOs() { return false; }
    virtual void OpenFeedback(TextArg /*loginId*/, TextArg /*title*/) {}
    virtual void OpenClientCenter(TextArg /*title*/, TextArg /*loginId*/) {}
    virtual void setGameSystemUrl(TextArg /*url*/, TextArg /*version*/) {}
    virtual void ReportUserData(TextArg /*openId*/, TextArg /*json*/) {}
    virtual void GetReportUserData(TextArg /*openId*/) {}
    virtual void gameSystemQuery(TextArg /*loginId*/) {}
    virtual void gameSystemLogin(TextArg /*pwd*/, TextArg /*email*/, TextArg /*userName*/, int /*lv*/, int /*level*/,
                                 int /*gold*/, int /*accountType*/, TextArg /*itemList*/, TextArg /*wxId*/,
                                 TextArg /*wxName*/, TextArg /*wxHead*/, bool /*force*/) {}

    // Android has none of these: nothing is sent, and no reply comes.
    virtual void CancleNotificationAll() {}
    virtual bool Fastmark() { return false; }
    virtual void JumpComment() {}
    virtual void closeAutoAlertUserAuth() {}
    virtual void realNameAuthStart() {}
    virtual void GetServerTime() {}
    virtual void SetServeTimeUrl(TextArg /*url*/) {}
    virtual void InitMockConfig(TextArg /*appId*/, TextArg /*prjId*/, TextArg /*appKey*/) {}
    virtual void gameSystemExchangeData(TextArg /*newLoginId*/, int /*oldLv*/, int /*oldLevel*/, int /*oldGold*/,
                                        TextArg /*oldItemList*/, TextArg /*newOpenId*/, TextArg /*newWxName*/,
                                        TextArg /*newWxHead*/) {}
    virtual void gameSystemInviteShare(TextArg /*loginId*/) {}
    virtual void gameSystemInviteAward(TextArg /*loginId*/, TextArg /*posId*/) {}
    virtual void gameSystemGiftPanel(TextArg /*loginId*/) {}
    virtual void gameSystemGiftShare(TextArg /*loginId*/) {}
    virtual void gameSystemGiftEnter(TextArg /*loginId*/) {}
    virtual void gameSystemGiftAward(TextArg /*loginId*/, TextArg /*awardType*/, TextArg /*giftId*/,
                                     TextArg /*shareGiftInfo*/) {}
    virtual void gameSystemShareAppMessage(TextArg /*shareInfo*/) {}
    virtual void gameSystemUpdateWxInfo(TextArg /*loginId*/, TextArg /*wxName*/, TextArg /*wxHead*/) {}
    virtual void gameSystemGetRankConfig(TextArg /*loginId*/) {}
    virtual void gameSystemUpdateRankScore(TextArg /*loginId*/, TextArg /*rankId*/, int /*score*/) {}
    virtual void gameSystemGetRankList(TextArg /*loginId*/, TextArg /*rankId*/, int /*pageNum*/) {}
    virtual void gameSystemLockLogin(TextArg /*loginId*/) {}
};

}  // namespace game::Orvo
