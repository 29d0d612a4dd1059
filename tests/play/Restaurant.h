#pragma once

#include "content/data/RestaurantPlan.h"
#include "play/PlayTest.h"
#include "restaurant/customers/Customer.h"

namespace test {

const content::RestaurantPlan& PlanOf(int restaurant);

/// The save of somebody who is in that restaurant, has cleaned its first zone, finished the tutorial and claimed the
/// day's reward, and has built those blocks and nothing else.
playtest::SavedValues SaveIn(int restaurant, const std::vector<std::string>& built = {});

/// The save in which everything that leads to those blocks is built too, and their zones are open and clean.
playtest::SavedValues SaveUpTo(int restaurant, const std::vector<std::string>& built);

/// Launches that save with `more` written over it, and waits until the buildings have grown.
PlayTest OpenRestaurant(playtest::SavedValues save, const playtest::SavedValues& more = {});
inline PlayTest OpenRestaurant(int restaurant, const playtest::SavedValues& more = {}) {
    return OpenRestaurant(SaveIn(restaurant), more);
}

/// How many of the scene's customers are in that state.
int GuestsWho(game::Customer::Status status);

}  // namespace test
