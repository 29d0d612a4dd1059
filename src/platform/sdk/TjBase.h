#pragma once

#include "platform/sdk/SdkCalls.h"

namespace game::Orvo {

/// Analytics, as they behave without an Android side: nothing is reported.
class TjBase {
public:
    virtual ~TjBase() = default;

    virtual void init() {}

#define SDK_CALL SDK_DEFAULT
#include "platform/sdk/TjForwards.def"

    virtual void ChargeResult(TextArg /*tradeId*/) {}
    virtual void TjPayCharge(TextArg /*json*/) {}
    virtual void SetTjParameter(TextArg /*json*/) {}
    virtual void SetTjArtifact(TextArg /*json*/) {}
    virtual void SetCommonParameter(TextArg /*json*/) {}

    // Android has none of these.
    virtual void KestCallFunc(TextArg /*funcName*/, TextArg, TextArg, TextArg) {}
    virtual void TjSendShowEvent(TextArg /*eventId*/, TextArg /*val*/) {}
    virtual void TjSendClickEvent(TextArg /*eventId*/, TextArg /*val*/) {}
    virtual void TjSendVideoShowEvent(TextArg /*val*/) {}
    virtual void TjSendLevelEvent(TextArg /*eventId*/, TextArg /*val*/) {}
    virtual void TjSendAccountEvent(TextArg /*eventId*/, TextArg /*val*/) {}
    virtual void TjSendShareEvent(TextArg /*eventId*/, TextArg /*val*/) {}
    virtual void TjSendTrackingEvent(TextArg /*eventId*/, TextArg /*val*/) {}
    virtual void TjPayPurchase(TextArg /*orderId*/, int /*payId*/, int /*price*/, TextArg /*giftId*/,
                               TextArg /*giftType*/, TextArg /*levelId*/, TextArg /*tokenType*/) {}
    virtual void TjPayPurchase(TextArg /*json*/) {}
    virtual void SetTjExtraData(TextArg /*json*/) {}
};

}  // namespace game::Orvo
