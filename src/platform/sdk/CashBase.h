#pragma once

#include "platform/sdk/SdkCalls.h"

namespace game::Orvo {

/// The SDK's interface for paying winnings out. This game has none to pay.
class CashBase {
public:
    virtual ~CashBase() = default;

    virtual void init() = 0;
    virtual void SetDomainType(int /*type*/) {}
    virtual void GetCashConfig() {}
    virtual void ReportBalance(double /*balance*/) {}
    virtual void Withdraw(TextArg /*request*/) {}
};

class CashPc final : public CashBase {
public:
    void init() override {}
};

}  // namespace game::Orvo
