#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/NativeBridge.h"

namespace engine {
class Device;
}

namespace host {

struct PublisherSettings;

struct BridgeCall {
    std::string method;
    engine::BridgeArguments arguments;
};

/// Stands where the phone's Android side would. Its methods are the table in PublisherMethods.cpp.
class Publisher final : public engine::NativeBridge {
public:
    /// Hears every call that was accepted.
    std::function<void(const BridgeCall&)> onCall;

    Publisher(const PublisherSettings& settings, engine::Device& device) : settings(settings), device(device) {}

    bool IsAndroid() const override { return true; }
    bool HasClass(std::string_view className) const override;
    bool HasActivity(std::string_view fieldName) const override;
    engine::BridgeValue CallStatic(std::string_view className, std::string_view method,
                                   const engine::BridgeArguments& arguments) override;
    engine::BridgeValue CallActivity(std::string_view method, const engine::BridgeArguments& arguments) override;
    void Poll() override;

    // What its methods work with.
    const PublisherSettings& settings;
    engine::Device& device;
    bool hidesAds = false;

    bool IsAdReady(std::string_view placement) const;
    /// Draws nothing. A rewarded one is answered as the settings say.
    void OpenAd(const std::string& placement);

private:
    struct Video {
        double endsAt = 0;
        std::string reply;
    };

    std::vector<Video> playing;
};

}  // namespace host
