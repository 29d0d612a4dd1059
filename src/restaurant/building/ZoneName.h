#pragma once

#include <array>
#include <string_view>

namespace game {

/// A value is also the index of that zone in `BlockManager::zones`.
enum class ZoneName { Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9, Zone10, General, Zone0 };

constexpr std::string_view ToString(ZoneName zone) {
    constexpr std::array<std::string_view, 12> names{"Zone1", "Zone2", "Zone3", "Zone4",  "Zone5",   "Zone6",
                                                     "Zone7", "Zone8", "Zone9", "Zone10", "General", "Zone0"};
    return names.at(static_cast<size_t>(zone));
}

}  // namespace game
