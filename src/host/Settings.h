#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

using NamedTexts = std::map<std::string, std::string, std::less<>>;

/// The type follows from the key's prefix: B_, I_, F_ or S_.
using TuningValue = std::variant<bool, int, double, std::string>;
using TuningValues = std::map<std::string, TuningValue>;
/// Whether the game can use a value under its key. The game knows what each of its values means: a negative price, for
/// one, it cannot use.
using TuningCheck = std::function<bool(std::string_view key, const TuningValue& value)>;

struct PublisherSettings {
    enum class VideoReply { Success, Failure, None };

    std::string channel = "common";
    std::string projectId;
    bool supportsExit = false;
    NamedTexts switches{{"jg", "600"}, {"cp", "0"}, {"Email", ""}};
    /// Placements that have no advertisement to show.
    std::vector<std::string> notReady;
    VideoReply videoReply = VideoReply::Success;
    double videoSeconds = 1;
};

/// What settings.json can say. With the defaults nothing touches the network.
struct Settings {
    PublisherSettings publisher;
    TuningValues tuning;
    std::string tuningUrl;
    /// Addresses, identifiers and keys, which stand at the top level of the file. Their values are never logged.
    NamedTexts deployment{
        {"appId", ""},
        {"appKey", ""},
        {"packageName", "tidydiner"},
        {"gameSystemUrl", ""},
        {"gameServerUrl", ""},
        {"timeServiceUrl", ""},
        {"storePageUrl", ""},
        {"userAgreementUrl", ""},
        {"privacyPolicyUrl", ""},
        {"moreGamesUrl", ""},
        {"manualConfigUrl", ""},
        {"manualConfigToken", "RwKtNbQe"},
        {"trustedCertificates", ""},
    };

    /// Takes what the JSON object names and keeps the rest. Throws `SetupError` naming `source` and the key at fault,
    /// and then changes nothing.
    void Merge(std::string_view json, std::string_view source);
    void MergeFile(const std::filesystem::path& file);
};

/// Reads an object like the settings' "tuning". Throws as `Settings::Merge` does.
TuningValues ParseTuning(std::string_view json, std::string_view source);

}  // namespace host
