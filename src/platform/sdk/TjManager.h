/*
 * Passes analytics calls on to the object behind `Interface()`, so callers need not know the
 * platform. Records and maps become JSON on the way, because the interface takes only text and
 * integers.
 */
#pragma once

#include "platform/sdk/Json.h"
#include "platform/sdk/MonoSingleton.h"
#include "platform/sdk/Records.h"
#include "platform/sdk/TjBase.h"

namespace game::Orvo {

/// The SDK's analytics. The game uses them through `OrvoAnalysis`.
class TjManager final : public MonoSingleton<TjManager, TjBase> {
public:
    static constexpr char ObjectName[] = "TjManager";

    void init() override;

// The same list gives `TjBase` its empty bodies and `TjAndroid` its senders, so the three sets of
// methods stay in step.
#define SDK_CALL SDK_FORWARD
#include "platform/sdk/TjForwards.def"

    // `TjAndroid` does not override this or the event calls below, so with it behind the interface
    // they end in empty bodies and report nothing.
    void KestCallFunc(TextArg funcName, TextArg a, TextArg b, TextArg c) {
        Interface().KestCallFunc(funcName, a, b, c);
    }
    void TjSendShowEvent(TextArg eventId, TextArg val) { Interface().TjSendShowEvent(eventId, val); }
    void TjSendClickEvent(TextArg eventId, TextArg val) { Interface().TjSendClickEvent(eventId, val); }
    void TjSendVideoShowEvent(TextArg val) { Interface().TjSendVideoShowEvent(val); }
    void TjSendLevelEvent(TextArg eventId, TextArg val) { Interface().TjSendLevelEvent(eventId, val); }
    void TjSendAccountEvent(TextArg eventId, TextArg val) { Interface().TjSendAccountEvent(eventId, val); }
    void TjSendShareEvent(TextArg eventId, TextArg val) { Interface().TjSendShareEvent(eventId, val); }
    void TjSendTrackingEvent(TextArg eventId, TextArg val) { Interface().TjSendTrackingEvent(eventId, val); }

    void TJChargeResult(TextArg tradeId) { Interface().ChargeResult(tradeId); }
    // Makes the same report as `TJChargeResult`, so calling both for one trade sends its id twice.
    void TjPayOnAccount(TextArg tradeId) { Interface().ChargeResult(tradeId); }
    void TjPayCharge(const ChargeInfo& charge) { Interface().TjPayCharge(ToJson(charge)); }
    void TjPayPurchase(const PurchaseInfo& purchase) { Interface().TjPayPurchase(ToJson(purchase)); }
    // The last two arguments are accepted but not passed on, as the interface has no parameters
    // for them.
    void TjPayPurchase(TextArg orderId, int payId, int price, TextArg giftId, TextArg giftType, TextArg levelId,
                       TextArg tokenType, TextArg /*userdata*/, TextArg /*payPush*/) {
        Interface().TjPayPurchase(orderId, payId, price, giftId, giftType, levelId, tokenType);
    }

    // This and the activity progress both travel through `SetTjParameter`, each as an object with
    // its own single key.
    void SetTjLevelId(TextArg levelId);
    /// `json` is sent as it stands.
    void SetTjActivityProgress(TextArg json);
    void SetTjArtifact(const TextMap& attributes);
    void SetTjExtraData(const TextMap& attributes);
    void SetCommonParameter(const TextMap& dic) { Interface().SetCommonParameter(FlatJson(dic)); }
};

}  // namespace game::Orvo
