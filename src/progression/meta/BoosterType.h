/*
 * Lists the boosters and names them by position, so `Names` must keep the order of the enumerators
 * and gain an entry with each new one.
 */
#pragma once

#include <string_view>

namespace game {

enum class BoosterType { Skateboard, AssistantSpeed, Money2X, Stack2X, FreeMoney, LessTrash, NightBooster, None };

constexpr std::string_view ToString(BoosterType type) {
    constexpr std::string_view Names[] = {"Skateboard", "AssistantSpeed", "Money2X",      "Stack2X",
                                          "FreeMoney",  "LessTrash",      "NightBooster", "None"};
    return Names[static_cast<int>(type)];
}

}  // namespace game
