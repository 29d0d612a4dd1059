#pragma once

#include <filesystem>

#include "engine/services/Device.h"

namespace host {

class Desktop;
struct Settings;

class HostDevice final : public engine::Device {
public:
    HostDevice(const Settings& settings, Desktop& desktop, std::filesystem::path dataFolder);

    std::string Setting(std::string_view name) const override;
    /// Drawn at random when it is first asked for, and kept in the data folder: it says nothing about the machine.
    std::string UniqueIdentifier() const override;
    /// Web addresses only: the desktop would open a file or start a program just as readily.
    void OpenUrl(const std::string& url) override;

private:
    const Settings& settings;
    Desktop& desktop;
    std::filesystem::path dataFolder;
    mutable std::string identifier;
};

}  // namespace host
