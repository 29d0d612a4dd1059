/*
 * Keeps appointments by notification id and, on each pass, moves the due ones on or drops them.
 * Both polls run the same pass, and only the one for the background shows anything. Scheduling an
 * id again replaces its earlier appointment.
 */
#include "host/NotificationCenter.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "host/Desktop.h"

namespace host {

using engine::Notification;

void NotificationCenter::ScheduleAt(const Notification& notification, double unixSeconds) {
    scheduled[notification.id] = {notification, unixSeconds};
}

void NotificationCenter::ScheduleAfter(const Notification& notification, double seconds, bool repeat) {
    scheduled[notification.id] = {notification, engine::Time::Wall() + seconds, repeat ? seconds : 0};
}

void NotificationCenter::CancelDelivered(int id) { desktop.Withdraw(id); }

void NotificationCenter::PassDue(bool show) {
    const double now = engine::Time::Wall();
    for (auto& [id, appointment] : scheduled) {
        if (appointment.dueUnixSeconds > now) continue;
        if (show) {
            engine::Log::Info("Notification {}: {} {}", id, appointment.notification.title,
                              appointment.notification.text);
            desktop.Show(appointment.notification);
        }
        // With no repeat the new due time equals now, so the sweep below erases it. A repeat
        // counts from now, so periods missed between polls are not made up.
        appointment.dueUnixSeconds = now + appointment.repeatSeconds;
    }
    std::erase_if(scheduled, [now](const auto& entry) { return entry.second.dueUnixSeconds <= now; });
}

}  // namespace host
