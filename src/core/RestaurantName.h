#pragma once

#include <fmt/format.h>

#include <array>
#include <string>

namespace game {

/// Only the first four have scenes.
enum class RestaurantName { Restaurant1, Restaurant2, Restaurant3, Restaurant4, Restaurant5 };

inline constexpr std::array AllRestaurants{RestaurantName::Restaurant1, RestaurantName::Restaurant2,
                                           RestaurantName::Restaurant3, RestaurantName::Restaurant4,
                                           RestaurantName::Restaurant5};

/// The prefix of every per-restaurant saved key: "Restaurant1". `fmt::format("{0}_CUP", name)` writes it too.
inline std::string ToString(RestaurantName name) { return "Restaurant" + std::to_string(static_cast<int>(name) + 1LL); }

}  // namespace game

template <>
struct fmt::formatter<game::RestaurantName> : fmt::formatter<fmt::string_view> {
    auto format(game::RestaurantName name, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(game::ToString(name), context);
    }
};
