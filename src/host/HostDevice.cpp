/*
 * Answers questions about the device from the settings and from a file in the data folder, and
 * passes web addresses on to the desktop. The identifier comes from memory, else from the file,
 * else from a random draw that is written back.
 */
#include "host/HostDevice.h"

#include <random>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "host/Desktop.h"
#include "host/Files.h"
#include "host/Settings.h"

namespace host {
namespace {

constexpr size_t IdentifierDigits = 16;

// A stored text with a line break at its end or a capital letter does not pass, and is replaced.
bool IsIdentifier(const std::string& text) {
    return text.size() == IdentifierDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

HostDevice::HostDevice(const Settings& settings, Desktop& desktop, std::filesystem::path dataFolder)
    : settings(settings), desktop(desktop), dataFolder(std::move(dataFolder)) {}

std::string HostDevice::Setting(std::string_view name) const {
    const auto found = settings.deployment.find(name);
    if (found == settings.deployment.end()) throw engine::Error(fmt::format("There is no setting \"{}\"", name));
    return found->second;
}

std::string HostDevice::UniqueIdentifier() const {
    const std::filesystem::path file = dataFolder / "device-id";
    if (identifier.empty() && !dataFolder.empty()) {
        try {
            identifier = ReadFile(file).value_or("");
        } catch (const engine::SetupError& refusal) {
            // Not fatal: `identifier` is still empty, so the check below draws a new one.
            engine::Log::Problem("{}: a new identifier replaces it", refusal.what());
        }
    }
    if (!IsIdentifier(identifier)) {
        std::random_device random;
        // Each draw is padded to eight digits, 255 becoming `000000ff`, so that two always make
        // the 16 that `IsIdentifier` wants.
        identifier = fmt::format("{:08x}{:08x}", random(), random());
        if (!dataFolder.empty()) ReplaceFile(file, identifier);
    }
    return identifier;
}

void HostDevice::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return engine::Log::Warning("Not opening \"{}\": it is no web address", url);
    }
    engine::Log::Info("Opening {}", url);
    desktop.OpenUrl(url);
}

}  // namespace host
