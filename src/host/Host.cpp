/*
 * Connects the services for one run, and refreshes the tuning after new settings are merged.
 */
#include "host/Host.h"

namespace host {

// `device` keeps references to `settings` and perhaps `noDesktop`, so both are declared before it.
Host::Host(Settings initial, const std::filesystem::path& dataFolder, Desktop* desktop, TuningCheck tuningCheck)
    : settings(std::move(initial)),
      device(settings, desktop ? *desktop : noDesktop, dataFolder),
      publisher(settings.publisher, device),
      tuning(settings, dataFolder, std::move(tuningCheck)),
      notifications(desktop ? *desktop : noDesktop) {}

void Host::MergeSettings(std::string_view json, std::string_view source) {
    settings.Merge(json, source);
    tuning.Refresh();
}

}  // namespace host
