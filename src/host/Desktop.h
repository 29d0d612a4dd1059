#pragma once

#include <string>

#include "engine/services/Notifications.h"

namespace host {

/// What the user sees outside the game's window. This base is a machine without a desktop, where nothing shows.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void OpenUrl(const std::string& /*url*/) {}
    /// Replaces the one that is shown under the same id.
    virtual void Show(const engine::Notification& /*notification*/) {}
    virtual void Withdraw(int /*notificationId*/) {}
};

}  // namespace host
