#pragma once

#include <map>

#include "engine/services/Notifications.h"

namespace host {

class Desktop;

/// Shows the notifications that fall due while the game is in the background. The others pass unseen: their reader is
/// playing already.
class NotificationCenter final : public engine::Notifications {
public:
    explicit NotificationCenter(Desktop& desktop) : desktop(desktop) {}

    void RequestPermission() override { permission = Permission::Granted; }
    Permission CurrentPermission() const override { return permission; }
    /// A desktop has no channels.
    void Initialize(const engine::NotificationChannel&) override {}

    void ScheduleAt(const engine::Notification& notification, double unixSeconds) override;
    void ScheduleAfter(const engine::Notification& notification, double seconds, bool repeat) override;
    void CancelScheduled(int id) override { scheduled.erase(id); }
    void CancelDelivered(int id) override;

    void Poll() override { PassDue(false); }
    void PollInBackground() { PassDue(true); }

private:
    struct Appointment {
        engine::Notification notification;
        double dueUnixSeconds = 0;
        /// 0 for one that comes once.
        double repeatSeconds = 0;
    };

    void PassDue(bool show);

    Desktop& desktop;
    Permission permission = Permission::NotRequested;
    std::map<int, Appointment> scheduled;
};

}  // namespace host
