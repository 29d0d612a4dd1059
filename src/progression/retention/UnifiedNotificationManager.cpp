/*
 * Asks for notification permission at start, waits for the answer, and then sets up the channel
 * and replaces the last launch's reminder with a randomly picked one. The wait is a routine that
 * checks once a frame, so the game runs on meanwhile.
 */
#include "progression/retention/UnifiedNotificationManager.h"

#include <array>

#include "engine/services/Notifications.h"

namespace game {

namespace {

// Shared by all the texts, so that cancelling by this ID reaches whichever one was picked before.
constexpr int ReminderId = 1500;
constexpr double SecondsByDate = 60;
constexpr double SecondsByInterval = 120;

const std::array<Notification, 3> Reminders{{
    {ReminderId, "🍔 Customers are waiting for you", "Come and clean the restaurant 🍽"},
    {ReminderId, "Don't you want to get rich? 🤑", "Come and Extend your business 🍽"},
    {ReminderId, "🎁 Offline Earnings 🎁", "Have you claimed your rewards today?"},
}};

}  // namespace

void UnifiedNotificationManager::OnStart() {
    // Only the object that holds the instance schedules, so a duplicate does not ask or schedule
    // again.
    if (Instance().OrNull() == this) Run(RemindWhenPermitted());
}

Routine UnifiedNotificationManager::RemindWhenPermitted() {
    Notifications& service = Services::GetNotifications();
    service.RequestPermission();
    while (service.CurrentPermission() == Notifications::Permission::Pending) co_await NextFrame();
    if (service.CurrentPermission() == Notifications::Permission::Denied) co_return;

    service.Initialize({.id = "default",
                        .name = "Notifications",
                        .description = "Main notifications",
                        .badge = false,
                        .sound = false});
    CreateNotification();
}

void UnifiedNotificationManager::CreateNotification() {
    Notifications& service = Services::GetNotifications();
    // Clears both forms of the old reminder, the one still waiting and the one already displayed,
    // before a new one is scheduled.
    service.CancelScheduled(ReminderId);
    service.CancelDelivered(ReminderId);

    const Notification& reminder = Random::Pick(Reminders);
    // The same pick goes to both calls: first for a clock time 60 seconds ahead, then for a
    // 120-second interval without repeat.
    service.ScheduleAt(reminder, Time::Wall() + SecondsByDate);
    service.ScheduleAfter(reminder, SecondsByInterval, false);
}

}  // namespace game
