#include "restaurant/service/NormalCustomerRequestHandler.h"

#include <optional>

#include "core/GameManager.h"
#include "core/RestaurantName.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

int NormalCustomerRequestHandler::GetMaxItemCount() const {
    return RemoteConfigManager::Instance()->ExtraFoodMaxRequest();
}

std::optional<ServiceType> NormalCustomerRequestHandler::ItemType() const {
    switch (GameManager::Instance()->CurrentArea()) {
        case RestaurantName::Restaurant1:
        case RestaurantName::Restaurant2: return ServiceType::ExtraFoodSoda;
        case RestaurantName::Restaurant3: return ServiceType::ExtraFoodFrenchFries;
        case RestaurantName::Restaurant4: return ServiceType::ExtraFoodDonut;
        default: return {};
    }
}

}  // namespace game
