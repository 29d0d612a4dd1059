/*
 * Instantiates the dish of the current type under the tray, so `SetType` has to come before
 * `Init`.
 */
#include "restaurant/customers/FoodHandler.h"

#include "restaurant/service/FoodManager.h"

namespace game {

void FoodHandler::Init() {
    const auto foods = FoodManager::Instance();
    if (const Template dish = foods ? foods->GetFoodPrefab(type) : nullptr) Instantiate(dish, Owner());
}

}  // namespace game
