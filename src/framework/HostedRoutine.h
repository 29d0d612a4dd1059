#pragma once

#include <memory>

#include "framework/Nx_Main.h"

namespace game::Nerox {

/// A routine that a plain object runs on the framework's host, and that ends with that object. The routine may
/// therefore be a member function; one that calls out must ask `Lifetime` whether the call destroyed its object.
class HostedRoutine {
public:
    HostedRoutine() = default;
    HostedRoutine(const HostedRoutine&) = delete;
    HostedRoutine& operator=(const HostedRoutine&) = delete;
    ~HostedRoutine() { Stop(); }

    bool WasStarted() const { return bool(host); }
    std::weak_ptr<void> Lifetime() const { return handle; }

    /// Stops the one before it. Throws while there is no host.
    void Start(Routine routine) {
        Stop();
        host = Nx_Main::instance;
        const std::weak_ptr<void> lifetime = Lifetime();
        const RoutineHandle started = host->HelpToStartCoroutine(std::move(routine));
        if (!lifetime.expired()) *handle = started;
    }

    void Stop() {
        if (host) std::exchange(host, {})->TryStopCoroutine(*handle);
    }

private:
    Ref<Nx_Main> host;
    std::shared_ptr<RoutineHandle> handle = std::make_shared<RoutineHandle>();
};

}  // namespace game::Nerox
