#pragma once

#include <string>

#include "engine/services/Services.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool alert = true;
    bool badge = true;
    bool sound = true;
    bool vibrate = true;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
};

/// Local notifications. They are kept by id: scheduling an id again replaces what was scheduled under it.
class Notifications : public Service {
public:
    enum class Permission { NotRequested, Pending, Granted, Denied };

    virtual void RequestPermission() = 0;
    virtual Permission CurrentPermission() const = 0;
    virtual void Initialize(const NotificationChannel& channel) = 0;

    virtual void ScheduleAt(const Notification& notification, double unixSeconds) = 0;
    virtual void ScheduleAfter(const Notification& notification, double seconds, bool repeat) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDelivered(int id) = 0;
};

}  // namespace engine
