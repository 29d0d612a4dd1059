#pragma once

#include <filesystem>

#include "host/Desktop.h"
#include "host/HostDevice.h"
#include "host/NotificationCenter.h"
#include "host/Publisher.h"
#include "host/Settings.h"
#include "host/TuningClient.h"

namespace host {

/// The outside world for one run of the game. It is made before the engine and outlives it.
///
///     host::Host outside(settings, folder);
///     engine::Engine engine(clock, {.dataFolder = folder, .services = outside.Services()});
class Host {
public:
    /// An empty folder keeps nothing. Without a desktop, addresses and notifications are only logged. The game's
    /// `tuningCheck` keeps out the tuning values that it cannot use.
    explicit Host(Settings initial = {}, const std::filesystem::path& dataFolder = {}, Desktop* desktop = nullptr,
                  TuningCheck tuningCheck = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    engine::Services Services() { return {&publisher, &tuning, &notifications, &device}; }
    /// As `Settings::Merge`, with effect at once.
    void MergeSettings(std::string_view json, std::string_view source = "settings");
    void ListenToCalls(std::function<void(const BridgeCall&)> listener) { publisher.onCall = std::move(listener); }
    bool IsFetchingTuning() const { return tuning.IsFetching(); }
    /// In place of the engine's frames, while the game is paused.
    void PollInBackground() { notifications.PollInBackground(); }

private:
    Settings settings;
    Desktop noDesktop;
    HostDevice device;
    Publisher publisher;
    TuningClient tuning;
    NotificationCenter notifications;
};

}  // namespace host
