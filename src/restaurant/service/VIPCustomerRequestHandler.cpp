#include "restaurant/service/VIPCustomerRequestHandler.h"

#include <array>
#include <optional>

#include "core/GameManager.h"

namespace game {

std::optional<ServiceType> VIPCustomerRequestHandler::ItemType() const {
    constexpr std::array mainFoods{ServiceType::Hamber, ServiceType::Fish, ServiceType::Pizza, ServiceType::Coffe};
    const auto restaurant = static_cast<size_t>(GameManager::Instance()->CurrentArea());
    if (restaurant >= mainFoods.size()) return {};
    return mainFoods[restaurant];
}

}  // namespace game
