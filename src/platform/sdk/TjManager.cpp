/*
 * Makes JSON out of loose values and maps, then gives it to the interface object, which `init`
 * creates as a `TjAndroid`.
 */
#include "platform/sdk/TjManager.h"

#include "platform/sdk/SdkLog.h"
#include "platform/sdk/TjAndroid.h"

namespace game::Orvo {
namespace {

constexpr SdkLog TraceTj("TJ");

}  // namespace

void TjManager::init() { CreateInterface<TjAndroid>(); }

void TjManager::SetTjLevelId(TextArg levelId) {
    Interface().SetTjParameter(FlatJson({{"level_id", std::string(levelId)}}));
}

void TjManager::SetTjActivityProgress(TextArg json) {
    // Doubled braces are literal ones to fmt, and `json` goes in unquoted, so `[1,2]` is sent as
    // `{"activities":[1,2]}`.
    Interface().SetTjParameter(fmt::format(R"({{"activities":{}}})", json));
}

void TjManager::SetTjArtifact(const TextMap& attributes) {
    const std::string json = FlatJson(attributes);
    // An empty map is still sent, just not logged.
    if (!attributes.empty()) TraceTj("SetTjArtifact = {}", json);
    Interface().SetTjArtifact(json);
}

void TjManager::SetTjExtraData(const TextMap& attributes) {
    const std::string json = FlatJson(attributes);
    if (!attributes.empty()) TraceTj("SetTjExtraData = {}", json);
    Interface().SetTjExtraData(json);
}

}  // namespace game::Orvo
