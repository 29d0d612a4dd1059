#pragma once

#include <string_view>

namespace game::Orvo {

/// The channel's dialogs, as they behave without an Android side.
class PayBase {
public:
    virtual ~PayBase() = default;

    virtual void init() {}
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual void OpenMarket(std::string_view /*packageName*/) {}
    virtual void OpenAppraise() {}
};

}  // namespace game::Orvo
