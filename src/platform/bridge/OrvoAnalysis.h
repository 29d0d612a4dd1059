/*
 * Static entry points for analytics: the overload for a single pair wraps it in a map and calls
 * the map overload, and the deleted constructor rules out instances.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"
#include "engine/services/NativeBridge.h"

namespace game {

/// Sends analytics events, and logs each one.
class OrvoAnalysis {
public:
    OrvoAnalysis() = delete;

    static void OnTjCustom(std::string_view eventId);
    static void OnTjCustom(std::string_view eventId, std::string_view key, std::string_view value);
    static void OnTjCustom(std::string_view eventId, const TextMap& dic);
    /// "key:value,key:value"
    static std::string DicToStr(const TextMap& dic);
};

}  // namespace game
