/*
 * Hands analytics to the Android side as text under fixed method names; calls that are not
 * overridden keep the empty bodies from `TjBase`.
 */
#pragma once

#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/TjBase.h"

namespace game::Orvo {

class TjAndroid final : public TjBase {
public:
// Has to be defined before the include, which expands the shared list of calls with it.
#define SDK_CALL SDK_SEND
#include "platform/sdk/TjForwards.def"

    void ChargeResult(TextArg tradeId) override { CallAndroid("TJChargeResult", tradeId); }
    void TjPayCharge(TextArg json) override { CallAndroid("TJPayCharge", json); }
    void SetTjParameter(TextArg json) override { CallAndroid("setTjParameter", json); }
    void SetTjArtifact(TextArg json) override { CallAndroid("setTrackArtifact", json); }
    void SetCommonParameter(TextArg json) override { CallAndroid("setCommonParameter", json); }
};

}  // namespace game::Orvo
