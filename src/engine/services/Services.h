#pragma once

namespace engine {

class Device;
class NativeBridge;
class Notifications;
class RemoteTuning;

/// The outside world, as the host provides it. Asking for one that the host left out throws.
struct Services {
    NativeBridge* bridge = nullptr;
    RemoteTuning* tuning = nullptr;
    Notifications* notifications = nullptr;
    Device* device = nullptr;

    static NativeBridge& GetBridge();
    static RemoteTuning& GetTuning();
    static Notifications& GetNotifications();
    static Device& GetDevice();

    /// The engine's side.
    static void Install(const Services& services);
    static void PollAll();
};

/// Polled at the start of each frame, just before the queued messages are delivered.
class Service {
public:
    virtual ~Service() = default;
    virtual void Poll() {}
};

}  // namespace engine
