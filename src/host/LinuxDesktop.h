#pragma once

#include <map>
#include <memory>

#include "host/Desktop.h"

namespace host {

/// The user's browser and notification service. Showing a notification waits for that service.
class LinuxDesktop final : public Desktop {
public:
    explicit LinuxDesktop(const char* applicationName);
    ~LinuxDesktop() override;

    void OpenUrl(const std::string& url) override;
    void Show(const engine::Notification& notification) override;
    void Withdraw(int notificationId) override;

private:
    struct Bubble;
    std::map<int, std::unique_ptr<Bubble>> shown;
};

}  // namespace host
