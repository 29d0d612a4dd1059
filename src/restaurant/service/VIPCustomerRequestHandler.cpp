/*
 * Uses the current area as an index into the main foods; an area outside the four entries leaves
 * the item type unset here.
 */
#include "restaurant/service/VIPCustomerRequestHandler.h"

#include <array>

#include "core/GameManager.h"

namespace game {

void VIPCustomerRequestHandler::InitItemTypes() {
    constexpr std::array mainFoods{ServiceType::Hamber, ServiceType::Fish, ServiceType::Pizza, ServiceType::Coffe};
    const auto restaurant = static_cast<size_t>(GameManager::Instance()->CurrentArea());
    if (restaurant < mainFoods.size()) SetItemType(mainFoods[restaurant]);
}

}  // namespace game
