/*
 * Opens addresses through SDL and shows notifications through libnotify. The handles of those on
 * show are kept by id, so that they can be closed or replaced later.
 */
#include "host/LinuxDesktop.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include "engine/base/Log.h"

namespace host {

struct LinuxDesktop::Bubble {
    explicit Bubble(NotifyNotification* handle) : handle(handle) {}
    ~Bubble() { g_object_unref(handle); }

    NotifyNotification* handle;
};

LinuxDesktop::LinuxDesktop(const char* applicationName) { notify_init(applicationName); }

LinuxDesktop::~LinuxDesktop() {
    // The handles must go before libnotify shuts down; left to the member's own destructor, they
    // would go after it.
    shown.clear();
    notify_uninit();
}

void LinuxDesktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Problem("Cannot open the browser: {}", SDL_GetError());
}

void LinuxDesktop::Show(const engine::Notification& notification) {
    Withdraw(notification.id);
    auto bubble = std::make_unique<Bubble>(
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr));
    if (notify_notification_show(bubble->handle, nullptr)) {
        // Kept only once shown; otherwise `bubble` releases the handle on return.
        shown[notification.id] = std::move(bubble);
    } else {
        engine::Log::Warning("This desktop shows no notifications");
    }
}

void LinuxDesktop::Withdraw(int notificationId) {
    // An unknown id yields an empty entry and nothing happens.
    if (const auto entry = shown.extract(notificationId)) notify_notification_close(entry.mapped()->handle, nullptr);
}

}  // namespace host
