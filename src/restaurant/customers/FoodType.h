#pragma once

#include <array>
#include <string_view>

namespace game {

/// What a queue and its seats serve.
enum class FoodType { Burger, McCoffee, Fish, Shrimp, Pizza, Coffee };

constexpr std::string_view ToString(FoodType food) {
    constexpr std::array<std::string_view, 6> names{"Burger", "McCoffee", "Fish", "Shrimp", "Pizza", "Coffee"};
    return names.at(static_cast<size_t>(food));
}

}  // namespace game
