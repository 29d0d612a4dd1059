/*
 * Events go to Orvo::TjManager only when Instance() yields one, but the log line is written either
 * way, so they can be followed without it.
 */
#include "platform/bridge/OrvoAnalysis.h"

#include "platform/sdk/TjManager.h"

namespace game {

void OrvoAnalysis::OnTjCustom(std::string_view eventId) {
    if (const auto analytics = Orvo::TjManager::Instance()) analytics->TJCustomEvent(eventId);
    Log::Error("Kest埋点    {}", eventId);
}

void OrvoAnalysis::OnTjCustom(std::string_view eventId, std::string_view key, std::string_view value) {
    OnTjCustom(eventId, TextMap{{std::string(key), std::string(value)}});
}

void OrvoAnalysis::OnTjCustom(std::string_view eventId, const TextMap& dic) {
    if (const auto analytics = Orvo::TjManager::Instance()) analytics->TJCustomEvent(eventId, dic);
    Log::Error("Kest埋点    {} = {}", eventId, DicToStr(dic));
}

std::string OrvoAnalysis::DicToStr(const TextMap& dic) {
    std::string text;
    // The comma depends on text already holding something: pairs a=1 and b=2 give "a:1,b:2", and
    // an empty map gives "".
    for (const auto& [key, value] : dic) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", key, value);
    return text;
}

}  // namespace game
