#pragma once

#include "platform/sdk/MonoSingleton.h"
#include "platform/sdk/PayBase.h"

namespace game::Orvo {

/// The channel's own dialogs. None of them sends a reply.
class PayManager final : public MonoSingleton<PayManager, PayBase> {
public:
    static constexpr char ObjectName[] = "PayManager";

    void init() override;

    bool IsSupportExit() { return Interface().IsSupportExit(); }
    void OpenExitGame() { Interface().OpenExitGame(); }
    bool IsMoreGameBtn() { return Interface().IsMoreGameBtn(); }
    void OpenMoreGame() { Interface().OpenMoreGame(); }
    void OpenMarket(std::string_view packageName) { Interface().OpenMarket(packageName); }
    void OpenAppraise() { Interface().OpenAppraise(); }
    /// The channel's exit dialog, or else every canvas's "ExitPanel".
    void ShowExitPanel();
};

}  // namespace game::Orvo
