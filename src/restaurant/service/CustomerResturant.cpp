/*
 * Offers the shopping list each service type from 0 up to and including `ExtraFoodFrenchFries`. A
 * type numbered above that one is left out.
 */
#include "restaurant/service/CustomerResturant.h"

#include <utility>

#include "player/ServiceType.h"

namespace game {

void CustomerResturant::OnEnable() {
    std::vector<ServiceType> everything;
    for (int type = 0; type <= static_cast<int>(ServiceType::ExtraFoodFrenchFries); ++type)
        everything.push_back(static_cast<ServiceType>(type));
    InitBuyingList(std::move(everything));
}

}  // namespace game
