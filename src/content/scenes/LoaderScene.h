#pragma once

#include <vector>

#include "content/data/Catalogues.h"
#include "content/data/RestaurantPlan.h"

namespace content {

// Index 1 never lifts the fade, so it cannot be a restaurant. The tutorial scene follows the last restaurant.
inline constexpr int LoaderSceneIndex = 1;
inline constexpr int FirstRestaurantIndex = 2;

/// The managers that outlive scenes. With `autoLoad`, the loader goes on to the saved restaurant.
void AssembleLoader(const std::vector<RestaurantPlan>& plans, const Catalogues& catalogues, bool autoLoad,
                    Ref<Object> root);

}  // namespace content
