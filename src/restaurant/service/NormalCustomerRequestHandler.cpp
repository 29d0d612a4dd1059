/*
 * Supplies the order size and the item type that RequestHandler asks for, the latter chosen by the
 * current area.
 */
#include "restaurant/service/NormalCustomerRequestHandler.h"

#include "core/GameManager.h"
#include "core/RestaurantName.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

// The base class excludes this bound, so 5 allows 1 to 4 items.
int NormalCustomerRequestHandler::GetMaxItemCount() const {
    return RemoteConfigManager::Instance()->ExtraFoodMaxRequest();
}

void NormalCustomerRequestHandler::InitItemTypes() {
    switch (GameManager::Instance()->CurrentArea()) {
        case RestaurantName::Restaurant1:
        case RestaurantName::Restaurant2: return SetItemType(ServiceType::ExtraFoodSoda);
        case RestaurantName::Restaurant3: return SetItemType(ServiceType::ExtraFoodFrenchFries);
        case RestaurantName::Restaurant4: return SetItemType(ServiceType::ExtraFoodDonut);
        // Without a type, the base class opens no order.
        default: return;
    }
}

}  // namespace game
